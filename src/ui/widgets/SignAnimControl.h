/// Has an animator play one of its animations at random.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

class SignAnimControl : public engine::Component {
public:
    static void Describe(engine::Type<SignAnimControl>& type);

    /// Does nothing while the animator runs.
    void StartNewAnim();
    void Stop();

private:
    void OnStart() override { PickAnim(); }
    void OnFrame() override;
    void PickAnim();

    engine::Ref<engine::Animator> animatedObject;
    int totalAnims = 1;
    int animToPlay = 0;
};
