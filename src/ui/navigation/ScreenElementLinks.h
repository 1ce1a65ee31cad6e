/// Beside a screen: offers its controls to the focus that the pad and the arrow keys move.
#pragma once

#include <memory>
#include <vector>

#include "core/collections/ReadOnlyListWrapper.h"
#include "core/navigation/DpadUI.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}
class FullScreenCollider;
class ScreenBase;

/// A control counts when its own object has a graphic. It can take the focus even while inactive.
class ScreenElementLinks : public engine::Component, public TavrinEngine::DpadUI::IScreen {
public:
    using DpadUI = TavrinEngine::DpadUI;
    using Widget = engine::Ref<engine::Graphic>;
    /// The old widget, then the new one.
    using DOnFocusElementChanged = engine::Event<Widget, Widget>;

    class Element : public engine::Object, public DpadUI::IElement {
    public:
        Element(engine::Ref<ScreenElementLinks> screen, Widget widget);

        DpadUI::ScreenRef _pScreen() const override { return _screen; }
        engine::Rect _pRect() const override { return _rect; }
        int _pDepth() const override;
        bool _pIsVisible() const override;
        void RefreshRect() override;

        Widget _widget;
        bool _pIsOrphan = false;

    private:
        engine::Ref<ScreenElementLinks> _screen;
        engine::Rect _rect;
    };

    static void Describe(engine::Type<ScreenElementLinks>& type);
    static Widget _pFocusElement();
    static DOnFocusElementChanged& _pOnFocusElementChanged();
    static void ChangeFocus(engine::Vector2 direction);
    static bool IsWidgetInteractive(Widget widget, const std::vector<engine::Ref<engine::SceneObject>>* ignored);
    static engine::Rect GetWidgetRect(Widget widget);
    /// Not faded away with its screen, as the garage fades when a ride begins.
    static bool IsSeen(const engine::Graphic& widget);

    void RefreshElements();
    /// Takes effect at the next show or change of layout.
    void IgnoreWidget(Widget widget);
    /// From the next change of content on, no other widget takes the focus.
    void OfferOnly(std::vector<Widget> widgets) { _offered = std::move(widgets); }
    /// False when the focus cannot go to that widget at present.
    bool TakeFocus(Widget widget);

    int _pElementCount() const override { return _elementsReadOnly.Count(); }
    DpadUI::ElementRef GetElement(int index) const override { return _elementsReadOnly[index].get(); }
    DpadUI::ElementRef _pInitialFocusElement() const override;
    int _pDepth() const override;
    bool _pIsBlocking() const override { return _isBlocking; }
    bool _pIsScrollingHorizontal() const override { return _isScrollingHorizontal; }
    bool _pIsScrollingVertical() const override { return _isScrollingVertical; }
    bool GetBlockingElementDepth(int& blockingElementDepth) const override;

private:
    using ElementPtr = std::shared_ptr<Element>;

    void OnWake() override;
    void FindFullScreenColliders();
    void Retire(const std::function<bool(const Element&)>& condition);
    void OnShowComplete();
    void OnLayoutChanged(bool hasContentChanged);

    engine::Ref<engine::SceneObject> _initialFocus;
    std::vector<engine::Ref<engine::SceneObject>> _ignoreWidgets;
    bool _isBlocking = false;
    bool _isScrollingHorizontal = false;
    bool _isScrollingVertical = false;
    std::optional<std::vector<Widget>> _offered;
    std::vector<ElementPtr> _elements;
    TavrinEngine::ReadOnlyListWrapper<ElementPtr> _elementsReadOnly{&_elements};
    /// Removed elements, kept until the focus has been told, so that their widgets still hear of losing it.
    std::vector<ElementPtr> _retiredElements;
    std::vector<engine::Ref<FullScreenCollider>> _fullScreenColliders;
    engine::Ref<ScreenBase> _screenBase;
};
