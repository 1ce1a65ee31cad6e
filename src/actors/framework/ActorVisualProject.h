/// The Visual of the game's actors: in view means a stretch of road ahead of the ride camera.
#pragma once

#include "actors/framework/ActorVisualBase.h"

class ActorVisualProject : public ActorVisualBase {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorVisualProject - ";
    static constexpr float CAMERA_FAR_DISTANCE = 250;
    static constexpr float ROT_MAX_DELTA_DEGREES = 360;  // per second

    // Smoothing for an actor that is moved from afar.
    void OnOurUpdateMessage(engine::Vector3 position, engine::Quaternion rotation);
    void UpdatePositionFromNetwork();
    void UpdateRotationFromNetwork();

protected:
    void OnFrame() override;
    void UpdateInCameraView() override;

private:
    float _fraction = 0;
    engine::Vector3 _posPackage;
    engine::Vector3 _posOnPackage;
    engine::Quaternion _rotPackage;
};
