/// A page of the debug menu: an info text and a list of buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class TavrinDebugMenu;

class TavrinDebugMenuButton : public engine::Object {
public:
    TavrinDebugMenuButton(engine::Ref<TavrinDebugMenu> parentMenu, std::string text, std::function<void()> onPress)
        : _parentMenu(parentMenu), _buttonText(std::move(text)), _onPress(std::move(onPress)) {}

    engine::Ref<TavrinDebugMenu> _parentMenu;
    std::string _buttonText;
    std::function<void()> _onPress;
};

class TavrinDebugMenu : public engine::Object {
public:
    using Buttons = std::vector<std::unique_ptr<TavrinDebugMenuButton>>;

    explicit TavrinDebugMenu(std::string menuName, bool continuouslyRefreshInfoText = false);

    void AddButton(std::unique_ptr<TavrinDebugMenuButton> button);
    void AddInfoTextFunction(std::function<std::string()> getText, bool addRefreshButton);
    virtual void RefreshText();

    /// The first is the back button.
    const Buttons& _pButtons() const { return _debugMenuButtons; }
    const std::string& _pInfoText() const { return _debugText; }
    bool _pContinuouslyRefreshInfoText() const { return _continuouslyRefreshInfoText; }

    std::string _debugMenuName;

private:
    Buttons _debugMenuButtons;
    std::function<std::string()> _refreshTextAreaFunction;
    std::string _debugText;
    bool _continuouslyRefreshInfoText = false;
};
