/// Keeps and ticks the effects over time of one bike.
#pragma once

#include <memory>
#include <vector>

#include "actors/status/EffectOverTime.h"

class EffectsOverTimeController {
public:
    // A finished effect counts until the next clean-up.
    bool _pIsPoisoned() const;
    bool _pIsFrozen() const;
    bool _pIsBurned() const;

    /// Effects of one kind stack.
    void ApplyEffect(std::unique_ptr<EffectOverTime> eot);
    void Update();
    void Clear() { _effects.clear(); }

private:
    bool HasEffect(int meleeType, int rangedType) const;

    std::vector<std::unique_ptr<EffectOverTime>> _effects;
    float _timer = 0;
    float _garbageColletionTime = 5;
};
