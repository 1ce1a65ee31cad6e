/*
 * Draws a random number by totalAnims and hands it to the animator as its "AnimToPlay" integer.
 * This happens at start, and when StartNewAnim turns a disabled animator back on. Stop disables
 * the animator, which is what lets the next StartNewAnim through.
 */
#include "ui/widgets/SignAnimControl.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"

using namespace engine;

void SignAnimControl::Describe(Type<SignAnimControl>& type) {
    type.Field("animatedObject", &SignAnimControl::animatedObject)
        .Field("totalAnims", &SignAnimControl::totalAnims)
        .Field("animToPlay", &SignAnimControl::animToPlay)
        .Method("StartNewAnim", &SignAnimControl::StartNewAnim)
        .Method("Stop", &SignAnimControl::Stop);
}

void SignAnimControl::PickAnim() {
    // Overwrites the registered field, so a value given to animToPlay beforehand is lost at start.
    animToPlay = Random::Range(0, totalAnims);
    animatedObject->SetInteger("AnimToPlay", animToPlay);
}

void SignAnimControl::OnFrame() {
    if (animatedObject->CurrentState(0).normalizedTime >= 0.98f) StartNewAnim();
}

void SignAnimControl::StartNewAnim() {
    if (animatedObject->IsActiveAndEnabled()) return;
    animatedObject->SetEnabled(true);
    PickAnim();
}

void SignAnimControl::Stop() { animatedObject->SetEnabled(false); }
