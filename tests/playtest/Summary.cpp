#include "playtest/Summary.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PeakMegabytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// RssAnon: the pages that the process alone holds, which no file backs. Mapped files, such as libraries, count in
/// the resident figure but not here. It is statm's resident pages less its shared ones, which are those of files and
/// of shared memory, and reading it there costs a tenth of what /proc/self/status does.
double AnonymousMegabytes() {
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    std::array<char, 128> text = {};
    if (statm < 0 || pread(statm, text.data(), text.size() - 1, 0) <= 0) return 0;
    size_t pages = 0, resident = 0, shared = 0;
    if (std::sscanf(text.data(), "%zu %zu %zu", &pages, &resident, &shared) != 3) return 0;
    return static_cast<double>((resident - shared) * getpagesize()) / (1 << 20);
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
