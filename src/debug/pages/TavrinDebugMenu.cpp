#include "debug/pages/TavrinDebugMenu.h"

TavrinDebugMenu::TavrinDebugMenu(std::string menuName, bool continuouslyRefreshInfoText)
    : _debugMenuName(std::move(menuName)), _continuouslyRefreshInfoText(continuouslyRefreshInfoText) {
    AddButton(std::make_unique<TavrinDebugMenuButton>(this, "...", nullptr));
}

void TavrinDebugMenu::AddButton(std::unique_ptr<TavrinDebugMenuButton> button) {
    _debugMenuButtons.push_back(std::move(button));
}

void TavrinDebugMenu::AddInfoTextFunction(std::function<std::string()> getText, bool addRefreshButton) {
    _refreshTextAreaFunction = std::move(getText);
    if (addRefreshButton)
        AddButton(std::make_unique<TavrinDebugMenuButton>(this, "Refresh Info", [this] { RefreshText(); }));
}

void TavrinDebugMenu::RefreshText() {
    if (_refreshTextAreaFunction) _debugText = _refreshTextAreaFunction();
}
