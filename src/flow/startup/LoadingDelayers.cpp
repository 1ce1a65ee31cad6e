/*
 * Two start-up steps that hold up loading: one waits a fixed real time from its own start, the
 * other until enough time has passed since the moment given by a hook.
 */
#include "flow/startup/LoadingDelayers.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "flow/FlowHooks.h"

using namespace engine;

void LoadingScreenDelayer::Describe(Type<LoadingScreenDelayer>& type) {
    type.Base<InitialisationObject>().Field("_waitingTime", &LoadingScreenDelayer::_waitingTime);
}

void LoadingScreenDelayer::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    StartRoutine(Wait());
}

Routine LoadingScreenDelayer::Wait() {
    co_await RealSeconds(_waitingTime);
    _currentState = InitialisationState::FINISHED;
}

void LoadingToGameDelayer::Describe(Type<LoadingToGameDelayer>& type) {
    type.Base<InitialisationObject>().Field("_waitingTime", &LoadingToGameDelayer::_waitingTime);
}

void LoadingToGameDelayer::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    StartRoutine(Wait());
}

Routine LoadingToGameDelayer::Wait() {
    // Asked again every 0.1 seconds, so a shown time that changes meanwhile is respected. With a
    // wait of 2 and a shown time of 10, the step finishes at the first check from 12 on; without a
    // hook, the count runs from 0.
    const auto& shownTime = FlowHooks::Get().loadingToGameShownTime;
    while (Time::UnscaledNow() - (shownTime ? shownTime() : 0) < _waitingTime) co_await RealSeconds(0.1f);
    _currentState = InitialisationState::FINISHED;
}
