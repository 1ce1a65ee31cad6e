/*
 * Checks numbers and names from data and words the refusals; an empty string as the result means
 * that nothing is wrong. Names are looked up by kind in a global table that Add fills, while
 * ranges come from the caller.
 */
#include "engine/reflection/DataLimits.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/base/Global.h"
#include "engine/base/Text.h"

namespace engine::NameKinds {
namespace {

struct Kinds {
    std::map<std::string, NameKind, std::less<>> byName;
};

}  // namespace

// Adding a kind again replaces its earlier entry.
void Add(const std::string& kind, NameKind names) { Global<Kinds>().byName[kind] = std::move(names); }

std::string Check(const std::string& kind, const std::string& name) {
    const auto& kinds = Global<Kinds>().byName;
    const auto found = kinds.find(kind);
    if (name.empty() || found == kinds.end()) return {};
    // The list is fetched anew for each check, after the cheap ways out, since fetching it may
    // load files.
    const auto names = found->second.names();
    if (!names || std::ranges::find(*names, name) != names->end()) return {};
    return "there is no " + kind + " \"" + name + "\": add it to " + found->second.where + ", or name one that exists" +
           DidYouMean(name, *names);
}

}  // namespace engine::NameKinds

namespace engine {
namespace {

std::string NumberText(double value) { return ToText(value, "G9"); }

}  // namespace

std::string RangeText(double least, double most, bool isAbove) {
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    if (least == -unbounded && most == unbounded) return {};
    // Comes before the next test because an excluded lower end needs its own words: 0 and infinity
    // give "above 0", 0 and 10 give "above 0 and at most 10".
    if (isAbove) return "above " + NumberText(least) + (most == unbounded ? "" : " and at most " + NumberText(most));
    if (most == unbounded) return "at least " + NumberText(least);
    if (least == -unbounded) return "at most " + NumberText(most);
    return "from " + NumberText(least) + " to " + NumberText(most);
}

std::string CheckRange(const std::string& name, double value, double least, double most, std::string_view why,
                       bool isAbove) {
    // NaN compares false and so is refused.
    if ((isAbove ? value > least : value >= least) && value <= most) return {};
    return fmt::format("{} is {}, but it must be {}{}{}", name, NumberText(value), RangeText(least, most, isAbove),
                       why.empty() ? "" : ": ", why);
}

}  // namespace engine
