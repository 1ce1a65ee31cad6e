/// Moves the game camera behind the player's bike.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
class ActorLogicBike;
class SimpleCameraShake;

/// Its parent carries the shake, and its look-at object must have a parent at the world's origin.
class ControllerCamera : public engine::Component {
public:
    static void Describe(engine::Type<ControllerCamera>& type);

    static engine::Ref<ControllerCamera> _pInstance();
    /// None without an instance.
    static engine::Ref<engine::Camera> _pCamera();
    /// Jumps to the bike.
    static void _pTarget(engine::Ref<ActorLogicBike> bike);
    static void _pShouldFollow(bool value);

    void ShakeCamera(float length, float intensity, bool fallOff);
    void FindDesiredPositions(bool forceImmediate);
    void ForceLookStraightAhead() { _posCameraCurrent.x = _posLookAtCurrent.x; }

private:
    /// What normal riding, the special move or the shooting view asks of the camera. The steps are for this frame.
    struct View {
        float fov;
        engine::Vector3 lookOffset;
        engine::Vector3 cameraOffset;
        float fovStep;
        float lookOffsetStep;
        float cameraOffsetStep;
        float speedPos;
        float speedLook;
    };

    void OnWake() override;
    void OnFrame() override;
    void OnLateFrame() override;

    View CurrentView() const;
    void UpdateShootingView();
    void UpdateRoll();
    void KeepOnRoad();
    void PlaceCamera();
    void DrawDebug() const;

    float _targetFov = 60;
    engine::Vector3 _posCamOffset;
    engine::Vector3 _posCamOffsetSpecial;
    engine::Vector3 _posCamOffsetShoot;
    engine::Vector3 _posLookOffset;
    engine::Vector3 _posLookOffsetSpecial;
    float _speedPosMax = 0;
    float _speedPosMaxSpecial = 0;
    float _speedLookMax = 0;
    float _speedLookMaxSpecial = 0;
    float _specialZoomOutSpeed = 1;  // units per second
    float _speecialZoomInSpeed = 1;
    float _specialFOVOutSpeed = 1;  // in 25 degrees per second
    float _specialFOVInSpeed = 1;
    float _shootCameraTimer = 1;  // real seconds
    float _shootCameraFOV = 40;
    float _shootFOVSpeed = 1;
    float _shootSpeed = 3;
    float _maxRoll = 0;  // degrees
    float _rollThreshold = 0;
    engine::Ref<engine::SceneObject> _transLookAt;
    engine::Ref<engine::SceneObject> _speedLines;
    engine::Ref<SimpleCameraShake> _cameraShaker;
    bool _debugRender = false;
    bool _shouldFollow = true;

    engine::Ref<engine::Camera> _camera;
    float _fovDesired = 0;
    engine::Vector3 _posLookAtCurrent;
    engine::Vector3 _posLookAtDesired;
    engine::Vector3 _posCameraCurrent;
    engine::Vector3 _posCameraDesired;
    engine::Vector3 _offsetLookCurrent;
    engine::Vector3 _offsetPosCurrent;
    engine::Vector3 _enemyTargetLookOffset;
    bool _isShootingCamera = false;
    float _currentShootCamTimer = 0;
    bool _speedLinesOn = false;
    float _roll = 0;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<ActorLogicBike> _bike;
};
