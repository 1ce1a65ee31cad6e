/*
 * Holds the registered pages, the stack of open ones and the layout that all of them share. The
 * registry is global and works without a manager, while navigation and layout belong to the one
 * instance that OnWake records. NavigateTo pushes a page and NavigateToPrevious pops one, showing
 * the page below or releasing the input when none is left. Layout runs from the screen size to
 * areas, fonts and bar width, and then to the open pages, which measure themselves with those
 * values.
 */
#include "debug/pages/TavrinDebugMenuManager.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/text/Font.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

using Page = TavrinDebugMenuManager::Page;

struct MenuRegistry {
    Ref<TavrinDebugMenuManager> instance;
    // The lists share ownership, so a registered page lives at least until it is unregistered.
    std::vector<Page> _rootMenus;
    std::vector<Page> _coreMenus;
};

MenuRegistry& Menus() { return Global<MenuRegistry>(); }

// Compares pointers, so two different pages with the same name can both be registered.
void AddOnce(std::vector<Page>& pages, const Page& page) {
    if (!std::ranges::count(pages, page)) pages.push_back(page);
}

auto FindNamed(std::vector<Page>& pages, const std::string& name) {
    return std::ranges::find(pages, name, &TavrinDebugMenu::_debugMenuName);
}

// Removes only the first page with that name, and does nothing if there is none.
void RemoveNamed(std::vector<Page>& pages, const std::string& name) {
    if (const auto found = FindNamed(pages, name); found != pages.end()) pages.erase(found);
}

}  // namespace

TavrinDebugMenuManager::TavrinDebugMenuManager() = default;
TavrinDebugMenuManager::~TavrinDebugMenuManager() = default;

void TavrinDebugMenuManager::Describe(Type<TavrinDebugMenuManager>& type) {
    using Self = TavrinDebugMenuManager;
    type.Field("_virtualScreenHeight", &Self::_virtualScreenHeight)
        .Field("_titleArea", &Self::_titleArea)
        .Field("_infoDisplayArea", &Self::_infoDisplayArea)
        .Field("_buttonArea", &Self::_buttonArea)
        .Field("_buttonColoumns", &Self::_buttonColoumns)
        .Field("_buttonRows", &Self::_buttonRows)
        .Field("_holdTimeToShowMenu", &Self::_holdTimeToShowMenu)
        .Field("_buttonSpacing", &Self::_buttonSpacing)
        .Field("_scrollBarWidth", &Self::_scrollBarWidth)
        .Field("_titleTextStyle", &Self::_titleTextStyle)
        .Field("_infoTextStyle", &Self::_infoTextStyle)
        .Field("_buttonTextStyle", &Self::_buttonTextStyle)
        .Field("_debugMenuSkin", &Self::_debugMenuSkin);
}

Ref<TavrinDebugMenuManager> TavrinDebugMenuManager::_pInstance() { return Menus().instance; }
const std::vector<Page>& TavrinDebugMenuManager::RootMenus() { return Menus()._rootMenus; }
const std::vector<Page>& TavrinDebugMenuManager::CoreMenus() { return Menus()._coreMenus; }
void TavrinDebugMenuManager::RegisterRootDebugMenu(Page newRootMenu) { AddOnce(Menus()._rootMenus, newRootMenu); }
void TavrinDebugMenuManager::RegisterCoreDebugMenu(Page newCoreMenu) { AddOnce(Menus()._coreMenus, newCoreMenu); }
void TavrinDebugMenuManager::UnregisterRootDebugMenu(const std::string& menuName) {
    RemoveNamed(Menus()._rootMenus, menuName);
}
void TavrinDebugMenuManager::UnregisterCoreDebugMenu(const std::string& menuName) {
    RemoveNamed(Menus()._coreMenus, menuName);
}
void TavrinDebugMenuManager::UnregisterRootDebugMenu(Page menu) { std::erase(Menus()._rootMenus, menu); }
void TavrinDebugMenuManager::UnregisterCoreDebugMenu(Page menu) { std::erase(Menus()._coreMenus, menu); }

bool TavrinDebugMenuManager::HasRootDebugMenu(const std::string& menuName) {
    return FindNamed(Menus()._rootMenus, menuName) != Menus()._rootMenus.end();
}

bool TavrinDebugMenuManager::IsKeyboardLaunchHeld() { return Input::GetKey(Key::F12); }
// Exactly three: a fourth finger ends the gesture.
bool TavrinDebugMenuManager::IsTouchLaunchHeld() { return Input::TouchCount() == 3; }
bool TavrinDebugMenuManager::IsRemoteLaunchHeld() { return Input::IsGyroscopeEnabled() && Input::Gravity().z > 0.866f; }

void TavrinDebugMenuManager::OnWake() {
    // The first manager stays. A later one asks to be destroyed and returns before it can replace
    // the recorded instance.
    if (_pInstance()) {
        Log::Error(std::string(LOG_TAG) + "Singleton instance already exists", this);
        Destroy(this);
        return;
    }
    Menus().instance = this;
    Owner()->KeepAcrossScenes();
}

void TavrinDebugMenuManager::OnStart() {
    // Keeps a manager that OnWake turned away from creating the built-in pages a second time.
    if (_pInstance() == this) Initialise();
}

void TavrinDebugMenuManager::Initialise() {
    _infoTextStyle.font = _monoSpaceFont = Font::Monospace();
    CreateBuiltInMenus();
    _blackPixel = std::make_unique<Texture>(1, 1);
    _blackPixel->SetPixel(0, 0, Color::Black());
    // The unscaled sizes must be saved before RecalculateMenuSizes overwrites the styles. Scaling
    // from the styles would add up: at scale 2, a size of 20 would become 40 and then 80.
    _titleTextFontHeight = _titleTextStyle.fontSize;
    _infoTextFontHeight = _infoTextStyle.fontSize;
    _buttonTextFont = _buttonTextStyle.fontSize;
    RecalculateMenuSizes();
}

void TavrinDebugMenuManager::NavigateTo(Page newDebugMenu) {
    // Pushed before it is shown, because ShowAtDepth finds the depth by looking the page up in the
    // stack.
    _navigationStack.push_back(newDebugMenu);
    ShowAtDepth(newDebugMenu);
}

void TavrinDebugMenuManager::NavigateToPrevious() {
    // On an empty stack the index wraps around to the largest value, and `at` throws. The copied
    // pointer keeps the page alive while it is hidden and popped.
    const Page top = _navigationStack.at(_navigationStack.size() - 1);
    top->Hide();
    // Asked again because a handler run by Hide may itself have closed the menu.
    if (_pIsShowing()) _navigationStack.pop_back();
    // With a hub and one page open, the first call shows the hub again at depth 0 and the second
    // releases the input.
    _pIsShowing() ? ShowAtDepth(_navigationStack.back()) : RequestInputBlocked(false);
}

void TavrinDebugMenuManager::NavigateBack() {
    // Does nothing when there is no manager or no open page, so it can serve as a button's action
    // at any time.
    if (const auto manager = _pInstance(); manager && manager->_pIsShowing()) manager->NavigateToPrevious();
}

// Goes back one page at a time, so each page gets its Hide and the last step releases the input.
// Pages further down are shown briefly on the way.
void TavrinDebugMenuManager::ExitAllMenus() {
    while (_pIsShowing()) NavigateToPrevious();
}

void TavrinDebugMenuManager::HideMenu(Ref<TavrinDebugMenu> page, bool isNavigateBack) {
    if (isNavigateBack) page->Hide();
}

void TavrinDebugMenuManager::ShowAtDepth(Page page) {
    page->Show(static_cast<int>(std::ranges::find(_navigationStack, page) - _navigationStack.begin()));
}

float TavrinDebugMenuManager::_pVirtualSizeScale() const { return Screen::Height() / _virtualScreenHeight; }
// On a screen 1080 high the scale is 1080 / 768 = 1.40625, so a width of 20 gives 28.125 and is
// cut to 28.
float TavrinDebugMenuManager::_pScrollBarWidth() const { return std::floor(_pVirtualSizeScale() * _scrollBarWidth); }

float TavrinDebugMenuManager::GetButtonWidth(int columns) const {
    // There is a gap on both sides of every column, one more than there are columns: 635 pixels, 6
    // columns and a spacing of 5 give (635 - 35) / 6 = 100.
    return (_menuButtonArea.width - _buttonSpacing * (columns + 1)) / columns;
}

float TavrinDebugMenuManager::GetButtonHeight() const {
    return (_menuButtonArea.height - _buttonSpacing * (_buttonRows + 1)) / _buttonRows;
}

Rect TavrinDebugMenuManager::GetButtonPosition(int position, Ref<const TavrinDebugMenu> menu) const {
    // At least one column, so that the divisions below cannot be by zero.
    const int columns = std::max(1, menu ? menu->_pColumnCount() : _buttonColoumns);
    const float width = GetButtonWidth(columns), height = GetButtonHeight();
    // Position 8 in 6 columns is column 2, row 1. With cells of 100 by 50 and a spacing of 5 it
    // starts at x = 215, y = 60.
    const int column = position % columns, row = position / columns;
    return {_buttonSpacing + (width + _buttonSpacing) * column, _buttonSpacing + (height + _buttonSpacing) * row, width,
            height};
}

Rect TavrinDebugMenuManager::DecimaltoScreenRect(const Rect& fractions) {
    const Vector2 size = Screen::Size();
    return {fractions.x * size.x, fractions.y * size.y, fractions.width * size.x, fractions.height * size.y};
}

void TavrinDebugMenuManager::RecalculateMenuSizes() {
    _menuTitleArea = DecimaltoScreenRect(_titleArea);
    _menuInfoDisplayArea = DecimaltoScreenRect(_infoDisplayArea);
    _menuButtonArea = DecimaltoScreenRect(_buttonArea);
    const Vector2 padding = Vector2::One() * TEXT_AREA_PADDING;
    // The padding comes off every side, so the text area is 10 pixels narrower and lower than the
    // info area.
    _infoTextDisplayArea = Rect::FromMinMax(_menuInfoDisplayArea.Min() + padding, _menuInfoDisplayArea.Max() - padding);

    // Initialise must have saved the unscaled sizes by now; until then they are -1.
    _titleTextStyle.fontSize = FloorToInt(_pVirtualSizeScale() * _titleTextFontHeight);
    _infoTextStyle.fontSize = FloorToInt(_pVirtualSizeScale() * _infoTextFontHeight);
    _buttonTextStyle.fontSize = FloorToInt(_pVirtualSizeScale() * _buttonTextFont);
    _debugMenuSkin.scrollBarSize = _debugMenuSkin.sliderSize = _pScrollBarWidth();

    // Comes after the areas, fonts and bar width, which the pages measure with. The copy allows
    // for a text function that changes the stack. Closed pages are measured when they are shown.
    for (const Page& page : std::vector(_navigationStack)) page->RecalculateSizes();
    _lastScreenWidth = Screen::Width();
    _lastScreenHeight = Screen::Height();
}
