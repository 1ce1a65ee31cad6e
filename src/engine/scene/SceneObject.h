/// A node of the scene, or of a template: a name, a pose, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Cast.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class TypeInfo;
class Value;
template <class T>
class Type;

enum class Inactive { Skip, Include };

/// A template is a tree of these outside the scene: it can be read and copied, and never wakes.
class SceneObject final : public Object, public Transform {
public:
    static void Describe(Type<SceneObject>& type);

    /// Makes an empty, active object at its parent's origin. Under a template it is part of that template.
    static Ref<SceneObject> Create(std::string name = "Object", Ref<SceneObject> parent = nullptr);
    /// The root of a new template, for a resource loader or Resources::Keep.
    static std::unique_ptr<SceneObject> NewTemplate(std::string name);
    /// The first active object in the scene with that name, or at the end of the path "Name/Child".
    static Ref<SceneObject> Find(std::string_view path);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string ToString() const override;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Refuses, with an error, anything but 0 to 31.
    void SetLayer(int layer);

    /// Its own flag.
    bool IsActive() const { return _isActive; }
    /// False for a template.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Wakes, enables or disables the components below it before it returns.
    void SetActive(bool isActive);
    bool IsTemplate() const { return _isTemplate; }
    /// Lets the tree that holds it survive scene loads.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();
    /// Becomes the last child; with no parent, a root of the scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsChildOf(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// None when out of range.
    Ref<SceneObject> Child(int index) const;
    /// A copy, safe to walk while changing the tree.
    std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
    /// A direct child, active or not; "a/b" goes deeper.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name below it, in hierarchy order.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// Itself and everything below it, in hierarchy order.
    std::vector<Ref<SceneObject>> Hierarchy(Inactive inactive = Inactive::Include);
    int SiblingIndex() const;
    /// Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);

    /// On an active object the component wakes inside the call.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T();
        const Ref<T> result = component;
        Attach(std::unique_ptr<Component>(component));
        return result;
    }
    /// None when the class is not a registered, concrete component.
    Ref<Component> AddComponent(const TypeInfo& type);

    // T may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : _components) {
            if (T* found = Cast<T>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> result;
        AppendComponents(result);
        return result;
    }
    /// These look at the object itself first, whether it is active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        for (const Ref<SceneObject> object : Hierarchy(inactive)) {
            if (const Ref<T> found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> result;
        for (const Ref<SceneObject> object : Hierarchy(inactive)) object->AppendComponents(result);
        return result;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Calls the reflected method of that name on every component that has it, enabled or not; says if any had.
    bool SendMessage(std::string_view method, const Value& argument);

    /// The live lists, for tight loops that run no callbacks.
    const std::vector<SceneObject*>& RawChildren() const { return _children; }
    const std::vector<Component*>& RawComponents() const { return _components; }

private:
    friend class Lifecycle;
    friend class Transform;

    SceneObject(std::string name, bool isTemplate) : _name(std::move(name)), _isTemplate(isTemplate) {}

    /// A template, so that Component need only be complete where it is used.
    template <class T, class C>
    static T* Cast(C* component) {
        return CachedCast<T>(component);
    }
    template <class T>
    void AppendComponents(std::vector<Ref<T>>& result) const {
        for (Component* component : _components) {
            if (T* found = Cast<T>(component)) result.push_back(found);
        }
    }
    void Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    std::vector<Component*> _components;  // owned
    bool _isTemplate;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isKept = false;
    bool _isBeingDestroyed = false;
};

/// Copies a template or a live object into the scene with its references remapped, names it "...(Clone)", and wakes
/// it unless it is inactive. The copy has the source's local pose, or the world pose given.
Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Instantiate(Ref<SceneObject> source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent = nullptr);

/// Destroys a scene object or a component at the end of the frame, or after that much scaled time. None is ignored.
void Destroy(Ref<Object> target, float delay = 0);
/// Refs to it read as null on return; its memory stays valid for the callbacks still running.
void DestroyNow(Ref<Object> target);

/// The roots of the scene, in order.
std::vector<Ref<SceneObject>> SceneRoots();

/// Components of the scene, woken or not, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> result;
    for (const Ref<SceneObject> root : SceneRoots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (const Ref<T> found : root->GetComponentsInChildren<T>(inactive)) result.push_back(found);
    }
    return result;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const auto all = FindComponents<T>(inactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
