/*
 * Wraps the interactive widgets under a screen in elements and offers them to one DpadUI, shared
 * by all screens, that keeps the focus and moves it. OnWake gathers the elements and subscribes to
 * the screen's show, exit and layout events, which are passed on to the DpadUI. When the content
 * changes, the element list is rebuilt before the DpadUI is told, and dropped elements are kept
 * alive until afterwards. Focus changes come back as elements and are raised again as pairs of
 * widgets.
 */
#include "ui/navigation/ScreenElementLinks.h"

#include "core/extensions/UiExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/controls/Selectable.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "ui/input/FullScreenCollider.h"
#include "ui/screens/ScreenBase.h"

using namespace engine;
using TavrinEngine::DpadUI;

namespace {

// An element of another type than this class's own gives null.
Ref<Graphic> WidgetOf(DpadUI::ElementRef element) {
    const auto own = element.As<ScreenElementLinks::Element>();
    return own ? own->_widget : nullptr;
}

struct SharedFocus {
    SharedFocus() {
        // The handler captures this object's address, so the object must stay where it was built;
        // a copy's onChanged would never be raised by it.
        _dpadUI._pOnFocusElementChanged().Add(
            [this](DpadUI::ElementRef from, DpadUI::ElementRef to) { onChanged(WidgetOf(from), WidgetOf(to)); });
    }

    DpadUI _dpadUI{"ScreenElementLinks"};
    ScreenElementLinks::DOnFocusElementChanged onChanged;
};

DpadUI& Focus() { return Global<SharedFocus>()._dpadUI; }

}  // namespace

ScreenElementLinks::Element::Element(Ref<ScreenElementLinks> screen, Widget widget)
    : _widget(widget), _screen(screen), _rect(GetWidgetRect(widget)) {}

int ScreenElementLinks::Element::_pDepth() const { return _widget ? _widget->Depth() : -1; }

bool ScreenElementLinks::Element::_pIsVisible() const {
    // Hidden by scale means zero on every axis: (0, 0, 0) counts as hidden, while (1, 1, 0) does
    // not.
    return _widget && _widget->IsEnabled() && _widget->Owner()->WorldScale().LengthSquared() != 0;
}

void ScreenElementLinks::Element::RefreshRect() {
    // The rectangle is a snapshot that moves only when this is called. Once the widget has gone,
    // the last one is kept.
    if (_widget) _rect = GetWidgetRect(_widget);
}

void ScreenElementLinks::Describe(Type<ScreenElementLinks>& type) {
    type.Field("_initialFocus", &ScreenElementLinks::_initialFocus)
        .Field("_ignoreWidgets", &ScreenElementLinks::_ignoreWidgets)
        .Field("_isBlocking", &ScreenElementLinks::_isBlocking)
        .Field("_isScrollingHorizontal", &ScreenElementLinks::_isScrollingHorizontal)
        .Field("_isScrollingVertical", &ScreenElementLinks::_isScrollingVertical);
}

Ref<Graphic> ScreenElementLinks::_pFocusElement() { return WidgetOf(Focus()._pFocusElement()); }
ScreenElementLinks::DOnFocusElementChanged& ScreenElementLinks::_pOnFocusElementChanged() {
    return Global<SharedFocus>().onChanged;
}
void ScreenElementLinks::ChangeFocus(Vector2 direction) { Focus().ChangeFocus(direction); }
Rect ScreenElementLinks::GetWidgetRect(Widget widget) {
    return Extensions::GetScreenSpaceRect(widget->GetRectTransform(), true);
}

bool ScreenElementLinks::IsSeen(const Graphic& widget) {
    float alpha = 1;
    for (Ref<SceneObject> object = widget.Owner(); object; object = object->Parent()) {
        // Fading multiplies up the parents, starting at the widget's own object: groups at 0.8 and
        // 0.6 give 0.48, which is unseen, while 0.8 and 0.7 give 0.56, which is seen.
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha >= 0.5f;
}

bool ScreenElementLinks::IsWidgetInteractive(Widget widget, const std::vector<Ref<SceneObject>>* ignored) {
    // The ignore list is matched against the widget's own object, not its parents, so ignoring a
    // panel does not ignore the buttons inside it. A null list ignores nothing.
    if (!widget || (ignored && std::count(ignored->begin(), ignored->end(), widget->Owner()))) return false;
    return static_cast<bool>(widget->GetComponent<Selectable>());
}

void ScreenElementLinks::OnWake() {
    RefreshElements();
    FindFullScreenColliders();
    _screenBase = GetComponent<ScreenBase>();
    // Without a ScreenBase nothing below is subscribed, so the DpadUI never hears from here that
    // this screen is shown.
    if (!_screenBase) {
        Log::Info("[ScreenElementLinks] Requires ScreenBase component also!", this);
        return;
    }
    // A screen that follows a link while it is being shown has left before it raises these two.
    _screenBase->_pOnShowScreen().Add(this, [this] {
        if (_screenBase->_pIsShowing()) Focus().OnShowScreen(this);
    });
    _screenBase->_pOnShowComplete().Add(this, &ScreenElementLinks::OnShowComplete);
    _screenBase->_pOnExitScreen().Add(this, [this] { Focus().OnExitScreen(this); });
    _screenBase->_pOnExitComplete().Add(this, [this] { Focus().OnExitScreenComplete(this); });
    _screenBase->_pOnLayoutChanged().Add(this, &ScreenElementLinks::OnLayoutChanged);
    Screen::OnResized().Add(this, [this] {
        if (_screenBase && _screenBase->_pIsShowing()) OnLayoutChanged(false);
    });
}

void ScreenElementLinks::OnShowComplete() {
    if (!_screenBase->_pIsShowing()) return;
    // Brings the layout up to date before the DpadUI is told that the screen is complete.
    Widgets::UpdateLayout();
    Focus().OnShowScreenComplete(this);
}

void ScreenElementLinks::OnLayoutChanged(bool hasContentChanged) {
    // The order matters. New elements measure their widgets as they are built, so the layout comes
    // first; the DpadUI is told once the list is right; and only then may the retired elements go.
    Widgets::UpdateLayout();
    if (hasContentChanged) RefreshElements();
    Focus().OnScreenLayoutChanged(this, hasContentChanged);
    if (hasContentChanged) _retiredElements.clear();
}

void ScreenElementLinks::FindFullScreenColliders() {
    // Inactive ones are gathered too, since GetBlockingElementDepth tests whether each is active
    // at the time of asking.
    _fullScreenColliders = Owner()->GetComponentsInChildren<FullScreenCollider>(Inactive::Include);
    for (const auto collider : _fullScreenColliders) collider->Initialize();
}

void ScreenElementLinks::RefreshElements() {
    // Every element is marked as an orphan, those whose widgets are found again are unmarked, and
    // the rest are retired. A widget that stays keeps its Element object, so a focus on it remains
    // valid.
    for (const ElementPtr& element : _elements) element->_pIsOrphan = true;
    for (const Widget widget : Owner()->GetComponentsInChildren<Graphic>(Inactive::Include)) {
        if (!IsWidgetInteractive(widget, &_ignoreWidgets)) continue;
        // An unset list offers every interactive widget; a set but empty one offers none.
        if (_offered && std::ranges::count(*_offered, widget) == 0) continue;
        const auto found =
            std::ranges::find_if(_elements, [&](const ElementPtr& element) { return element->_widget == widget; });
        if (found != _elements.end()) {
            (*found)->_pIsOrphan = false;
        } else {
            _elements.push_back(std::make_shared<Element>(this, widget));
        }
    }
    Retire([](const Element& element) { return element._pIsOrphan; });
}

void ScreenElementLinks::IgnoreWidget(Widget widget) {
    if (!widget) return;
    // Listing the object keeps a later RefreshElements from adding the widget again, and the check
    // avoids a second entry when it is ignored twice.
    if (!std::count(_ignoreWidgets.begin(), _ignoreWidgets.end(), widget->Owner()))
        _ignoreWidgets.push_back(widget->Owner());
    Retire([&](const Element& element) { return element._widget == widget; });
}

bool ScreenElementLinks::TakeFocus(Widget widget) {
    for (const ElementPtr& element : _elements) {
        // A widget that is ignored or not offered has no element here once the list is refreshed,
        // and so gives false.
        if (element->_widget != widget || !Focus().IsElementTargetable(element.get())) continue;
        Focus()._pFocusElement(element.get());
        return true;
    }
    return false;
}

void ScreenElementLinks::Retire(const std::function<bool(const Element&)>& condition) {
    std::erase_if(_elements, [&](const ElementPtr& element) {
        if (!condition(*element)) return false;
        // The copied shared pointer keeps the element alive after it leaves the list; otherwise a
        // focus still on it would refer to a destroyed object.
        _retiredElements.push_back(element);
        return true;
    });
}

DpadUI::ElementRef ScreenElementLinks::_pInitialFocusElement() const {
    for (const ElementPtr& element : _elements) {
        // The initial object must have an element of its own: if it was ignored or has no
        // Selectable, there is no initial focus.
        if (element->_widget && element->_widget->Owner() == _initialFocus) return element.get();
    }
    return nullptr;
}

int ScreenElementLinks::_pDepth() const { return _screenBase->_pDepth(); }

bool ScreenElementLinks::GetBlockingElementDepth(int& blockingElementDepth) const {
    blockingElementDepth = -1;
    for (const auto collider : _fullScreenColliders) {
        if (collider && collider->_pIsActive())
            blockingElementDepth = std::max(blockingElementDepth, collider->_pDepth());
    }
    return blockingElementDepth >= 0;
}
