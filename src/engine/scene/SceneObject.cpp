/*
 * Keeps the tree of objects, their components and their poses, and offers the free functions that
 * copy and destroy. Siblings() gives the list an object belongs to, its parent's children or
 * Lifecycle's roots; a template's root has no parent and yet is not among the roots. Changes to
 * activity, parent or components end in a Lifecycle Refresh, whose callbacks may destroy the very
 * object being changed, so code that goes on afterwards checks or holds a Ref.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/PoseDriver.h"

namespace engine {
namespace {

void AppendHierarchy(SceneObject& object, Inactive inactive, std::vector<Ref<SceneObject>>& result) {
    result.push_back(&object);
    for (SceneObject* child : object.RawChildren()) {
        // An inactive child is left out together with everything below it.
        if (inactive == Inactive::Include || child->IsActive()) AppendHierarchy(*child, inactive, result);
    }
}

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* root : Global<Lifecycle>().roots) {
        if (root->IsActive()) AppendHierarchy(*root, Inactive::Skip, objects);
    }
    return objects;
}

Ref<SceneObject> CopyAsleep(Ref<SceneObject> source, Ref<SceneObject> parent) {
    // The copy is placed under its parent before it is filled, but stays asleep, so a caller can
    // still pose it before Refresh. The source must not be null.
    SceneObject* copy = Global<Lifecycle>().Create(source->Name() + "(Clone)", parent.Get());
    Global<Lifecycle>().CopyInto(*copy, *source);
    return copy;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    // ObjectReader sets an object's plain keys through this table, so these names are also keys in
    // the data files. The pose is the local one.
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Method("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject* object = Global<Lifecycle>().Create(std::move(name), parent.Get());
    // With no components yet there is nobody to call back, so the flag is set without a Refresh.
    // Components added later wake as they are attached.
    object->_isActiveInHierarchy = !parent || parent->_isActiveInHierarchy;
    return object;
}

std::unique_ptr<SceneObject> SceneObject::NewTemplate(std::string name) {
    // Not entered among the roots: the caller owns it, and DestroyScene does not see it.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ref<SceneObject> object : ActiveObjects()) {
        if (object->_name != path.substr(0, slash)) continue;
        const Ref<SceneObject> found = slash == path.npos ? object : object->FindChild(path.substr(slash + 1));
        // FindChild also returns inactive objects, so the result is checked here. If it fails, the
        // search goes on with the next object of the same name.
        if (found && found->_isActiveInHierarchy) return found;
    }
    return nullptr;
}

SceneObject::~SceneObject() {
    for (Component* component : std::exchange(_components, {})) delete component;
    for (SceneObject* child : std::exchange(_children, {})) delete child;
}

std::string SceneObject::ToString() const { return _name + " (SceneObject)"; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) return Log::Error(fmt::format("{}: layer {} is not in 0 to 31", _name, layer), this);
    _layer = layer;
}

void SceneObject::SetActive(bool isActive) {
    // Below an inactive parent only the object's own flag changes, and nothing wakes until the
    // parent becomes active.
    if (isActive != std::exchange(_isActive, isActive)) Global<Lifecycle>().Refresh({this});
}

// DestroyScene looks at roots alone, so the mark goes on the root and keeps the whole tree.
void SceneObject::KeepAcrossScenes() { Root()->_isKept = true; }

Ref<SceneObject> SceneObject::Root() { return _parent ? _parent->Root() : this; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Global<Lifecycle>().roots;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    if (parent.Get() == _parent || IsDestroyed()) return;
    // IsChildOf counts an object as its own child, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(this)) return Log::Error(_name + " cannot be put below itself", this);
    if (_isTemplate != (parent && parent->_isTemplate) || (_isTemplate && !_parent)) {
        return Log::Error(_name + " cannot move into or out of a template: instantiate the template first", this);
    }

    // Read before the move, as the world pose depends on the parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    Vector3 scale = WorldScale();
    // What leaves a kept tree for the top level stays kept; what joins another tree shares that tree's fate.
    _isKept = !parent && Root()->_isKept;
    // Siblings() follows _parent: the erase needs the old parent and the push the new one, so the
    // assignment stays between them.
    std::erase(Siblings(), this);
    _parent = parent.Get();
    Siblings().push_back(this);
    InvalidateWorldPose();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 3 becomes a local 2. Where the parent's
        // scale is 0 no local value could restore it, so the axis keeps its own.
        const Vector3 above = _parent ? _parent->WorldScale() : Vector3::One();
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = above[axis] != 0 ? scale[axis] / above[axis] : LocalScale()[axis];
        SetLocalScale(scale);
        // A driver derives the position from its own values and would otherwise bring back the one
        // from under the old parent.
        for (const Ref<PoseDriver> driver : GetComponents<PoseDriver>()) driver->AdoptLocalPosition();
    }
    Global<Lifecycle>().Refresh({this});
    if (!IsDestroyed()) Lifecycle::NotifyParentChanged(*this);
}

bool SceneObject::IsChildOf(Ref<SceneObject> ancestor) const {
    return ancestor.Get() == this || (_parent && _parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Siblings may share a name. If the first "Arm" has no "Hand", the next "Arm" is tried.
        if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        // Goes deep before wide: a match below the first child wins over a second child that has
        // the name itself.
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Hierarchy(Inactive inactive) {
    std::vector<Ref<SceneObject>> result;
    AppendHierarchy(*this, inactive, result);
    return result;
}

int SceneObject::SiblingIndex() const {
    // An object missing from the list, such as a template's root, gets the list's length.
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places after the object is taken out: in a, b, c, moving a to 2 gives b, c,
    // a, and anything above 2 does the same.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.DerivesFrom(TypeOf<Component>())) return nullptr;
    // Held as a Ref because attaching may wake the component, and it may destroy itself there; the
    // caller then gets null.
    const Ref<Component> component = static_cast<Component*>(type.toObject(type.create()));
    Attach(std::unique_ptr<Component>(component.Get()));
    return component;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(component.release());
    Lifecycle::Bind(attached, *this);
    // Needs the binding above, since Refresh reads the component's object. On an object being
    // destroyed the component never wakes, and Release deals with it.
    if (!_isBeingDestroyed) Lifecycle::Refresh(attached);
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    bool isHandled = false;
    for (const Ref<Component> component : GetComponents<Component>()) {
        const Value receiver = Value::OfObject(component);
        // The receiver is empty when an earlier handler destroyed this component.
        if (const MethodInfo* handler = receiver ? receiver.GetType()->FindMethod(method) : nullptr) {
            isHandled = true;
            Guarded(component, [&] { receiver.Call(*handler, argument); });
        }
    }
    return isHandled;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = CopyAsleep(source, parent);
    Global<Lifecycle>().Refresh({copy});
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Vector3 position, Quaternion rotation, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = CopyAsleep(source, parent);
    // Posed before Refresh, so that OnWake and OnEnable already see the final place.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    Global<Lifecycle>().Refresh({copy});
    return copy;
}

void Destroy(Ref<Object> target, float delay) {
    if (target.As<SceneObject>() || target.As<Component>()) Global<Lifecycle>().DestroyLater(target, delay);
}

void DestroyNow(Ref<Object> target) {
    if (const Ref<Component> component = target.As<Component>()) Global<Lifecycle>().DestroyNow(component);
    const Ref<SceneObject> object = target.As<SceneObject>();
    if (!object) return;
    // A template's root is owned from outside the scene. Objects below it may go, which is how a
    // null override in a data file removes one.
    if (object->IsTemplate() && !object->Parent())
        throw std::logic_error("The template " + object->Name() + " cannot be destroyed");
    Global<Lifecycle>().DestroyNow(std::vector{object});
}

std::vector<Ref<SceneObject>> SceneRoots() {
    const auto& roots = Global<Lifecycle>().roots;
    // Copied as Refs, so a caller can destroy objects while going through the result.
    return {roots.begin(), roots.end()};
}

}  // namespace engine
