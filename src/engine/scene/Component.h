/// A piece of behaviour on a scene object, driven by the engine's callbacks.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What a callback throws is logged, and the frame goes on.
class Component : public Object {
public:
    using ReflectionRoot = Component;
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;

    /// The object it is on, which also has its pose. Not yet set in the constructor.
    Ref<SceneObject> Owner() const { return _sceneObject; }
    std::string ToString() const override;

    bool IsEnabled() const { return _isComponentEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _isComponentLive; }
    bool HasWoken() const { return _hasComponentWoken; }

    template <class T>
    Ref<T> GetComponent() const {
        return _sceneObject->GetComponent<T>();
    }

    /// Runs it to its first wait. It ends when the object is deactivated or destroyed, not when the component is
    /// disabled. On an inactive object it logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine) { routine.Stop(); }
    void StopAllRoutines();

    /// Calls the reflected method of that name, or the action given under that name, after a delay of scaled time,
    /// and then at the interval if that is above 0. Calls go on while inactive, and die with the component.
    void Invoke(std::string name, float delay, float interval = 0);
    void Invoke(std::string name, std::function<void()> action, float delay, float interval = 0);
    /// Without a name: all of them.
    void CancelInvoke(std::string_view name = {});

protected:
    /// Once, when its object first becomes active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before its first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    /// Its object or an ancestor got another parent. Only if it has woken.
    virtual void OnParentChanged() {}

    // These reach every woken component of an active object.
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Lifecycle;
    friend class Scheduler;

    // Steps, in order of creation. Private because these versions take the component off the step's list.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    // Long names, to leave the short ones to subclasses.
    SceneObject* _sceneObject = nullptr;
    bool _isComponentEnabled = true;
    bool _isComponentLive = false;
    bool _hasComponentWoken = false;
    bool _hasComponentStarted = false;
    bool _isComponentDying = false;
    bool _hasStartedRoutines = false;
    uint8_t _unusedStepBits = 0;
    uint8_t _listedStepBits = 0;
};

}  // namespace engine
