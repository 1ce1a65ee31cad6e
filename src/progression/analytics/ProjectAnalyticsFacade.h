/// The game's analytics events.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class ProjectAnalyticsFacade {
public:
    using LegacyEventData = std::vector<std::pair<std::string, std::variant<std::string, int, float, bool>>>;

    /// The entry of an older set of events, which sends nothing.
    static void LegacyCustomEvent(std::string_view /*eventID*/, const LegacyEventData& /*eventData*/ = {}) {}
};
