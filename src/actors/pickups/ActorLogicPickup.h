/// Something on the road that the player collects by riding through it.
#pragma once

#include "actors/framework/ActorLogicProject.h"
#include "engine/physics/Listeners.h"

class ActorDataPickup;
class ActorLogicBike;
class ActorMessagesPickup;
class ActorVisualPickup;

class ActorLogicPickup : public ActorLogicProject, public engine::TriggerListener {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicPickup - ";

    static void Describe(engine::Type<ActorLogicPickup>& type);

    engine::Ref<ActorDataPickup> _pActorData() const;
    engine::Ref<ActorVisualPickup> _pActorVis() const;
    engine::Ref<ActorMessagesPickup> _pActorMsgs() const;

    void InitialiseActor() override;

    /// Chooses the sound and the effect on the rider; what it gives comes from the Data alone.
    GameDefines::ePickUpType _type = GameDefines::ePickUpType::HEALTH;

protected:
    void OnFrame() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    virtual void Pickup();

private:
    void PlaySound() const;
    void GiveHealth(const ActorDataPickup& data);
    void GiveSupplies(const ActorDataPickup& data);

    bool _done = false;
    engine::Ref<ActorLogicBike> _pickerUpper;
};
