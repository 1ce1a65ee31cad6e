/// Moves one focus, by direction, between the elements of the screens that are up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace TavrinEngine {

/// Screens and elements also derive from engine::Object. Rectangles are screen pixels, y up.
class DpadUI {
public:
    class IElement;
    using ElementRef = engine::Ref<IElement>;

    class IScreen {
    public:
        virtual ~IScreen() = default;
        virtual int _pElementCount() const = 0;
        virtual ElementRef GetElement(int index) const = 0;
        virtual ElementRef _pInitialFocusElement() const = 0;
        /// Larger is in front.
        virtual int _pDepth() const = 0;
        /// Nothing behind it can take the focus.
        virtual bool _pIsBlocking() const = 0;
        // Elements that are off the screen along such an axis can still take the focus.
        virtual bool _pIsScrollingHorizontal() const = 0;
        virtual bool _pIsScrollingVertical() const = 0;
        /// True when a part of it blocks the elements below that depth.
        virtual bool GetBlockingElementDepth(int& blockingElementDepth) const = 0;
        virtual void OnElementGainedFocus(ElementRef /*element*/) {}
        virtual void OnElementLostFocus(ElementRef /*element*/) {}
    };
    using ScreenRef = engine::Ref<IScreen>;

    class IElement {
    public:
        virtual ~IElement() = default;
        virtual ScreenRef _pScreen() const = 0;
        virtual engine::Rect _pRect() const = 0;
        virtual int _pDepth() const = 0;
        virtual bool _pIsVisible() const = 0;
        virtual void RefreshRect() {}
        virtual void OnGainedFocus() {}
        virtual void OnLostFocus() {}
    };

    /// The old element, then the new one.
    using DOnFocusElementChanged = engine::Event<ElementRef, ElementRef>;

    // Degrees off the pressed direction.
    static constexpr float CLOSE_ANGLE_MAX_DEFAULT = 10;
    static constexpr float ALLOW_ANGLE_MAX_DEFAULT = 60;

    explicit DpadUI(std::string instanceId) : _instanceId(std::move(instanceId)) {}

    ElementRef _pFocusElement() const { return _focusElem; }
    void _pFocusElement(ElementRef element) { SetFocusElementInt(element); }
    int _pActiveScreenCount() const { return static_cast<int>(_activeScreens.size()); }
    DOnFocusElementChanged& _pOnFocusElementChanged() { return _onFocusElementChanged; }
    std::string _pLogTag() const { return "[DpadUI:" + _instanceId + "] "; }

    void ChangeFocus(engine::Vector2 direction);
    /// The nearest element within the close angle, else within the allowed one (radians).
    ElementRef GetBestLinkedElement(ElementRef from, engine::Vector2 direction, float closeAngle,
                                    float allowAngle) const;
    /// Across the gap between their edges. Where they touch, the direction is the whole offset of their centres.
    static void GetLinkVector(const engine::Rect& from, const engine::Rect& to, engine::Vector2& direction,
                              float& distance);
    bool IsElementTargetable(ElementRef element) const;

    // A screen blocks from the first of these to the last, and offers its elements between the middle two.
    void OnShowScreen(ScreenRef screen);
    void OnShowScreenComplete(ScreenRef screen);
    void OnExitScreen(ScreenRef screen);
    void OnExitScreenComplete(ScreenRef screen);
    void OnScreenLayoutChanged(ScreenRef screen, bool hasContentChanged,
                               const std::vector<ElementRef>* newElements = nullptr);

private:
    static void RefreshElementRects(ScreenRef screen);
    void ActivateScreen(ScreenRef screen);
    void DeactivateScreen(ScreenRef screen);
    void ActivateElements(ScreenRef screen);
    void ActivateElement(ElementRef element);
    void DeactivateElements(ScreenRef screen);
    void RefreshBlockingDepth();
    void EnsureValidFocusElement(ElementRef preferred = nullptr);
    void SetFocusElementInt(ElementRef element);

    std::string _instanceId;
    std::vector<ScreenRef> _activeScreens;
    std::vector<ElementRef> _activeElements;  // the order breaks ties
    ElementRef _focusElem;
    std::optional<int> _blockingScreenDepth;
    std::optional<int> _blockingElementDepth;
    DOnFocusElementChanged _onFocusElementChanged;
};

}  // namespace TavrinEngine
