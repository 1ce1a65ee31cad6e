/// A parked bike that the player may choose: it plays its intro and then enters the ride.
#pragma once

#include "actors/framework/ActorEnums.h"
#include "engine/scene/Component.h"

class ActorVisualBike;

namespace engine {
class ClipPlayer;
class MeshRenderer;
}  // namespace engine

class SelectableBike : public engine::Component {
public:
    static void Describe(engine::Type<SelectableBike>& type);

    GameDefines::ePlayerVehicleType _pVehicleType() const { return _vehicleType; }
    const std::string& _pId() const { return _bikeId; }

    void PlayIntro();
    /// Takes the intro's last pose and enters the ride at once, without the launch.
    void SkipIntro();
    /// The last event of the intro clip.
    void OnIntroFinished();

    void SetUpForPlayerSelection() { SetUp(true); }
    void SetUpForAiUse() { SetUp(false); }

    /// The start screen drives its material.
    engine::Ref<engine::MeshRenderer> _lockedState;

private:
    void OnWake() override;
    void ShowRider();
    void SetUp(bool forPlayer);

    std::vector<engine::Ref<engine::Component>> _behaviourOnIntroFinished;
    engine::Ref<engine::ClipPlayer> _introAnimation;
    std::vector<engine::Ref<engine::ClipPlayer>> _animationOnStart;
    std::vector<engine::Ref<engine::SceneObject>> _aiObjects;
    std::vector<engine::Ref<engine::SceneObject>> _playerObjects;
    std::string _playerBp;
    std::string _aiBp;
    GameDefines::ePlayerVehicleType _vehicleType = GameDefines::ePlayerVehicleType::INVALID;
    std::string _bikeId;

    engine::Ref<ActorVisualBike> _actorVisual;
    bool _applyEndForce = true;
};
