#include "playtest/Summary.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PeakMegabytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// RssAnon: the pages that the process alone holds, which no file backs. Mapped files, such as libraries, count in
/// the resident figure but not here.
double AnonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::strtod(line.c_str() + line.find(':') + 1, nullptr) / 1024;
    }
    return 0;
}

}  // namespace

void Summary::SampleAnonymousMemory() {
    peakAnonymousMegabytes = std::max(peakAnonymousMegabytes, AnonymousMegabytes());
}

double Percentile(std::vector<float> values, size_t percent) {
    if (values.empty()) return 0;
    const auto place = values.begin() + values.size() * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

std::string Summary::ToJson() const {
    // Frame figures cover the frames that drew a picture; a headless run draws none, and gives those it stepped.
    const bool hasDrawn = !drawnFrameMilliseconds.empty();
    const std::vector<float>& frames = hasDrawn ? drawnFrameMilliseconds : frameMilliseconds;
    return nlohmann::ordered_json{{"ok", ok},
                                  {"game_seconds", Rounded(gameSeconds)},
                                  {"wall_seconds", Rounded(wallSeconds)},
                                  {"rides", rides},
                                  {"distance", Rounded(distance)},
                                  {"kills", kills},
                                  {"deaths_by_others", deathsByOthers},
                                  {"hits_taken", hitsTaken},
                                  {"studs", studs},
                                  {"errors", errors},
                                  {"warnings", warnings},
                                  {"frames_timed", hasDrawn ? "drawn" : "undrawn"},
                                  {"frame_ms_p50", Rounded(Percentile(frames, 50))},
                                  {"frame_ms_p99", Rounded(Percentile(frames, 99))},
                                  {"frame_ms_max", Rounded(frames.empty() ? 0 : std::ranges::max(frames))},
                                  {"peak_rss_mb", Rounded(PeakMegabytes())},
                                  {"peak_anon_mb", Rounded(peakAnonymousMegabytes)},
                                  {"screens", screens}}
        .dump();
}
