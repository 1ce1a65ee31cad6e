/// Trigger volumes that notice the player's bike.
#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class PlayerTrigger : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<PlayerTrigger>& type);

    bool IsPlayerPast() const;

    engine::Event<engine::Ref<PlayerTrigger>> onTriggered;
    engine::Event<engine::Ref<PlayerTrigger>> onUnTriggered;

protected:
    virtual void OnTriggered() { onTriggered(this); }
    virtual void OnUnTriggered() { onUnTriggered(this); }

private:
    void OnEnable() override;
    void OnDisable() override { _watch.Stop(); }
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
    engine::Routine CheckIfPassed();
    void DrawPlane() const;

    bool triggerOnPassed = false;  // also for a bike that crosses its plane without touching it
    int numPlayerCollidersHitting = 0;
    engine::RoutineHandle _watch;
};

/// Plays an effect on each side of the line.
class GoalLinePFX : public PlayerTrigger {
public:
    static void Describe(engine::Type<GoalLinePFX>& type);

private:
    void OnTriggered() override;

    engine::Ref<engine::ParticleSystem> leftPFX;
    engine::Ref<engine::ParticleSystem> rightPFX;
};
