/*
 * Keeps a list of callbacks and asks them for their values anew on each read. Sum, Min and Max
 * each hand Combine a starting value and a merge step, and the conversion to float picks one of
 * the three by implicitCombineMethod.
 */
#include "core/math/FloatCombiner.h"

#include <algorithm>

#include "engine/base/Log.h"

using namespace engine;

FloatCombiner::FloatCombiner(float min, float max, ECombineMethod implicitCombineMethod,
                             std::vector<DGetFloat> delegates)
    : min(min), max(max), implicitCombineMethod(implicitCombineMethod), delegates(std::move(delegates)) {}

float FloatCombiner::Sum() const {
    return Combine(0, [](float kept, float next) { return kept + next; });
}

float FloatCombiner::Min() const {
    return Combine(Infinity, [](float kept, float next) { return kept < next ? kept : next; });
}

float FloatCombiner::Max() const {
    return Combine(-Infinity, [](float kept, float next) { return kept > next ? kept : next; });
}

FloatCombiner::operator float() const {
    switch (implicitCombineMethod) {
        case ECombineMethod::Min: return Min();
        case ECombineMethod::Max: return Max();
        default: return Sum();
    }
}

// Takes out one entry per call, so a delegate added twice has to be removed twice.
void FloatCombiner::Remove(const DGetFloat& getFloat) {
    const auto found = std::ranges::find(delegates, getFloat);
    if (found == delegates.end())
        return Log::Error("Attempted to remove a delegate that was not in our delegates list");
    delegates.erase(found);
}

float FloatCombiner::Combine(float start, float (*merge)(float kept, float next)) const {
    // Returns before the start value is used; otherwise Min and Max would yield an infinity, or a
    // limit of the range, for an empty list.
    if (delegates.empty()) return 0;
    float result = start;
    for (auto entry = delegates.rbegin(); entry != delegates.rend(); ++entry) result = merge(result, entry->Value());
    return Clamp(result, min, max);
}
