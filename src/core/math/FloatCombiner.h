/// Merges any number of contributions into their sum, smallest or largest, clamped to a range.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/math/Scalar.h"

class FloatCombiner {
public:
    ENGINE_NESTED_ENUM(ECombineMethod, Sum, Min, Max);

    /// A callback that is equal only to its own copies, so that it can be removed.
    class DGetFloat {
    public:
        DGetFloat() = default;
        template <std::invocable Function>
        DGetFloat(Function function) : _function(std::make_shared<std::function<float()>>(std::move(function))) {}

        explicit operator bool() const { return _function != nullptr; }
        float Value() const { return _function ? (*_function)() : 0; }
        bool operator==(const DGetFloat&) const = default;

    private:
        std::shared_ptr<std::function<float()>> _function;
    };

    explicit FloatCombiner(float min = -engine::Infinity, float max = engine::Infinity,
                           ECombineMethod implicitCombineMethod = ECombineMethod::Sum,
                           std::vector<DGetFloat> delegates = {});

    /// Each is 0, unclamped, without contributions.
    float Sum() const;
    float Min() const;
    float Max() const;
    operator float() const;

    /// Keep the result for Remove.
    DGetFloat Add(DGetFloat getFloat) { return delegates.emplace_back(std::move(getFloat)); }
    void Remove(const DGetFloat& getFloat);
    void Reset() { delegates.clear(); }

    float min;
    float max;
    ECombineMethod implicitCombineMethod;

private:
    float Combine(float start, float (*merge)(float kept, float next)) const;

    std::vector<DGetFloat> delegates;
};
