/// Slows the game down for hit effects, and restores its speed after some real time.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class ControllerTime : public engine::Component {
public:
    static constexpr float STANDARD_TIME_SCALE = 1.0f;

    static engine::Ref<ControllerTime> _pInstance();
    static engine::Event<>& _OnTimeSlowed();
    static engine::Event<>& _OnTimeResumed();

    void SlowTime(float scale);
    void SlowTime(float scale, float length);
    void ResetTime();
    void StopSlowingTime();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float _fixedDeltaTime = 0;  // the physics step at full speed
    bool _slowedTime = false;
    float _slowTimeLength = 0;  // real seconds; 0 for no limit
    float _slowTimeCurrent = 0;
};
