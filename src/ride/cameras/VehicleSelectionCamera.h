/// The carousel: slides along the parked bikes on swipes and takes the valet along.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
class ControllerSwipe;
class OrrinValet;
class ParkedVehiclesController;

class VehicleSelectionCamera : public engine::Component {
public:
    static void Describe(engine::Type<VehicleSelectionCamera>& type);

    int _pCurrentPos() const { return _currentPos; }
    int _pTarget() const { return _targetPos; }
    bool _isStationary() const { return _currentPos == _targetPos; }

    /// Jumps to the bike that was mounted last.
    void MoveToSelectedBike();
    void OnSwipe(float angle);
    void MoveLeft();
    void MoveRight();
    /// Freezes the carousel if it stands at an unlocked bike.
    void OnStartPressed();
    float getZ(int index) const { return _startZ + _step * index; }
    void SetZ(float z);

    int _currentPos = 0;
    int _targetPos = 0;

private:
    static constexpr float FOV_CHANGE_SPEED = 45;  // degrees per second

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void Slide();
    void ListenToStartScreen();

    engine::Ref<ParkedVehiclesController> _parkedVehiclesController;
    engine::Ref<OrrinValet> _pawnlet;
    float _step = 11;
    float _flyTime = 1.5f;
    float _fovLandscape = 60;
    float _fovPortraight = 90;
    engine::Curve _movementSpeedOverTime;

    int _bikeCount = 0;
    float _startZ = 0;
    float _startMovementTime = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<ControllerSwipe> _swipeController;
    engine::Ref<engine::Component> _startScreen;  // the one that is being listened to
    bool _startButtonPressed = false;
    bool _unlockedBikes = true;
};
