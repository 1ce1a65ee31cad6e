#include "playtest/Summary.h"

#include <sys/resource.h>

#include <nlohmann/json.hpp>

namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PeakMegabytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

double Percentile(std::vector<float> values, size_t percent) {
    if (values.empty()) return 0;
    const auto place = values.begin() + values.size() * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

std::string Summary::ToJson() const {
    return nlohmann::ordered_json{{"ok", ok},
                                  {"game_seconds", Rounded(gameSeconds)},
                                  {"wall_seconds", Rounded(wallSeconds)},
                                  {"rides", rides},
                                  {"distance", Rounded(distance)},
                                  {"kills", kills},
                                  {"hits_taken", hitsTaken},
                                  {"studs", studs},
                                  {"errors", errors},
                                  {"warnings", warnings},
                                  {"frame_ms_p50", Rounded(Percentile(frameMilliseconds, 50))},
                                  {"frame_ms_p99", Rounded(Percentile(frameMilliseconds, 99))},
                                  {"peak_rss_mb", Rounded(PeakMegabytes())},
                                  {"screens", screens}}
        .dump();
}
