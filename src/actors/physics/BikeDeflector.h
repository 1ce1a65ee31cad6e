/// A field around the player's bike that turns away the bikes heading into it.
#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

class ActorLogicBike;

namespace engine {
class CapsuleCollider;
}

class BikeDeflector : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<BikeDeflector>& type);

private:
    void OnWake() override;
    void OnTriggerStay(engine::Ref<engine::Collider> other) override;

    float _impulseMax = 0;  // negative repels
    float _radiusSqrd = 0;
    float _radiusSqrdInv = 0;
    engine::Ref<engine::CapsuleCollider> _collider;
    engine::Ref<ActorLogicBike> _owner;
};
