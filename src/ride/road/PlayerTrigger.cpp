/*
 * Raises onTriggered when the player's bike touches the collider and, with triggerOnPassed set,
 * also when it crosses the plane through the object. The collider callbacks serve the first case
 * and a routine, started in OnEnable and stopped in OnDisable, the second; both call the virtual
 * OnTriggered.
 */
#include "ride/road/PlayerTrigger.h"

#include "actors/bike/ActorLogicBike.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Type.h"
#include "engine/render/Gizmos.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ride/GameController.h"

using namespace engine;

void PlayerTrigger::Describe(Type<PlayerTrigger>& type) {
    type.Field("triggerOnPassed", &PlayerTrigger::triggerOnPassed);
}

bool PlayerTrigger::IsPlayerPast() const {
    const auto player = GameController::FindPlayer();
    return player && Dot(Owner()->Forward(), player->_pPosition() - Owner()->Position()) > 0;
}

void PlayerTrigger::OnEnable() {
    if (triggerOnPassed) _watch = StartRoutine(CheckIfPassed());
}

void PlayerTrigger::OnTriggerEnter(Ref<Collider> other) {
    // A bike may have several colliders. With two, the count goes 0, 1, 2 and only the first
    // contact triggers; on the way out only the step from 1 to 0 does.
    if (GameController::IsPlayer(other) && numPlayerCollidersHitting++ == 0) OnTriggered();
}

void PlayerTrigger::OnTriggerExit(Ref<Collider> other) {
    if (GameController::IsPlayer(other) && numPlayerCollidersHitting-- == 1) OnUnTriggered();
}

Routine PlayerTrigger::CheckIfPassed() {
    while (!GameController::FindPlayer()) co_await NextFrame();
    // Starts from the side the bike is on now, so one already past the plane does not trigger
    // until it goes back and crosses again.
    bool wasPast = IsPlayerPast();
    while (true) {
        DrawPlane();
        co_await NextFrame();
        const bool isPast = IsPlayerPast();
        if (isPast && !wasPast) OnTriggered();
        wasPast = isPast;
    }
}

void PlayerTrigger::DrawPlane() const {
    if (!Gizmos::AreVisible()) return;
    Gizmos::SetMatrix(Owner()->LocalToWorld());
    Gizmos::SetColor({0, 1, 1, 0.5f});
    Gizmos::DrawCube(Vector3::Zero(), {50, 50, 0.1f});
    Gizmos::SetMatrix(Matrix4::Identity());
}

void GoalLinePFX::Describe(Type<GoalLinePFX>& type) {
    type.Base<PlayerTrigger>().Field("leftPFX", &GoalLinePFX::leftPFX).Field("rightPFX", &GoalLinePFX::rightPFX);
}

void GoalLinePFX::OnTriggered() {
    PlayerTrigger::OnTriggered();
    leftPFX->Play();
    rightPFX->Play();
}
