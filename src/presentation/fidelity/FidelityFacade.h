/// Decides once, at start-up, whether the device is weak enough to need a simpler picture.
#pragma once

#include "core/singletons/TavrinMonoSingleton.h"
#include "core/startup/InitialisationProxy.h"
#include "presentation/fidelity/DeviceAnalyser.h"

namespace engine {
class Camera;
}

class FidelityFacade : public TavrinMonoSingleton<FidelityFacade>, public InitialisationProxy::ITarget {
public:
    static constexpr const char* LOG_TAG = "[FidelityFacade] ";
    static constexpr int LOW_FIDELITY_THRESHOLD_DEFAULT = 750;

    static void Describe(engine::Type<FidelityFacade>& type);

    /// True until the start-up step has rated the device.
    bool _pIsLowFidelity() const { return _deviceScore < _lowFidelityThreshold || _isForceLowFidelity; }
    void ApplyCameraSettings(engine::Ref<engine::Camera> camera) const;

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

private:
    void DoInit();

    int _lowFidelityThreshold = LOW_FIDELITY_THRESHOLD_DEFAULT;
    std::string _lowFidelityQuality;  // the name of a quality level; empty for none
    bool _isApplyFullLoFiQualitySettings = false;
    float _lowFidelityCameraFarClip = 0;  // applied when above 0
    bool _isForceLowFidelity = false;
    DeviceAnalyser _deviceAnalyser;
    int _deviceScore = -1;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
