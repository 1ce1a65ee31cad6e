/// The figure who waits by the parked bikes, runs along with the carousel and mounts the chosen one.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}
class VehicleSelectionCamera;

class OrrinValet : public engine::Component {
public:
    static void Describe(engine::Type<OrrinValet>& type);

    static engine::Ref<OrrinValet> _pInstance();

    /// Starts the intro of the bike under the carousel.
    void MountBike();
    /// Goes straight to the ride on the bike that was mounted last.
    void SkipIntro();
    void MoveLeft() { Run("left"); }
    void MoveRight() { Run("right"); }
    /// The last event of both running clips.
    void OnRunComplete();
    /// Sets the z, along the row.
    void SetCharPosition(float posX);
    bool _pIsRunning() const { return _isRunning; }

    engine::Ref<VehicleSelectionCamera> _camera;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnMountComplete();
    void Run(const char* trigger);
    void Fidget();

    engine::Ref<engine::Animator> _animator;

    float _startZ = 0;
    bool _isRunning = false;
    bool _isMountingOnABike = false;
    int _selection = -1;
    float _fidgetTimer = 0;
};
