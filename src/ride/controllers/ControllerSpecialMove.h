/// The boost bar, which fills while riding and drains during the special move, and that move's figures.
#pragma once

#include "core/blueprints/DataBlueprintBehaviour.h"
#include "engine/base/Event.h"

namespace engine {
class AudioSource;
}

/// Without an instance every static function does nothing or gives a neutral value.
class ControllerSpecialMove : public DataBlueprints::DataBlueprintBehaviour {
public:
    static constexpr float MIN_THRESHOLD = 2.0f;  // of the bar, to start

    static void Describe(engine::Type<ControllerSpecialMove>& type);

    /// True at a start, false at an end.
    static engine::Event<bool>& _OnSpecialMoveStart();
    static engine::Event<>& _OnSpecialBarFull();
    static engine::Event<>& _OnSpecialBarEmpty();
    /// The change by draining, which is negative.
    static engine::Event<float>& _OnBarChange();

    static void ToggleSpecialMove();
    static bool StartSpecialMove();
    static void AbortSpecialMove();
    /// Adds the upgrade cards' extra energy to the maximum.
    static void UpdateMaxValue();

    static bool _pSpecialActive();
    static bool _pDoesExit();
    static float _pBarValue();
    static float _pBarValueMax();
    static float _pSpecialBarValueNormalised();
    static float _pSpeedBoost();
    static float _pImpulseObstacles();
    static float _pCameraFov();
    static float _pDamageMultiplier();
    static float _pTimeSinceSpecialLastUsed();
    static void _pStartedRace(bool value);
    /// Has no lower bound, and raises nothing.
    static void _pBarValueChange(float change);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void Drain();
    void BuildUp();
    void StartSpecial(bool start);

    float _energyMax = 0;
    float _timeCooldown = 0;  // seconds
    float _rateBuildUp = 0;   // per second
    float _rateRunDown = 0;
    float _speedBoost = 0;
    float _impulseFromBody = 0;
    float _targetFov = 0;
    float _armourPercent0to1 = 0;
    bool _debugSpecialActive = false;

    float _barValue = 0;
    float _energyMaxInv = 0;
    bool _specialActive = false;
    bool _startedRace = false;
    float _timeSinceCompletion = 0;
    float _timeSpecialWasLastUsed = 0;
    bool _debugWasActive = false;
    engine::Ref<engine::AudioSource> _audioStart;
};
