/// Turns the press of an on-screen control into a value that ramps between 0 and 1.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace TavrinEngine {

// Separate times, in seconds, and curves for going down and coming up. Both times start at 0,
// which means no ramp.
class AnalogButtonParams {
public:
    static void Describe(engine::Type<AnalogButtonParams>& type);

    float _pDownTime() const { return _downTime; }
    void _pDownTime(float seconds) { _downTime = seconds; }
    float _pUpTime() const { return _upTime; }
    void _pUpTime(float seconds) { _upTime = seconds; }
    const engine::Curve& _pDownCurve() const { return _downCurve; }
    const engine::Curve& _pUpCurve() const { return _upCurve; }
    void CopyFrom(const AnalogButtonParams& source) { *this = source; }

private:
    float _downTime = 0;
    engine::Curve _downCurve;
    float _upTime = 0;
    engine::Curve _upCurve;
};

// Holds the ramp without knowing about components or events. Its owner must call SetParams first
// and then Update with the time passed. Only the position is clamped to between 0 and 1; the value
// is whatever the curve returns there.
class AnalogButtonCore {
public:
    void SetParams(const AnalogButtonParams& params) { _params.CopyFrom(params); }
    void SetFullyUp();
    void Update(bool buttonDown, float dt);
    float _pValue() const;

private:
    AnalogButtonParams _params;
    bool _buttonDown = false;
    float _currTime = 0;  // along the curves, 0 to 1
};

class AnalogButton : public engine::Component {
public:
    static void Describe(engine::Type<AnalogButton>& type);

    void OnPressed();
    void OnReleased();
    float _pValue() const { return _core._pValue(); }

private:
    // The core works on its own copy, so changes to _params after the start have no effect on it.
    void OnStart() override { _core.SetParams(_params); }
    void OnFrame() override;

    AnalogButtonParams _params;
    // Optional. The link works one way, so both buttons must point at each other if each is to
    // cancel the other.
    engine::Ref<AnalogButton> _oppositeButton;
    AnalogButtonCore _core;
    // Held, or latched for a toggle; the core's flag of the same name follows it at each Update.
    bool _buttonDown = false;
    bool _isToggle = false;
};

}  // namespace TavrinEngine
