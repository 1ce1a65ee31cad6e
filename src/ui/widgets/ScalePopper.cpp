/*
 * Scales its owner from a base size up to _popScale and back, by a clock that OnFrame advances
 * through UpdatePop. TriggerPop starts the clock and queues a callback for the end of the pop. The
 * static Pop does the same with a component that it adds for one pop and destroys in that
 * callback.
 */
#include "ui/widgets/ScalePopper.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void ScalePopper::Describe(Type<ScalePopper>& type) {
    type.Field("_popScale", &ScalePopper::_popScale)
        .Field("_popTime", &ScalePopper::_popTime)
        .Field("_unpopTime", &ScalePopper::_unpopTime)
        .Field("_popEasing", &ScalePopper::_popEasing)
        .Field("_unpopEasing", &ScalePopper::_unpopEasing);
}

void ScalePopper::Pop(Ref<SceneObject> object, float popScale, float popTime, float unpopTime,
                      Easing::EaseType popEasing, Easing::EaseType unpopEasing, std::function<void()> onEndPop) {
    const Ref<ScalePopper> popper = object->AddComponent<ScalePopper>();
    popper->_popScale = popScale;
    popper->_popTime = popTime;
    popper->_unpopTime = unpopTime;
    popper->_popEasing = popEasing;
    popper->_unpopEasing = unpopEasing;
    popper->TriggerPop([popper, onEndPop] {
        Destroy(popper);
        if (onEndPop) onEndPop();
    });
}

void ScalePopper::TriggerPop(std::function<void()> onEndPop) {
    _isPopping = true;
    _popClock = 0;
    _onNextPopEnd.Add(std::move(onEndPop));
}

void ScalePopper::OnFrame() { UpdatePop(Time::Delta()); }

void ScalePopper::UpdatePop(float dt) {
    float scale = 1;
    bool hasEnded = false;
    if (_isPopping) {
        _popClock += dt;
        // Negative while growing. With a _popTime of 0.1 and an _unpopTime of 0.2, a clock of 0.2
        // is halfway through the shrinking; at 0.35 the scale stays 1, which ends the pop. A
        // _popTime of 0 skips the growth.
        const float unpopClock = _popClock - _popTime;
        if (unpopClock < 0) {
            scale = Easing::Ease(_popEasing, _popClock, _popTime, 1.0f, _popScale);
        } else {
            if (unpopClock < _unpopTime) scale = Easing::Ease(_unpopEasing, unpopClock, _unpopTime, _popScale, 1.0f);
            hasEnded = scale <= 1;
        }
    }
    _currentScale = Clamp(scale, 1, _popScale);
    Owner()->SetLocalScale(_baseScale * _currentScale);
    if (hasEnded) {
        _isPopping = false;
        // The event is emptied and _isPopping cleared before the listeners run, so that one of
        // them can call TriggerPop and begin a fresh pop. The call comes last because Pop's
        // listener destroys this component.
        std::exchange(_onNextPopEnd, {})();
    }
}
