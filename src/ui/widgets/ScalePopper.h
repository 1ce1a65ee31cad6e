/// Makes its object swell and shrink back.
#pragma once

#include <functional>

#include "core/math/Easing.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class ScalePopper : public engine::Component {
public:
    static void Describe(engine::Type<ScalePopper>& type);
    /// Pops any object once, with a popper that removes itself.
    static void Pop(engine::Ref<engine::SceneObject> object, float popScale, float popTime, float unpopTime,
                    Easing::EaseType popEasing, Easing::EaseType unpopEasing, std::function<void()> onEndPop = nullptr);

    // A call during a pop restarts the clock, and callbacks already waiting then run at the new
    // end, along with this one.
    void TriggerPop(std::function<void()> onEndPop = nullptr);
    // OnFrame calls this with the frame's time, so a call from elsewhere moves the clock on
    // further.
    void UpdatePop(float dt);

private:
    // Read once, on waking. UpdatePop writes a multiple of it every time, even with no pop
    // running, so a scale that other code sets later is overwritten.
    void OnWake() override { _baseScale = Owner()->LocalScale(); }
    void OnFrame() override;

    float _popScale = 2;
    float _popTime = 0;
    float _unpopTime = 0.2f;
    Easing::EaseType _popEasing = Easing::EaseType::EaseInSine;
    Easing::EaseType _unpopEasing = Easing::EaseType::EaseInSine;
    engine::Vector3 _baseScale = engine::Vector3::One();
    float _currentScale = 1;
    float _popClock = 0;
    bool _isPopping = false;
    engine::Event<> _onNextPopEnd;
};
