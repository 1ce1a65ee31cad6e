/*
 * Shows one scene object at a time as a list of buttons: its state, the way up, its children and
 * its components. Without a current object it lists the scene's roots instead. Choosing an object
 * changes the current one and rebuilds the buttons in place, whereas choosing a component opens
 * the inspector page.
 */
#include "debug/menu/TavrinDebugMenu_SceneHierarchy.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"

using namespace engine;
using Hierarchy = TavrinDebugMenu_SceneHierarchy;

namespace {

// Held as a global, so all hierarchy pages share one list, which is read anew whenever one of them
// is about to show.
struct HierarchyRoots {
    std::vector<Ref<SceneObject>> _rootObjects;
};

}  // namespace

Hierarchy::TavrinDebugMenu_SceneHierarchy(std::string menuName, Ref<SceneObject> rootObj)
    : TavrinDebugMenu(menuName),
      _menuName(menuName),
      _rootObj(rootObj),
      _currObj(rootObj),
      _componentMenu(std::make_shared<TavrinDebugMenu_SystemObject>("COMPONENT")) {}

void Hierarchy::OnPreShow() {
    auto& roots = Global<HierarchyRoots>()._rootObjects;
    roots = SceneRoots();
    // Ignores case, so "camera" comes before "Door". Roots with equal names keep the scene's
    // order.
    std::ranges::stable_sort(roots, {}, [](Ref<SceneObject> root) { return ToUpper(root->Name()); });
    RefreshButtons();
}

void Hierarchy::SetCurrentObject(Ref<SceneObject> object) {
    // By id, so that "^" also leads away from an object that has vanished.
    if (object.Id() == _currObj.Id()) return;
    _currObj = object;
    OnCurrentObjectChanged();
}

void Hierarchy::OnCurrentObjectChanged() {
    _debugMenuName = _currObj ? _menuName + ": " + Extensions::GetFullName(_currObj) : _menuName;
    RefreshButtons();
    RecalculateSizes();
}

void Hierarchy::ViewComponent(Ref<Component> component) {
    if (!component || !_currObj) return;
    // Makes the component the inspector's first level. It also lets the same path be opened again,
    // which SetTarget would otherwise ignore.
    _componentMenu->Reset();
    _componentMenu->SetTarget(Extensions::GetFullName(_currObj) + "/" + component->ClassName(),
                              component->Class() ? component->Class() : &TypeOf<Component>(), Value::Of(component));
    TavrinDebugMenuManager::_pInstance()->NavigateTo(_componentMenu);
}

void Hierarchy::RefreshButtons() {
    // Removes only the buttons this page added itself.
    for (const ButtonPtr& button : std::exchange(_myButtons, {})) RemoveButton(button);
    _currObj ? AddButtonsOfCurrentObject() : AddObjectButtons(Global<HierarchyRoots>()._rootObjects);
}

void Hierarchy::AddButtonsOfCurrentObject() {
    const auto stateText = [this] { return _currObj && _currObj->IsActive() ? BUTTON_LABEL_ON : BUTTON_LABEL_OFF; };
    const auto flipState = [this] {
        // The object may vanish while its button is still on show, so it is checked at each press.
        if (_currObj) _currObj->SetActive(!_currObj->IsActive());
    };
    _myButtons.push_back(AddButton(stateText, flipState));
    _myButtons.push_back(AddButton(PARENT_BUTTON_LABEL, [this] { GoUp(); }));
    AddObjectButtons(_currObj->Children());
    for (const Ref<Component> component : _currObj->GetComponents<Component>()) {
        _myButtons.push_back(AddButton("# " + component->ClassName(), [this, component] { ViewComponent(component); }));
    }
}

void Hierarchy::AddObjectButtons(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject> object : objects) {
        // A root may have gone since the list was read.
        if (object) _myButtons.push_back(AddButton(object->Name(), [this, object] { SetCurrentObject(object); }));
    }
}

// At the page's own root, "^" leaves the page. Elsewhere it goes to the parent, and from a
// top-level or vanished object to the list of roots.
void Hierarchy::GoUp() {
    if (_rootObj && _currObj == _rootObj) return TavrinDebugMenuManager::NavigateBack();
    SetCurrentObject(_currObj ? _currObj->Parent() : nullptr);
}
