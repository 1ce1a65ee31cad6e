/*
 * Tracks which screens block and which elements are on offer, and keeps the focus on an element
 * that can be reached. The screen events update those two lists, then recheck the focus; anything
 * that alters the set of screens also recomputes the blocking depths. A direction press picks
 * among the active elements by angle and gap. Focus changes from both paths end in
 * SetFocusElementInt, which sends the notices.
 */
#include "core/navigation/DpadUI.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace TavrinEngine {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, T item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Signed distance between two ranges, 0 where they touch or overlap: from 0..10 to 25..30 is 15,
// and the other way round is -15.
float Gap(float fromMin, float fromMax, float toMin, float toMax) {
    return fromMax < toMin ? toMin - fromMax : fromMin > toMax ? toMax - fromMin : 0;
}

}  // namespace

void DpadUI::OnShowScreen(ScreenRef screen) {
    // The screen blocks at once but its elements come later, so the focus can be empty in between.
    ActivateScreen(screen);
    EnsureValidFocusElement();
}

void DpadUI::OnShowScreenComplete(ScreenRef screen) {
    ActivateElements(screen);
    // The initial element is taken only if the current focus is no longer valid.
    EnsureValidFocusElement(screen->_pInitialFocusElement());
}

void DpadUI::OnExitScreen(ScreenRef screen) {
    // The screen stays in _activeScreens, and so keeps blocking, until the exit is complete.
    DeactivateElements(screen);
    EnsureValidFocusElement();
}

void DpadUI::OnExitScreenComplete(ScreenRef screen) {
    DeactivateScreen(screen);
    EnsureValidFocusElement();
}

void DpadUI::OnScreenLayoutChanged(ScreenRef screen, bool hasContentChanged,
                                   const std::vector<ElementRef>* newElements) {
    if (hasContentChanged && newElements) {
        // A given list only adds. Without one the screen's elements are dropped and added again,
        // which moves them to the back of the order.
        for (const ElementRef element : *newElements) ActivateElement(element);
    } else if (hasContentChanged) {
        DeactivateElements(screen);
        ActivateElements(screen);
    }
    // Must precede the focus check, which tests the rectangles.
    RefreshElementRects(screen);
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::RefreshElementRects(ScreenRef screen) {
    for (int i = 0; i < screen->_pElementCount(); i++) screen->GetElement(i)->RefreshRect();
}

void DpadUI::ActivateScreen(ScreenRef screen) {
    if (!Holds(_activeScreens, screen)) _activeScreens.push_back(screen);
    RefreshBlockingDepth();
}

void DpadUI::DeactivateScreen(ScreenRef screen) {
    std::erase(_activeScreens, screen);
    RefreshBlockingDepth();
}

void DpadUI::ActivateElements(ScreenRef screen) {
    for (int i = 0; i < screen->_pElementCount(); i++) ActivateElement(screen->GetElement(i));
}

void DpadUI::ActivateElement(ElementRef element) {
    if (!Holds(_activeElements, element)) _activeElements.push_back(element);
    element->RefreshRect();
}

void DpadUI::DeactivateElements(ScreenRef screen) {
    // Also drops references that have become null; that test comes first because the second one
    // dereferences.
    std::erase_if(_activeElements, [&](ElementRef element) { return !element || element->_pScreen() == screen; });
}

// Finds the frontmost blocking depth. A screen blocking at 2 and another at 5 with a blocking
// element depth of 3 give 5 and 3, in either order. At equal screen depth, a partial block adds
// its element depth to a full one, and the larger element depth wins.
void DpadUI::RefreshBlockingDepth() {
    _blockingScreenDepth = _blockingElementDepth = std::nullopt;
    for (const ScreenRef screen : _activeScreens) {
        if (!screen) {
            Log::Error(_pLogTag() + "Expected screen to have IScreen");
            continue;
        }
        // An empty optional is below every depth.
        const int depth = screen->_pDepth();
        int elementDepth = 0;
        if (screen->_pIsBlocking()) {
            if (depth <= _blockingScreenDepth) continue;
            _blockingScreenDepth = depth;
            _blockingElementDepth.reset();
        } else if (depth >= _blockingScreenDepth && screen->GetBlockingElementDepth(elementDepth)) {
            if (depth == _blockingScreenDepth && elementDepth <= _blockingElementDepth) continue;
            _blockingScreenDepth = depth;
            _blockingElementDepth = elementDepth;
        }
    }
}

bool DpadUI::IsElementTargetable(ElementRef element) const {
    if (!element || !element->_pIsVisible()) return false;
    const ScreenRef screen = element->_pScreen();
    // Strictly below, so what lies at the blocking depth itself stays reachable. With an empty
    // depth the comparison is false and nothing is blocked.
    if (screen && screen->_pDepth() < _blockingScreenDepth) return false;
    if (screen && screen->_pDepth() == _blockingScreenDepth && element->_pDepth() < _blockingElementDepth) return false;

    const Rect rect = element->_pRect();
    // Scrolling lifts the bounds on its own axis only. An element without a screen gets no such
    // exemption.
    if ((rect.XMax() < 0 || rect.x > Screen::Width()) && !(screen && screen->_pIsScrollingHorizontal())) return false;
    return (rect.YMax() >= 0 && rect.y <= Screen::Height()) || (screen && screen->_pIsScrollingVertical());
}

void DpadUI::EnsureValidFocusElement(ElementRef preferred) {
    const auto isValid = [this](ElementRef element) {
        return Holds(_activeElements, element) && IsElementTargetable(element);
    };
    // A valid focus is left alone. Otherwise the preferred element is tried, then the first valid
    // one in activation order, and failing that the focus is cleared.
    if (isValid(_focusElem)) return;
    if (isValid(preferred)) return SetFocusElementInt(preferred);
    const auto first = std::ranges::find_if(_activeElements, isValid);
    SetFocusElementInt(first != _activeElements.end() ? *first : nullptr);
}

// Takes any element, or none, without testing it; the validity test is in EnsureValidFocusElement.
void DpadUI::SetFocusElementInt(ElementRef element) {
    if (element.Id() == _focusElem.Id()) return;
    // Stored before the notices go out, so a handler that reads the focus sees the new element.
    const ElementRef old = std::exchange(_focusElem, element);
    if (old) old->OnLostFocus();
    if (old && old->_pScreen()) old->_pScreen()->OnElementLostFocus(old);
    if (element) element->OnGainedFocus();
    if (element && element->_pScreen()) element->_pScreen()->OnElementGainedFocus(element);
    _onFocusElementChanged(old, element);
}

void DpadUI::ChangeFocus(Vector2 direction) {
    if (!_focusElem) {
        Log::Warning(_pLogTag() + "Cannot change focus because no current focus");
    } else if (const ElementRef best = GetBestLinkedElement(_focusElem, direction, CLOSE_ANGLE_MAX_DEFAULT * Deg2Rad,
                                                            ALLOW_ANGLE_MAX_DEFAULT * Deg2Rad)) {
        SetFocusElementInt(best);
    }
}

DpadUI::ElementRef DpadUI::GetBestLinkedElement(ElementRef from, Vector2 direction, float closeAngle,
                                                float allowAngle) const {
    const float closeCos = std::cos(closeAngle), allowCos = std::cos(allowAngle);
    ElementRef best;
    bool isBestClose = false;
    float bestDistance = 0;
    for (const ElementRef candidate : _activeElements) {
        if (candidate == from || !IsElementTargetable(candidate)) continue;
        Vector2 link;
        float distance = 0;
        GetLinkVector(from->_pRect(), candidate->_pRect(), link, distance);
        const float dot = Dot(link, direction.Normalized());
        // Cosines fall as angles grow, so a smaller dot is a wider angle. Pressing right with a
        // gap of (30, 10) gives about 0.95: within 60 degrees (0.5) but not within 10 (0.985).
        if (dot < allowCos) continue;

        const bool isClose = dot >= closeCos;
        // Being close in angle outranks distance: a close element 300 pixels away beats a merely
        // allowed one at 20. Within the same class the nearer wins, and a tie keeps the earlier
        // one.
        if (!best || (isClose != isBestClose ? isClose : distance < bestDistance)) {
            best = candidate;
            isBestClose = isClose;
            bestDistance = distance;
        }
    }
    return best;
}

void DpadUI::GetLinkVector(const Rect& from, const Rect& to, Vector2& direction, float& distance) {
    // An axis on which the rectangles overlap adds 0, so a neighbour that only partly lines up
    // still counts as straight ahead.
    const Vector2 gap(Gap(from.x, from.XMax(), to.x, to.XMax()), Gap(from.y, from.YMax(), to.y, to.YMax()));
    distance = gap.Length();
    direction = distance != 0 ? gap / distance : to.Center() - from.Center();
}

}  // namespace TavrinEngine
