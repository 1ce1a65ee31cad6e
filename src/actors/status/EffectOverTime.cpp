/*
 * Adds up frame time and ticks once the interval is exceeded.
 */
#include "actors/status/EffectOverTime.h"

void EffectOverTime::UpdateStatus(float dt) {
    if (_pIsFInished()) return;
    _timer += dt;
    if (_timer <= _secondsBetweenTicks) return;
    // The excess is dropped: an interval of 1 with frames of 0.4 ticks every 1.2.
    _timer = 0;
    OnTick();
}
