/*
 * Adds the clip, controller, animator and clip player types to the registry that the caller owns.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflection/Registry.h"

namespace engine {

void RegisterAnimation(Registry& registry) { registry.Add<AnimationClip, AnimatorController, Animator, ClipPlayer>(); }

}  // namespace engine
