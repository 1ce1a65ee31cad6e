/// A traffic vehicle: it hurts each bike that hits it once, and leaves when it has passed out of view.
#pragma once

#include "actors/vehicles/ActorLogicVehicle.h"

class ActorDataNpc;
class ActorLogicBike;
class ActorMessagesNpc;
class ActorVisualNpc;
class RoadPoint;

class ActorLogicNpc : public ActorLogicVehicle {
public:
    static constexpr float CHANCE_OF_GETTING_PISSED_OFF_BY_BIKE_COMING_TOWARD = 0.4f;
    static constexpr float CHANCE_OF_GETTING_PISSED_OFF_BY_BIKE_COMING_FROM_BEHIND = 0.15f;
    static constexpr float CHANCE_OF_SHOUTING_ON_COLLISION = 0.5f;
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicNpc - ";

    /// Knocks a body up and to the side, away from the bike.
    static void KnockAside(engine::Rigidbody& body, const ActorLogicBike& bike, float impulse);

    engine::Ref<ActorDataNpc> _pActorData() const;
    engine::Ref<ActorVisualNpc> _pActorVis() const;
    engine::Ref<ActorMessagesNpc> _pActorMsgs() const;
    engine::Ref<RoadPoint> _pRoadPoint() const;
    bool _pAiAttract() const;
    bool _pAiAvoid() const;

    void InitialiseActor() override;
    void TakeDamage(float, engine::Vector3, engine::Vector3, int, bool, int) override {}
    /// Forgets what happened in its last life.
    virtual void ResetForUse() { _damagedActors.clear(); }
    /// The contact is as this vehicle, or a part of it, sees it.
    virtual void RegisterActorCollision(engine::Ref<ActorLogicBike> bike, const engine::Contact& contact,
                                        engine::Vector3 relativeVelocity);
    virtual void OnBikeInTheWay(engine::Vector3 bikeForward);

protected:
    void OnFrame() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    void CheckForDemise();

    bool _hasBeenInCameraView = false;
    bool _hasHonked = false;
    bool _hasShouted = false;
    std::vector<int> _damagedActors;
};
