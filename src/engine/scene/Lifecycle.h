/// Owns the scene's objects and takes them through waking, enabling, copying and destruction.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Lifecycle {
public:
    ~Lifecycle();

    /// Makes an object at the end of a parent's children, or of the roots; it counts as inactive until Refresh.
    SceneObject* Create(std::string name, SceneObject* parent);
    /// Fills an empty object with a copy of another's tree, references remapped. Nothing wakes.
    void CopyInto(SceneObject& target, SceneObject& source);
    /// Copies a template's children into the scene as roots, then wakes them.
    void CopyChildrenAsRoots(SceneObject& source);

    /// Works out which objects of these trees are active, then wakes, enables and disables their components.
    void Refresh(const std::vector<Ref<SceneObject>>& trees);
    /// Brings one component in line with its own flag and its object's activity.
    static void Refresh(Component& component);
    static void Bind(Component& component, SceneObject& object) { component._sceneObject = &object; }
    static void NotifyParentChanged(SceneObject& tree);

    void DestroyLater(Ref<Object> target, float delay);
    void DestroyNow(Ref<Component> component);
    /// Every component is told before any Ref to these trees reads as null.
    void DestroyNow(const std::vector<Ref<SceneObject>>& trees);
    void DestroyScene(bool includingKept);
    /// Destroys what is due and frees the memory of the dead. No callback may be running.
    void EndFrame();

    void Pause(bool isPaused);
    void Focus(bool hasFocus);
    void Quit();
    bool IsQuitting() const { return _isQuitting; }
    /// Once, after Quit and what the engine does on it.
    void EndQuit() { std::exchange(onQuitEnded, {})(); }

    Event<> onQuitEnded;

    std::vector<SceneObject*> roots;  // owned

private:
    struct Copies;
    struct Doomed {
        Ref<Object> target;
        float time;
    };

    void CopyTree(SceneObject& target, SceneObject& source, Copies& copies);
    static void UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Dismantle(SceneObject& object, std::vector<SceneObject*>& dismantled);
    static void Retire(Component& component);
    void Release(SceneObject& object);
    static void NotifyAll(const std::function<void(Component&)>& notice);

    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _dead;
    bool _isQuitting = false;
};

}  // namespace engine
