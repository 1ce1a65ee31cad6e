/// What the cached saved values share: their default, and their test for a change.
#pragma once

#include <concepts>
#include <functional>

namespace TavrinEngine {

/// Converts from a fixed value, or from a function that is asked on every use.
template <class ValueT>
class ValueDefault {
public:
    using DGetDefaultValue = std::function<ValueT()>;

    template <class Source>
    requires std::invocable<Source> || std::convertible_to<Source, ValueT> ValueDefault(Source source) {
        if constexpr (std::invocable<Source>) {
            _getDefaultValue = std::move(source);
        } else {
            _defaultValue = std::move(source);
        }
    }

    ValueT Get() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }

private:
    ValueT _defaultValue{};
    DGetDefaultValue _getDefaultValue;
};

/// Equality under which NaN equals NaN.
template <class ValueT>
bool IsSameValue(const ValueT& a, const ValueT& b) {
    return a == b || (std::floating_point<ValueT> && a != a && b != b);
}

}  // namespace TavrinEngine
