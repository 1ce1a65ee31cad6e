/*
 * Builds, measures and draws a debug page and its buttons. Show prepares the layout and the texts,
 * and DrawPage then draws from those stored results. Pages and buttons refer to each other: the
 * page owns its buttons through shared pointers, while a button holds only a Ref to its page. A
 * press can run any action, even one that destroys the page, so the drawing code works on copies
 * and tests its Ref before it touches a member again.
 */
#include "debug/pages/TavrinDebugMenu.h"

#include "core/math/GeometryExtensions.h"
#include "debug/pages/TavrinDebugMenuManager.h"

using namespace engine;

namespace {

using Manager = TavrinDebugMenuManager;

// Leaves room for the vertical bar and a gap of 5: with a 20 pixel bar, 400 becomes 375. It needs
// a manager, which both callers check first.
Rect BesideScrollBar(Rect rect) {
    rect.width -= Manager::_pInstance()->_pScrollBarWidth() + 5;
    return rect;
}

}  // namespace

TavrinDebugMenu::TavrinDebugMenu(std::string menuName, bool continuouslyRefreshInfoText)
    : _debugMenuName(std::move(menuName)), _continuouslyRefreshInfoText(continuouslyRefreshInfoText) {
    AddBackButton();
}

void TavrinDebugMenu::AddBackButton() {
    // The text is a function, so an override set after construction still reaches the label when
    // the button next refreshes.
    AddButton([this] { return _pBackButtonText(); }, Manager::NavigateBack);
}

void TavrinDebugMenu::AddButton(ButtonPtr newButton) {
    // Buttons are compared by pointer, so two buttons with the same text can both be added.
    if (std::ranges::count(_debugMenuButtons, newButton)) return;
    _debugMenuButtons.push_back(newButton);
    RecalculateButtonRect();
    // Show has already passed for a visible page, so without this a button with a text function
    // would stay blank.
    if (_isShowing) newButton->OnShow();
}

TavrinDebugMenu::ButtonPtr TavrinDebugMenu::AddButton(std::string text, std::function<void()> onPress) {
    const auto button = std::make_shared<TavrinDebugMenuButton>(this, std::move(text), std::move(onPress));
    AddButton(button);
    return button;
}

TavrinDebugMenu::ButtonPtr TavrinDebugMenu::AddButton(TextFunction getText, std::function<void()> onPress) {
    const auto button = std::make_shared<TavrinDebugMenuButton>(this, std::move(getText), std::move(onPress));
    AddButton(button);
    return button;
}

TavrinDebugMenu::ButtonPtr TavrinDebugMenu::AddPageButton(std::shared_ptr<TavrinDebugMenu> navigateToOnPress) {
    const auto button = std::make_shared<TavrinDebugMenuButton>(this, std::move(navigateToOnPress));
    AddButton(button);
    return button;
}

void TavrinDebugMenu::RemoveButton(ButtonPtr button) {
    if (std::erase(_debugMenuButtons, button)) RecalculateButtonRect();
}

void TavrinDebugMenu::RemoveAllButtons() {
    _debugMenuButtons.clear();
    AddBackButton();
}

TavrinDebugMenu::ButtonPtr TavrinDebugMenu::FindButtonByNavigateTo(Ref<TavrinDebugMenu> navigateToMenu) const {
    for (const ButtonPtr& button : _debugMenuButtons) {
        if (button->_navigateToOnPress.get() == navigateToMenu.Get()) return button;
    }
    return nullptr;
}

std::string TavrinDebugMenu::GenerateButtonId() {
    return fmt::format("{}_Button_{}", _debugMenuName, _buttonIdGenerator._pNew());
}

void TavrinDebugMenu::AddInfoTextFunction(TextFunction textAreaFunction, bool addTextRefreshButton) {
    _refreshTextAreaFunction = std::move(textAreaFunction);
    // RefreshText is virtual, so this button also refreshes whatever a derived page adds to it.
    if (addTextRefreshButton) AddButton("Refresh Info", [this] { RefreshText(); });
}

std::optional<std::string> TavrinDebugMenu::_pInfoText() const {
    return _refreshTextAreaFunction ? std::optional(_refreshTextAreaFunction()) : std::nullopt;
}

void TavrinDebugMenu::_pInfoText(std::string text) {
    // For one refresh a function that returns the given text stands in for the page's own, so
    // text, flag and measured size are set in the usual way. If the page had no function, an empty
    // one is put back and the text stays.
    TextFunction own = std::exchange(_refreshTextAreaFunction, [text] { return text; });
    RefreshText();
    _refreshTextAreaFunction = std::move(own);
}

int TavrinDebugMenu::_pColumnCount() const {
    return _isSingleColumn ? 1 : Manager::_pInstance()->_pButtonColumnCountDefault();
}

int TavrinDebugMenu::_pRowCount() const { return Manager::_pInstance()->_pButtonRowCountDefault(); }

bool TavrinDebugMenu::GetBlockingElementDepth(int& blockingElementDepth) const {
    blockingElementDepth = -1;
    return false;
}

void TavrinDebugMenu::Show(int menuDepth) {
    // Runs before the sizes are worked out, so a derived page can set up the areas that
    // RefreshText measures against.
    OnPreShow();
    _isShowing = true;
    RecalculateSizes();
    // Iterates over a copy because a button's text function may add or remove buttons. Those added
    // meanwhile are refreshed by AddButton, as `_isShowing` is already true.
    for (const ButtonPtr& button : std::vector(_debugMenuButtons)) button->OnShow();
    _menuDepth = menuDepth;
    OnShown();
    _onShown(this);
}

void TavrinDebugMenu::Hide() {
    _isShowing = false;
    _menuDepth = -1;
    OnHidden();
    _onHidden(this);
}

void TavrinDebugMenu::RecalculateSizes() {
    _infoScrollPosition = _buttonScrollPosition = {};
    RefreshText();
    RecalculateButtonRect();
}

void TavrinDebugMenu::RecalculateButtonRect() {
    const Ref<Manager> manager = Manager::_pInstance();
    // A page can be built before there is a manager. The rectangle then waits for the next call,
    // at the latest the one made by Show.
    if (!manager) return;
    // Starts from cell 0, so the rectangle covers at least one cell even with no buttons. With 8
    // buttons in 6 columns it grows to cover two rows.
    Rect cells = manager->GetButtonPosition(0, this);
    for (int i = 1; i < std::ssize(_debugMenuButtons); i++) {
        cells = Extensions::Combine(cells, manager->GetButtonPosition(i, this));
    }
    _buttonRect = BesideScrollBar(cells);
}

void TavrinDebugMenu::RefreshText() {
    if (_refreshTextAreaFunction) {
        _debugText = _refreshTextAreaFunction();
        _hasTextDefined = true;
    }
    const Ref<Manager> manager = Manager::_pInstance();
    // The text is up to date even without a manager; only its measuring is skipped.
    if (!manager) return;
    _textContentRect = BesideScrollBar(manager->_infoTextDisplayArea);
    if (_hasTextDefined) {
        const Vector2 size = manager->_infoTextStyle.CalcSize(_debugText);
        // The measured size replaces the display area's, so long lines and many lines make the
        // content larger than the area and it can scroll.
        _textContentRect.width = size.x + 1;
        _textContentRect.height = size.y;
    }
}

void TavrinDebugMenu::DrawPage() {
    const Ref<Manager> manager = Manager::_pInstance();
    const Ref<TavrinDebugMenu> self = this;
    Gui::Current().skin = manager->_debugMenuSkin;
    Gui::Label(manager->_menuTitleArea, _debugMenuName, manager->_titleTextStyle);
    DrawButtons();
    if (!self) return;  // a press closed the page, and nothing else held it
    DrawInfoText();
    // Comes after drawing, so the new text is first seen in the next draw.
    if (_continuouslyRefreshInfoText) RefreshText();
}

void TavrinDebugMenu::DrawButtons() {
    const Ref<Manager> manager = Manager::_pInstance();
    const Ref<TavrinDebugMenu> self = this;
    const Gui::State before = Gui::Current();
    // The copy keeps each button alive through its own press and the loop valid when the action
    // changes the page's list.
    const std::vector<ButtonPtr> buttons = _debugMenuButtons;
    _buttonScrollPosition = Gui::BeginScrollView(manager->_menuButtonArea, _buttonScrollPosition, _buttonRect);

    int cell = 0;
    Gui::Current().enabled = true;
    // `self` is tested before each cell, since the press in the cell before may have destroyed the
    // page.
    for (; self && cell < std::ssize(buttons); cell++) buttons[cell]->DrawButtonCell(cell);

    Gui::Current().enabled = false;
    Gui::Current().color.a *= 0.5f;
    // Fills the rest of the grid with dimmed, disabled blanks. With 8 buttons in a 6 by 4 grid
    // these are cells 8 to 23; with 24 or more buttons there are none.
    for (; self && cell < _pColumnCount() * _pRowCount(); cell++)
        Gui::Button(manager->GetButtonPosition(cell, this), "");

    // From here on no member is used, so the state is restored and the scroll view closed even if
    // the page is gone.
    Gui::Current() = before;
    Gui::EndScrollView();
}

void TavrinDebugMenu::DrawInfoText() {
    const Ref<Manager> manager = Manager::_pInstance();
    Gui::BeginArea(manager->_infoTextDisplayArea);
    _infoScrollPosition = Gui::BeginLayoutScrollView(_infoScrollPosition);
    // Text takes precedence: the drawing callback runs only while no text has been defined.
    if (_hasTextDefined) {
        Gui::LayoutLabel(_debugText, manager->_infoTextStyle, _textContentRect.Size());
    } else if (_drawInfoAreaGUI) {
        _drawInfoAreaGUI(_textContentRect, manager->_infoTextStyle);
    }
    Gui::EndScrollView();
    Gui::EndArea();
}

TavrinDebugMenuButton::TavrinDebugMenuButton(Ref<TavrinDebugMenu> page, std::string buttonText,
                                             std::function<void()> onPress)
    : _buttonText(std::move(buttonText)),
      _onPress(std::move(onPress)),
      _parentMenu(page),
      _buttonId(page->GenerateButtonId()) {}

TavrinDebugMenuButton::TavrinDebugMenuButton(Ref<TavrinDebugMenu> page, TavrinDebugMenu::TextFunction getButtonText,
                                             std::function<void()> onPress)
    : TavrinDebugMenuButton(page, std::string(), std::move(onPress)) {
    // The label starts empty and is filled by the first RefreshButtonText, normally from OnShow.
    _getButtonText = std::move(getButtonText);
}

TavrinDebugMenuButton::TavrinDebugMenuButton(Ref<TavrinDebugMenu> page,
                                             std::shared_ptr<TavrinDebugMenu> navigateToOnPress)
    : TavrinDebugMenuButton(page, navigateToOnPress->_debugMenuName, nullptr) {
    _navigateToOnPress = std::move(navigateToOnPress);
}

std::string TavrinDebugMenuButton::ToString() const { return fmt::format("{0} [{1}]", _buttonId, ClassName()); }

void TavrinDebugMenuButton::RefreshButtonText() {
    if (_getButtonText) _buttonText = _getButtonText();
}

void TavrinDebugMenuButton::Press() {
    const Ref<TavrinDebugMenuButton> self = this;
    // Runs a copy, because the action may destroy this button and with it `_onPress`.
    if (const std::function<void()> action = _onPress) {
        action();
    } else if (_navigateToOnPress) {
        Manager::_pInstance()->NavigateTo(_navigateToOnPress);
    }
    // The text function may read the page, as the back button's does, so both button and page must
    // still exist.
    if (self && _parentMenu) RefreshButtonText();
}

void TavrinDebugMenuButton::DrawButtonCell(int buttonIndex) {
    const Ref<Manager> manager = Manager::_pInstance();
    const Rect cell = manager->GetButtonPosition(buttonIndex, _parentMenu);
    if (Gui::Button(cell, "")) Press();
    // Drawn after the press, so a changed label shows in the same draw. The caller must keep the
    // button alive until then.
    Gui::Label(cell, _buttonText, manager->_buttonTextStyle);
}
