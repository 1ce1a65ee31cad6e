/// A page of the debug menu: a title, a grid of buttons and an info text.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/SimpleIntegerIdGenerator.h"
#include "core/navigation/DpadUI.h"

namespace engine {
// A declaration is enough here, as this header only takes the style by reference.
struct GuiStyle;
}
class TavrinDebugMenuButton;

/// Pages and buttons are shared, because a press may rebuild or close the page that is being drawn.
///
///     const auto page = std::make_shared<TavrinDebugMenu>("AUDIO", false);
///     page->AddButton("Mute", [] { ... });
///     TavrinDebugMenuManager::RegisterRootDebugMenu(page);
class TavrinDebugMenu : public engine::Object, public TavrinEngine::DpadUI::IScreen {
public:
    using DpadUI = TavrinEngine::DpadUI;
    using ButtonPtr = std::shared_ptr<TavrinDebugMenuButton>;
    using TextFunction = std::function<std::string()>;
    using DDrawInfoAreaGUI = std::function<void(const engine::Rect& area, const engine::GuiStyle& style)>;

    // What the pad code sees of a button. Implementers supply the page, the id and the rectangle;
    // the page also serves as the element's screen.
    class IDpadUIButton : public DpadUI::IElement {
    public:
        virtual engine::Ref<TavrinDebugMenu> _pMenu() const = 0;
        virtual std::string _pButtonId() const = 0;
        virtual void SetRect(const engine::Rect& rect) = 0;

        DpadUI::ScreenRef _pScreen() const override { return _pMenu(); }
        int _pDepth() const override { return 0; }
        bool _pIsVisible() const override { return true; }
    };

    static constexpr char NEW_LINE[] = "\n\r";
    static constexpr char TAB[] = "\t";
    static constexpr char DOUBLE_TAB[] = "\t\t";

    explicit TavrinDebugMenu(std::string menuName, bool continuouslyRefreshInfoText = false);
    // Buttons refer to their page by address, and the back button's text function captures it, so
    // a copy's buttons would still act on the first page.
    TavrinDebugMenu(const TavrinDebugMenu&) = delete;

    // Ignores a button that is already on the page. It must not be null, because Show calls every
    // button.
    void AddButton(ButtonPtr newButton);
    // These make the button too.
    ButtonPtr AddButton(std::string text, std::function<void()> onPress);
    // The function runs when the button is shown and after a press, not on each draw.
    ButtonPtr AddButton(TextFunction getText, std::function<void()> onPress);
    // The label is the other page's name as it is now. The button shares ownership of that page,
    // so two pages with page buttons to each other would keep each other alive.
    ButtonPtr AddPageButton(std::shared_ptr<TavrinDebugMenu> navigateToOnPress);
    // Does nothing if the button is not on this page.
    void RemoveButton(ButtonPtr button);
    /// Leaves a fresh back button.
    void RemoveAllButtons();
    // Matches by address and gives the first such button, or null if there is none.
    ButtonPtr FindButtonByNavigateTo(engine::Ref<TavrinDebugMenu> navigateToMenu) const;
    /// The first is the back button.
    const std::vector<ButtonPtr>& _pButtons() const { return _debugMenuButtons; }
    // Puts the page's name in front: ids on a page named "AUDIO" begin with "AUDIO_Button_". A
    // button takes its id when it is made, so renaming the page later leaves it unchanged.
    std::string GenerateButtonId();

    // Replaces the earlier function without running the new one; its text appears at the next
    // RefreshText. Each call that asks for a refresh button adds another.
    void AddInfoTextFunction(TextFunction textAreaFunction, bool addTextRefreshButton);
    // The callback is used only on a page that has had no info text.
    void AddInfoAreaFunction(DDrawInfoAreaGUI drawInfoAreaGUI) { _drawInfoAreaGUI = std::move(drawInfoAreaGUI); }
    /// What the info text function gives now.
    std::optional<std::string> _pInfoText() const;
    /// Shows that text until the function's next refresh.
    void _pInfoText(std::string text);
    // Returns the stored text, while `_pInfoText()` runs the function again.
    const std::string& ShownText() const { return _debugText; }

    bool _pIsSingleColumn() const { return _isSingleColumn; }
    // Does not lay the buttons out again, so set it before Show or call RecalculateSizes
    // afterwards.
    void _pIsSingleColumn(bool isSingleColumn) { _isSingleColumn = isSingleColumn; }
    bool _pContinuouslyRefreshInfoText() const { return _continuouslyRefreshInfoText; }
    void _pContinuouslyRefreshInfoText(bool isContinuous) { _continuouslyRefreshInfoText = isContinuous; }
    const std::string& _pOverrideBackButtonText() const { return _overrideBackButtonText; }
    // An empty text brings back the default label.
    void _pOverrideBackButtonText(std::string text) { _overrideBackButtonText = std::move(text); }
    std::string _pBackButtonText() const { return _overrideBackButtonText.empty() ? "..." : _overrideBackButtonText; }
    bool _pIsShowing() const { return _isShowing; }
    // These two, and drawing, need a manager.
    int _pColumnCount() const;
    // Sets how far the grid is filled with blanks, not how many buttons fit; further rows are
    // reached by scrolling.
    int _pRowCount() const;

    // The depth is the page's index in the manager's navigation stack, 0 for the page at the
    // bottom. Handlers of `_onShown` run last, when the layout is ready.
    void Show(int menuDepth);
    void Hide();
    /// Call it from OnGui.
    virtual void DrawPage();
    // Also moves both scroll positions back to the start.
    virtual void RecalculateSizes();
    // An override should call this version, which fills `_debugText` and sets the flag that lets
    // it be drawn.
    virtual void RefreshText();

    void OnRenderDpadUIButton(engine::Ref<IDpadUIButton>, const engine::Rect&) {}
    void OnRemoveDpadUIButton(engine::Ref<IDpadUIButton>) {}

    // The page offers the pad no elements: the count is 0, and there is none to get or to focus
    // first.
    int _pElementCount() const override { return 0; }
    DpadUI::ElementRef GetElement(int) const override { return nullptr; }
    DpadUI::ElementRef _pInitialFocusElement() const override { return nullptr; }
    int _pDepth() const override { return _menuDepth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return true; }
    bool GetBlockingElementDepth(int& blockingElementDepth) const override;

    // Serves as the title, the label of page buttons, the start of button ids and the key for
    // finding a registered page by name.
    std::string _debugMenuName;
    engine::Event<engine::Ref<TavrinDebugMenu>> _onShown;
    engine::Event<engine::Ref<TavrinDebugMenu>> _onHidden;

protected:
    virtual void OnPreShow() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void DrawButtons();
    virtual void DrawInfoText();

    // The order is the order of the cells, filled row by row.
    std::vector<ButtonPtr> _debugMenuButtons;
    std::string _debugText;
    // Tells an empty text from none at all; RefreshText sets it and does not clear it.
    bool _hasTextDefined = false;
    engine::Vector2 _infoScrollPosition;
    engine::Vector2 _buttonScrollPosition;
    engine::Rect _textContentRect;
    engine::Rect _buttonRect;

private:
    void AddBackButton();
    void RecalculateButtonRect();

    // The constructor's body already takes an id for the back button, so this must be a member
    // that is initialised by then.
    TavrinEngine::SimpleIntegerIdGenerator _buttonIdGenerator;
    TextFunction _refreshTextAreaFunction;
    DDrawInfoAreaGUI _drawInfoAreaGUI;
    bool _isShowing = false;
    bool _isSingleColumn = false;
    bool _continuouslyRefreshInfoText = false;
    std::string _overrideBackButtonText;
    // -1 while the page is hidden.
    int _menuDepth = -1;
};

/// Making one does not add it to its page.
class TavrinDebugMenuButton : public engine::Object, public TavrinDebugMenu::IDpadUIButton {
public:
    /// A part of a button that the pad can reach by itself.
    class DpadUINestedButton : public engine::Object, public TavrinDebugMenu::IDpadUIButton {
    public:
        // Copies the page and the id, so it does not refer to the parent afterwards. Under
        // "AUDIO_Button_2", a nested id "Up" gives "AUDIO_Button_2_Up".
        DpadUINestedButton(const TavrinDebugMenuButton& parent, const std::string& nestedId)
            : _menu(parent._pMenu()), _id(parent._pButtonId() + "_" + nestedId) {}

        engine::Ref<TavrinDebugMenu> _pMenu() const override { return _menu; }
        std::string _pButtonId() const override { return _id; }
        void SetRect(const engine::Rect& rect) override { _rect = rect; }
        engine::Rect _pRect() const override { return _rect; }

    private:
        engine::Ref<TavrinDebugMenu> _menu;
        std::string _id;
        engine::Rect _rect;
    };

    // The page must exist, because the constructor asks it for an id.
    TavrinDebugMenuButton(engine::Ref<TavrinDebugMenu> page, std::string buttonText, std::function<void()> onPress);
    TavrinDebugMenuButton(engine::Ref<TavrinDebugMenu> page, TavrinDebugMenu::TextFunction getButtonText,
                          std::function<void()> onPress);
    TavrinDebugMenuButton(engine::Ref<TavrinDebugMenu> page, std::shared_ptr<TavrinDebugMenu> navigateToOnPress);

    engine::Ref<TavrinDebugMenu> _pMenu() const override { return _parentMenu; }
    std::string _pButtonId() const override { return _buttonId; }
    void SetRect(const engine::Rect& rect) override { _buttonRect = rect; }
    engine::Rect _pRect() const override { return _buttonRect; }
    std::string ToString() const override;

    // An override should still refresh the text, or a label given by a function stays empty until
    // a press.
    virtual void OnShow() { RefreshButtonText(); }
    virtual void DrawButtonCell(int buttonIndex);
    void RefreshButtonText();
    /// Runs the action, or else opens the page.
    void Press();

    std::string _buttonText;
    TavrinDebugMenu::TextFunction _getButtonText;
    std::function<void()> _onPress;
    // Used only when `_onPress` is empty.
    std::shared_ptr<TavrinDebugMenu> _navigateToOnPress;

protected:
    // Does not own the page, which owns its buttons; it turns false when the page is destroyed.
    engine::Ref<TavrinDebugMenu> _parentMenu;

private:
    std::string _buttonId;
    engine::Rect _buttonRect;
};
