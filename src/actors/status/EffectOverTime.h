/// An effect that ticks a number of times at a fixed interval.
#pragma once

class EffectOverTime {
public:
    EffectOverTime(int tickCount, float secondsBetweenTicks)
        : _tickCount(tickCount), _secondsBetweenTicks(secondsBetweenTicks) {}
    virtual ~EffectOverTime() = default;

    int _pDamageType() const { return _damageType; }
    bool _pIsFInished() const { return _tickCount <= 0; }

    /// Ticks at most once.
    void UpdateStatus(float dt);

protected:
    virtual void OnTick() { --_tickCount; }

    int _damageType = 0;
    int _tickCount;
    float _secondsBetweenTicks;

private:
    float _timer = 0;
};
