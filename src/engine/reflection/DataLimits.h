/// What data may give a value: a number within its range, and the name of a thing that exists.
///
/// A kind of thing that data names by a text is such as a sound group or a blueprint. A field that holds such a name
/// says so in its Describe (`.Naming("sound group")`), and whoever knows the names of a kind adds the kind here; then a
/// data file that names one that does not exist is refused with its place. A kind that nobody has added is not checked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NameKind {
    /// Every name of the kind; none when what holds them is missing, and then names pass unchecked. Called while data
    /// is read, so it may load what holds them.
    std::function<std::optional<std::vector<std::string>>()> names;
    /// Where a new one is added: "soundEffectGroups of boot/Sound.json".
    std::string where;
};

namespace NameKinds {

void Add(const std::string& kind, NameKind names);

/// Nothing when the name is none (""), is of that kind, or the kind is unknown; else what is wrong and what to do.
std::string Check(const std::string& kind, const std::string& name);

}  // namespace NameKinds

/// "from 0 to 1", "at least 0", "at most 1", and with `isAbove` "above 0"; nothing when any number will do.
std::string RangeText(double least, double most, bool isAbove = false);
/// Nothing when the value is from least to most; else "_price is -5, but it must be at least 0", followed by why it
/// must, when that is given: "..., but it must be from 0 to 10: <why>".
/// With `isAbove`, least itself is refused.
std::string CheckRange(const std::string& name, double value, double least, double most, std::string_view why = {},
                       bool isAbove = false);

}  // namespace engine
