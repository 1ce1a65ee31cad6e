/// The debug page that walks the scene's objects and opens the inspector on their components.
#pragma once

#include "debug/menu/TavrinDebugMenu_SystemObject.h"
#include "engine/scene/Component.h"

class TavrinDebugMenu_SceneHierarchy : public TavrinDebugMenu {
public:
    static constexpr char LOG_TAG[] = "[TavrinDebugMenu_SceneHierarchy] ";
    static constexpr char PARENT_BUTTON_LABEL[] = "^";
    static constexpr char BUTTON_LABEL_ON[] = "[ON]";
    static constexpr char BUTTON_LABEL_OFF[] = "[OFF]";

    /// Without a root it shows the whole scene.
    TavrinDebugMenu_SceneHierarchy(std::string menuName, engine::Ref<engine::SceneObject> rootObj);

    void SetCurrentObject(engine::Ref<engine::SceneObject> object);
    void OnCurrentObjectChanged();
    void ViewComponent(engine::Ref<engine::Component> component);

protected:
    void OnPreShow() override;

private:
    void RefreshButtons();
    void AddButtonsOfCurrentObject();
    void AddObjectButtons(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    void GoUp();

    std::string _menuName;  // the title without the path
    engine::Ref<engine::SceneObject> _rootObj;
    engine::Ref<engine::SceneObject> _currObj;
    std::vector<ButtonPtr> _myButtons;
    std::shared_ptr<TavrinDebugMenu_SystemObject> _componentMenu;
};
