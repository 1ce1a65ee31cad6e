/// Keeps the debug menu's registered pages, its stack of open pages and their layout. Nothing opens the menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/pages/TavrinDebugMenu.h"
#include "engine/gui/immediate/ImmediateGui.h"
#include "engine/scene/Component.h"

/// What needs the rest of the game (the built-in pages, opening, blocking input) is in debug/menu/BuiltInMenus.cpp.
class TavrinDebugMenuManager : public engine::Component {
public:
    using Page = std::shared_ptr<TavrinDebugMenu>;

    static constexpr char LOG_TAG[] = "[TavrinDebugMenuManager] ";
    static constexpr char DEBUG_MENU_VERSION[] = "1.0";
    static constexpr float TEXT_AREA_PADDING = 5;
    static constexpr char DPADUI_BUTTON_NAME_DEFAULT[] = "Submit";
    static constexpr char DPADUI_BUTTON_NAME[] = "Submit";
    static constexpr char MONOSPACE_FONT_NAME[] = "Droid Sans Mono";

    static void Describe(engine::Type<TavrinDebugMenuManager>& type);
    static engine::Ref<TavrinDebugMenuManager> _pInstance();

    // The registries need no manager. Root pages are listed on the main hub, core pages on "CORE TECH".
    static void RegisterRootDebugMenu(Page newRootMenu);
    static void RegisterCoreDebugMenu(Page newCoreMenu);
    static void UnregisterRootDebugMenu(const std::string& menuName);
    static void UnregisterCoreDebugMenu(const std::string& menuName);
    static void UnregisterRootDebugMenu(Page menu);
    static void UnregisterCoreDebugMenu(Page menu);
    static bool HasRootDebugMenu(const std::string& menuName);
    static const std::vector<Page>& RootMenus();
    static const std::vector<Page>& CoreMenus();

    static void NavigateBack();
    // The ways of asking for the menu: F12, three fingers, or a remote held face down.
    static bool IsKeyboardLaunchHeld();
    static bool IsTouchLaunchHeld();
    static bool IsRemoteLaunchHeld();

    TavrinDebugMenuManager();
    ~TavrinDebugMenuManager() override;

    bool _pIsShowing() const { return !_navigationStack.empty(); }
    /// None while the menu is closed.
    Page TopPage() const { return _pIsShowing() ? _navigationStack.back() : nullptr; }
    /// Fills the hubs and opens the main one.
    void OnShow();
    void NavigateTo(Page newDebugMenu);
    /// Throws while the menu is closed.
    void NavigateToPrevious();
    void ExitAllMenus();
    void HideMenu(engine::Ref<TavrinDebugMenu> page, bool isNavigateBack);

    int _pButtonColumnCountDefault() const { return _buttonColoumns; }
    int _pButtonRowCountDefault() const { return _buttonRows; }
    float _pVirtualSizeScale() const;
    float _pScrollBarWidth() const;
    /// Within the button area. Without a page, in the default grid.
    engine::Rect GetButtonPosition(int position, engine::Ref<const TavrinDebugMenu> menu) const;
    void RecalculateMenuSizes();

    bool IsDpadUIButtonPressed(engine::Ref<TavrinDebugMenu::IDpadUIButton>) const { return false; }
    void OnRenderDpadUIButton(engine::Ref<TavrinDebugMenu::IDpadUIButton>, const engine::Rect&) {}
    void OnDpadUIButtonsChanged(engine::Ref<TavrinDebugMenu>) {}

    // For pages to read. Rectangles are pixels.
    engine::GuiStyle _titleTextStyle;
    engine::GuiStyle _infoTextStyle;
    engine::GuiStyle _buttonTextStyle;
    engine::GuiSkin _debugMenuSkin;
    engine::Rect _menuTitleArea;
    engine::Rect _menuInfoDisplayArea;
    engine::Rect _menuButtonArea;
    engine::Rect _infoTextDisplayArea;

private:
    static engine::Rect DecimaltoScreenRect(const engine::Rect& fractions);

    void OnWake() override;
    void OnStart() override;
    void Initialise();
    void CreateBuiltInMenus();
    void RequestInputBlocked(bool wantBlocked);
    void ShowAtDepth(Page page);
    float GetButtonWidth(int columns) const;
    float GetButtonHeight() const;

    float _virtualScreenHeight = 768;  // the height for which the sizes are given
    // Fractions of the screen.
    engine::Rect _titleArea;
    engine::Rect _infoDisplayArea;
    engine::Rect _buttonArea;
    int _buttonColoumns = 6;
    int _buttonRows = 4;
    float _holdTimeToShowMenu = 0;
    float _buttonSpacing = 5;
    float _scrollBarWidth = 20;

    engine::Ref<engine::Font> _monoSpaceFont;
    Page _mainMenu;
    Page _coreMenu;
    std::vector<Page> _navigationStack;
    std::unique_ptr<engine::Texture> _blackPixel;
    float _titleTextFontHeight = -1;
    float _infoTextFontHeight = -1;
    float _buttonTextFont = -1;
    float _lastScreenWidth = -1;
    float _lastScreenHeight = -1;
};
