/*
 * Compares the journal that the analytics services write, one JSON object to a line, with what a
 * session should have caused. One check reduces each call to a short text of its name and
 * parameter names, and compares whole lists, so order counts but values do not. The other compares
 * the values in the end events of rides with what was seen in play. Each check reads the journal
 * from its beginning for each service, and reports a difference by throwing through Expect.
 */
#include "playtest/Analytics.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "playtest/Driver.h"
#include "services/sdk/EventJournal.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

/// One call to a service, as "name(key;key;)" or "kind stage".
using Calls = std::vector<std::string>;

// The names are listed in the order in which they must be journalled, because the result is
// compared as text with that of Summarise. An event that is neither listed nor prefixed with FTUE_
// makes at() throw std::out_of_range, so a new event needs its entry here.
std::string KeysOf(const std::string& event) {
    const std::map<std::string, std::string> keys = {
        {"Game_start", "bike;Run Number;"},
        {"Game_end",
         "bike;end_cause;distance;credits;duration;pickup_health;pickup_boost;pickup_ammo;pickup_credits;shots_fired;"
         "sword_hit;sword_miss;boost;boost_empty;ramps;enemy_gun_defeat;enemy_sword_defeat;goals_completed;"
         "Run Number;"},
        {"Bike_unlocked", "bike;cost;credits_remaining;total gameplay time;"},
        {"Achievement_completed", "name;total gameplay time;"}};
    return (event.starts_with("FTUE_") ? "total gameplay time;" : keys.at(event)) + "gyro_steer;";
}

std::string Summarise(const Json& line) {
    if (line["call"] == "progression") return line.value("kind", "") + " " + line.value("stage", "");
    std::string keys;
    const Json parameters = line.value("parameters", Json::object());
    // The ordered JSON type keeps the parameters as they were written; the plain one would sort
    // them by name and hide a wrong order.
    for (const auto& parameter : parameters.items()) keys += parameter.key() + ";";
    for (const std::string& pair : Split(line.value("value", ""), ';')) {
        // A value of "a=1;b=2;" adds "a;b;": the empty piece after the last semicolon is skipped,
        // and a piece without an equals sign is kept whole.
        if (!pair.empty()) keys += pair.substr(0, pair.find('=')) + ";";
    }
    return fmt::format("{}({})", line.value("name", ""), keys);
}

void ExpectCalls(const std::string& service, const Calls& expected) {
    Calls calls;
    // A journal that cannot be opened yields no lines and so reads as no calls.
    std::ifstream journal(EventJournal::File());
    for (std::string text; std::getline(journal, text);) {
        const Json line = Json::parse(text);
        const bool isEvent = line["call"] == "event" || line["call"] == "progression";
        if (isEvent && line["service"] == service && line.value("name", "") != "gyro_steer_toggle") {
            calls.push_back(Summarise(line));
        }
    }
    Expect(calls == expected,
           fmt::format("the {} service hears\n{}\nand not\n{}", service, Join(expected, "\n"), Join(calls, "\n")));
}

}  // namespace

void ExpectAnalytics(const std::vector<std::string>& events) {
    // These two calls are expected of the social service even when the session has no events.
    Calls game, social = {"AppInstall()", "AppLaunch()"};
    int run = 0;
    for (const std::string& event : events) {
        // Progress goes to the game service alone, just before the event itself. A start takes the
        // next number and an end reuses it, so start, end, start gives Started Run_1, Completed
        // Run_1, Started Run_2.
        if (event == "Game_start") game.push_back(fmt::format("Started Run_{}", ++run));
        if (event == "Game_end") game.push_back(fmt::format("Completed Run_{}", run));
        game.push_back(fmt::format("{}({})", event, KeysOf(event)));
        social.push_back(game.back());
    }
    ExpectCalls("game", game);
    ExpectCalls("social", social);
}

namespace {

/// The parameters of an event, whichever way its service writes them.
Json ParametersOf(const Json& line) {
    if (line.contains("parameters")) return line["parameters"];
    Json parameters = Json::object();
    for (const std::string& pair : Split(line.value("value", ""), ';')) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        const std::string text = pair.substr(equals + 1);
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // Becomes a number only if strtod used up the whole text: "12" does, while "12m" and an
        // empty text stay text.
        parameters[pair.substr(0, equals)] = end != text.c_str() && *end == 0 ? Json(number) : Json(text);
    }
    return parameters;
}

void ExpectRideRecords(const std::string& service, const std::vector<RideSeen>& ended) {
    std::vector<Json> ends;
    std::ifstream journal(EventJournal::File());
    for (std::string text; std::getline(journal, text);) {
        const Json line = Json::parse(text);
        if (line["call"] == "event" && line["service"] == service && line.value("name", "") == "Game_end") {
            ends.push_back(ParametersOf(line));
        }
    }
    // Must come before the loop, which indexes both lists by the same position.
    Expect(ends.size() == ended.size(),
           fmt::format("the {} service hears the end of {} rides, not {}", service, ended.size(), ends.size()));
    for (size_t i = 0; i < ends.size(); ++i) {
        const auto expect = [&](const char* key, double value, double tolerance) {
            // A missing key reads as -1, which is out of tolerance for any distance or count from
            // zero up.
            const double recorded = ends[i].value(key, -1.0);
            Expect(std::abs(recorded - value) <= tolerance,
                   fmt::format("the {} service hears that ride {} ends with {} {}, as seen, and not {}", service, i + 1,
                               key, value, recorded));
        };
        // Half a unit is the most that rounding to a whole number can shift; the counts below must
        // match exactly.
        expect("distance", ended[i].distance, 0.5);
        expect("sword_hit", ended[i].swordHits, 0);
        expect("pickup_health", ended[i].healthPickups, 0);
        expect("shots_fired", ended[i].starsThrown, 0);
    }
}

}  // namespace

void ExpectRideRecords(const std::vector<RideSeen>& rides) {
    std::vector<RideSeen> ended;
    // An unfinished ride has no end event, and leaving it in would shift the pairs. The ride
    // number in a failure therefore counts ended rides only.
    std::ranges::copy_if(rides, std::back_inserter(ended), &RideSeen::hasEnded);
    for (const char* service : {"game", "social"}) ExpectRideRecords(service, ended);
}
