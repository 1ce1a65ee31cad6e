/*
 * Runs a state's actions and times them by a running time that grows with each update. It grows
 * before the update action runs, so the action's first call already sees one frame's time.
 */
#include "core/state/StateMachine.h"

#include <cmath>

#include "engine/scene/Time.h"

using namespace engine;

namespace TavrinEngine {

void StateBase::Start() {
    _startTime = Time::Now();
    _runningTime = 0;
    if (_start) _start();
}

void StateBase::Update() {
    _runningTime += Time::Delta();
    if (_update) _update();
}

void StateBase::End() {
    if (_end) _end();
}

void StateBase::DoAt(float time, const Action& action) const { DoDuring(time, time + Time::Delta(), action); }

void StateBase::DoDuring(float timeStart, float timeEnd, const Action& action) const {
    if (timeStart <= _runningTime && _runningTime < timeEnd) action();
}

void StateBase::DoRepeating(float startDelay, float interval, const Action& action) const {
    if (!(interval > 0)) return;
    const float now = _runningTime - startDelay;
    const float before = now - Time::Delta();
    // With delay 1, interval 2 and a delta of 0.5, a running time of 3.25 gives now 2.25, before
    // 1.75 and due 2, so the action runs.
    const float due = std::max(0.0f, std::ceil(before / interval) * interval);
    if (before <= due && due < now) action();
}

}  // namespace TavrinEngine
