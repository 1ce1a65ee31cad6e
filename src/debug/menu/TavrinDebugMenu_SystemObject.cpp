/*
 * Keeps a stack of levels, each with a path, a type and a function that finds its value. Pressing
 * a field or element button enters a new level, and "<--" drops the last one. Every change of
 * level rebuilds the title and the buttons from the level on top. Values are found through these
 * functions each time, so a part of an object that has vanished reads as empty.
 */
#include "debug/menu/TavrinDebugMenu_SystemObject.h"

#include "core/reflection/ReflectionExtensions.h"

using namespace engine;
using Inspector = TavrinDebugMenu_SystemObject;

namespace {

// Prefers the object's registered view and falls back on the declared type's conversion. Empty
// when neither gives one.
Value ViewObject(Ref<Object> object, const TypeInfo* declared) {
    if (const Value registered = Value::OfObject(object)) return registered;
    void* data = object && declared && declared->fromObject ? declared->fromObject(object.Get()) : nullptr;
    return data ? Value(*declared, data) : Value();
}

}  // namespace

Inspector::TavrinDebugMenu_SystemObject(std::string menuName) : TavrinDebugMenu(std::move(menuName)) {
    AddInfoTextFunction([this] { return _pCurrentTarget().ToString(); }, true);
}

void Inspector::Reset() {
    _levels.clear();
    OnTargetChanged();
}

void Inspector::SetTarget(std::string path, const TypeInfo* type, Value value) {
    Enter(std::move(path), type, [value] { return value; });
}

void Inspector::SetTargetPrevious() {
    if (_levels.empty()) return;
    _levels.pop_back();
    OnTargetChanged();
}

void Inspector::Enter(std::string path, const TypeInfo* type, Finder find) {
    // Entering the current path again does nothing.
    if (path == _pCurrentPath()) return;
    if (type) type = &Extensions::Dereference(*type);

    const Value found = find();
    const Value value = Extensions::Dereference(found);
    // Three cases follow. An object is held by reference and viewed anew, a value that can be
    // assigned is copied, and anything else is found again through its holder.
    if (const Ref<Object> object = found.AsObject() ? found.AsObject() : value.AsObject()) {
        find = [object, type] { return ViewObject(object, type); };
    } else if (!value || value.GetType()->assign) {
        // None, numbers and texts stay as they were when they were read.
        const Value copy = value ? Value::Create(*value.GetType()) : Value();
        if (copy) copy.Assign(value);
        find = [copy] { return copy; };
    } else {
        // Finders chain: an element of a list inside an object asks the list's finder, which in
        // turn asks the object's.
        find = [holder = std::move(find)] { return Extensions::Dereference(holder()); };
    }
    _levels.push_back({std::move(path), type, std::move(find)});
    OnTargetChanged();
}

void Inspector::OnTargetChanged() {
    _debugMenuName = _pCurrentPath();
    if (!_debugMenuName.empty() && _pCurrentType()) _debugMenuName += " (" + _pCurrentType()->Name() + ")";
    RefreshButtons();
    RecalculateSizes();
}

void Inspector::RefreshButtons() {
    for (const ButtonPtr& button : std::exchange(_myButtons, {})) RemoveButton(button);
    // The first level was set from outside, so there is nothing to go back to.
    if (_levels.size() > 1) _myButtons.push_back(AddButton("<--", [this] { SetTargetPrevious(); }));

    const Value value = _pCurrentTarget();
    // With the value gone, only the way back remains.
    if (!value) return;
    const Level& level = _levels.back();
    if (Extensions::IsArrayOrList(value)) {
        AddElementButtons(level, Extensions::GetArrayOrListSize(value));
    } else if (level.type) {
        AddFieldButtons(level, *level.type);
    }

    if (const auto target = value.AsObject().As<ITarget>()) {
        const auto addButton = [this](ButtonPtr button) {
            AddButton(button);
            _myButtons.push_back(button);
        };
        target->OnRefreshButtons(addButton, this);
    }
}

void Inspector::AddElementButtons(const Level& level, int count) {
    const TypeInfo* elementType = level.type ? Extensions::GetArrayOrListElementType(*level.type) : nullptr;
    for (int i = 0; i < count; i++) {
        // Finds by index, so it shows whatever lies at that place now. The finder is copied,
        // because the level belongs to a vector that may grow.
        const auto element = [find = level.find, i] { return Extensions::GetArrayOrListElement(find(), i); };
        AddLevelButton(fmt::format("Element {}", i), {fmt::format("{}[{}]", level.path, i), elementType, element});
    }
}

// Goes by the declared type, not the value's actual one. The type's own fields come first, then
// those of its bases.
void Inspector::AddFieldButtons(const Level& level, const TypeInfo& type) {
    for (const FieldInfo& field : type.Described().fields) {
        const auto member = [find = level.find, &field] {
            const Value owner = find();
            // The holder may by now be empty or of another type, to which the field does not
            // belong.
            return owner && owner.GetType()->DerivesFrom(*field.owner) ? owner.Field(field) : Value();
        };
        AddLevelButton(field.name, {level.path + "." + field.name, field.type, member});
    }
    if (type.Base()) AddFieldButtons(level, *type.Base());
}

// Nothing is looked up until the button is pressed.
void Inspector::AddLevelButton(std::string text, Level level) {
    _myButtons.push_back(AddButton(std::move(text), [this, level] { Enter(level.path, level.type, level.find); }));
}
