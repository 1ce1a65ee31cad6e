/*
 * Takes objects through creation, copying, waking and destruction. Create and CopyInto leave
 * objects asleep; Refresh then compares each stored state with the one that should hold and calls
 * components back only where the two differ. Destruction has three stages: Dismantle runs the
 * callbacks while Refs still resolve, Release unlinks the objects and expires their Refs, and
 * EndFrame frees the memory. Callbacks may change the scene at any moment, so loops that run them
 * hold Refs or walk by index.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Value.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

/// What a copy has made so far. Fields are copied last, when every reference has its new target.
struct Lifecycle::Copies {
    // A reference to something inside the copied trees is turned to its copy; a reference to
    // anything else keeps its target.
    void CopyFields() const {
        const std::function<Object*(Object*)> remap = [this](Object* original) {
            const auto found = byOriginal.find(original);
            return found != byOriginal.end() ? found->second : original;
        };
        for (const auto& [copy, original] : components) {
            CopySerialised(Value::OfObject(copy), Value::OfObject(original), remap);
        }
    }

    SceneObject* root = nullptr;  // may lie inside the source
    std::unordered_map<Object*, Object*> byOriginal;
    std::vector<std::pair<Component*, Component*>> components;
};

Lifecycle::~Lifecycle() {
    // Each root deletes its own subtree. No OnDisable or OnDestroy is called here; those come from
    // the destroy methods.
    for (SceneObject* root : roots) delete root;
}

SceneObject* Lifecycle::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name), parent && parent->_isTemplate);
    object->_parent = parent;
    // Siblings() picks the list by _parent, so the parent has to be set first.
    object->Siblings().push_back(object);
    return object;
}

void Lifecycle::CopyInto(SceneObject& target, SceneObject& source) {
    Copies copies{&target};
    CopyTree(target, source, copies);
    copies.CopyFields();
}

void Lifecycle::CopyChildrenAsRoots(SceneObject& source) {
    // One set of copies serves all the trees, so a reference from one child's tree into another's
    // is remapped too.
    Copies copies;
    std::vector<Ref<SceneObject>> trees;
    for (SceneObject* child : source._children) {
        trees.push_back(Create(child->_name, nullptr));
        CopyTree(*trees.back(), *child, copies);
    }
    copies.CopyFields();
    Refresh(trees);
}

void Lifecycle::CopyTree(SceneObject& target, SceneObject& source, Copies& copies) {
    copies.byOriginal[&source] = &target;
    target._tag = source._tag;
    target._layer = source._layer;
    // Set directly instead of through SetActive, which would refresh the object and could wake it
    // before its fields are copied.
    target._isActive = source._isActive;
    target.SetLocalPosition(source.LocalPosition());
    target.SetLocalRotation(source.LocalRotation());
    target.SetLocalScale(source.LocalScale());

    for (Component* original : source._components) {
        // AddComponent refreshes the new component at once, but the target is not yet active in
        // the hierarchy, so OnWake waits for the Refresh that follows the copying.
        Component* copy = original->Class() ? target.AddComponent(*original->Class()).Get() : nullptr;
        if (!copy) {
            Log::Error(original->ToString() + " cannot be copied: add its class to the Registry", original);
            continue;
        }
        copy->_isComponentEnabled = original->_isComponentEnabled;
        copies.byOriginal[original] = copy;
        copies.components.emplace_back(copy, original);
    }
    for (SceneObject* child : source._children) {
        // An object may be copied to a place below itself. The new root is then among the children
        // walked here, and copying it as well would never end.
        if (child != copies.root) CopyTree(*Create(child->_name, &target), *child, copies);
    }
}

void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<Ref<Component>> changed;
    // Activity is settled for all the trees before the first callback, so a callback sees the
    // final state of every object in them. Routines of components whose object went inactive stop
    // next, and only then do callbacks run. Disabling a component by its own flag does not stop
    // its routines here.
    for (const Ref<SceneObject> tree : trees) UpdateActivity(*tree, changed);
    for (const Ref<Component> component : changed) {
        if (component && !component->_sceneObject->_isActiveInHierarchy) component->StopAllRoutines();
    }
    for (const Ref<Component> component : changed) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const bool isActive =
        object._isActive && !object._isTemplate && (!object._parent || object._parent->_isActiveInHierarchy);
    // Children depend on this object only through this flag, so if it stays the same nothing below
    // can change. For example, switching on a parent leaves a child whose own flag is off, and all
    // below that child, untouched.
    if (isActive == std::exchange(object._isActiveInHierarchy, isActive)) return;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (SceneObject* child : object._children) UpdateActivity(*child, changed);
}

void Lifecycle::Refresh(Component& component) {
    // Asked again after OnWake, which may have deactivated the object or destroyed the component.
    // The reference outlives that, as a destroyed component keeps its memory until EndFrame.
    const auto mayRun = [&] { return component._sceneObject->_isActiveInHierarchy && !component._isComponentDying; };
    if (mayRun() && !component._hasComponentWoken) {
        // Set before the call, so that a Refresh from inside OnWake cannot wake it a second time.
        component._hasComponentWoken = true;
        Guarded(&component, [&] { component.OnWake(); });
    }
    const bool isLive = mayRun() && component._isComponentEnabled;
    // The new state is stored before the callback. If OnWake already led to a nested Refresh that
    // enabled the component, no difference is left and OnEnable is not repeated. A disabled
    // component still wakes, but gets no OnEnable.
    if (isLive == std::exchange(component._isComponentLive, isLive)) return;
    if (isLive) Global<Scheduler>().Enlist(component);
    Guarded(&component, [&] { isLive ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::NotifyParentChanged(SceneObject& tree) {
    for (const Ref<Component> component : tree.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component && component->_hasComponentWoken) Guarded(component, [&] { component->OnParentChanged(); });
    }
}

void Lifecycle::DestroyLater(Ref<Object> target, float delay) {
    // With a delay of 2 at time 10 the target is due at 12; without a delay the time is 0, which
    // makes it due at the next EndFrame.
    _doomed.push_back({target, delay > 0 ? Time::Now() + delay : 0});
}

void Lifecycle::Retire(Component& component) {
    // The dying flag makes Refresh treat the component as unable to run. So a live one gets
    // OnDisable, one that never woke is not woken now, and OnDestroy follows only for one that had
    // woken.
    if (std::exchange(component._isComponentDying, true)) return;
    component.StopAllRoutines();
    Refresh(component);
    if (component._hasComponentWoken) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyNow(Ref<Component> component) {
    if (component->_isComponentDying) return;
    Retire(*component);
    if (!component) return;  // its object went meanwhile
    // The Ref reads as null after ExpireRefs, so the plain pointer is taken first. Ownership
    // passes from the object's list to _dead, and staying in both would delete the component
    // twice.
    Component* dead = component.Get();
    std::erase(dead->_sceneObject->_components, dead);
    dead->ExpireRefs();
    _dead.emplace_back(dead);
}

void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<SceneObject*> dismantled;
    for (const Ref<SceneObject> tree : trees) {
        if (tree) Dismantle(*tree, dismantled);
    }
    // The callbacks may have moved further objects into these trees.
    for (size_t i = 0; i < dismantled.size(); ++i) {
        for (const Ref<SceneObject> child : dismantled[i]->Children()) {
            if (child) Dismantle(*child, dismantled);
        }
    }
    // Backwards, children mostly go before their parents and the last sibling first. For P with
    // children A, B and C the order is C, B, A, P, and each child is found at the very end of P's
    // list.
    std::for_each(dismantled.rbegin(), dismantled.rend(), [this](SceneObject* object) { Release(*object); });
}

void Lifecycle::Dismantle(SceneObject& object, std::vector<SceneObject*>& dismantled) {
    if (std::exchange(object._isBeingDestroyed, true)) return;
    dismantled.push_back(&object);
    for (const Ref<Component> component : object.GetComponents<Component>()) {
        if (component) Retire(*component);
    }
    for (const Ref<SceneObject> child : object.Children()) {
        // A callback may have given the child another parent; it then lives on, unless that tree
        // is destroyed too.
        if (child && child->_parent == &object) Dismantle(*child, dismantled);
    }
}

void Lifecycle::Release(SceneObject& object) {
    auto& siblings = object.Siblings();
    // The search fails for an object whose parent was released first: its parent link is already
    // cleared and it is not among the roots.
    if (const auto found = std::find(siblings.rbegin(), siblings.rend(), &object); found != siblings.rend()) {
        // A reverse iterator's base lies one element further on, so the next one's base is the
        // element found: in a, b, c with c found, it points at c.
        siblings.erase(std::next(found).base());
    }
    // Any child still here is being destroyed too, and is released on its own.
    for (SceneObject* child : std::exchange(object._children, {})) child->_parent = nullptr;
    object._parent = nullptr;
    object._isActiveInHierarchy = false;
    for (Component* component : object._components) {
        component->StopAllRoutines();  // one added by a destroy callback was never retired
        component->ExpireRefs();
    }
    object.ExpireRefs();
    _dead.emplace_back(&object);
}

void Lifecycle::DestroyScene(bool includingKept) {
    // A destroy callback may make objects, which belong to the old scene too.
    constexpr int MaxRounds = 4;
    for (int round = 0; round < MaxRounds; ++round) {
        std::vector<Ref<SceneObject>> trees;
        // Kept trees wait for a round that finds no others. With both kinds present, round 0 takes
        // the ordinary ones, round 1 the kept ones, and the remaining rounds what callbacks made.
        // The limit ends the loop even if every callback makes a new object.
        for (SceneObject* root : roots) {
            if (!root->_isKept) trees.push_back(root);
        }
        if (trees.empty() && includingKept) trees.assign(roots.rbegin(), roots.rend());
        DestroyNow(trees);
    }
}

void Lifecycle::EndFrame() {
    // By index, because a callback may call DestroyLater and grow the list. Something added with
    // no delay is still destroyed in this same loop.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].time > Time::Now()) continue;
        const Ref<Object> target = std::exchange(_doomed[i].target, nullptr);
        Guarded(target, [target] { engine::DestroyNow(target); });
    }
    // Entries just handled read as null, and so do those whose target was destroyed some other way
    // before its time.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.target; });
    while (!_dead.empty()) std::exchange(_dead, {}).clear();
}

void Lifecycle::NotifyAll(const std::function<void(Component&)>& notice) {
    for (const Ref<Component> component : FindComponents<Component>()) {
        if (component && component->_hasComponentWoken) Guarded(component, [&] { notice(*component); });
    }
}

void Lifecycle::Pause(bool isPaused) {
    NotifyAll([isPaused](Component& component) { component.OnAppPause(isPaused); });
}

void Lifecycle::Focus(bool hasFocus) {
    NotifyAll([hasFocus](Component& component) { component.OnAppFocus(hasFocus); });
}

void Lifecycle::Quit() {
    // Set before the notices go out, so IsQuitting is already true inside OnAppQuit and a second
    // Quit does nothing.
    if (!std::exchange(_isQuitting, true)) NotifyAll([](Component& component) { component.OnAppQuit(); });
}

void AppEvents::Pause(bool isPaused) { Global<Lifecycle>().Pause(isPaused); }
void AppEvents::Focus(bool hasFocus) { Global<Lifecycle>().Focus(hasFocus); }
bool AppEvents::IsQuitting() { return Global<Lifecycle>().IsQuitting(); }
Event<>& AppEvents::OnQuitEnded() { return Global<Lifecycle>().onQuitEnded; }

}  // namespace engine
