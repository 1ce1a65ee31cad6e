/*
 * Keeps a shown screen's focus on one of its usable controls and its list scrolled to match. Each
 * late frame collects the controls, offers them to the links when they changed, and takes a focus
 * from Favourite if the old one may be gone. An arrow press that left the focus where it was
 * scrolls the list instead, or brings a row level so that the focus can cross to it. A new focus
 * is then remembered and scrolled into view.
 */
#include "ui/navigation/FocusKeeper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gui/Graphic.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/Selectable.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ui/navigation/ScreenDpadNavManager.h"
#include "ui/navigation/ScreenElementLinks.h"
#include "ui/screens/ScreenBase.h"

using namespace engine;

namespace {

void ScrollIntoView(Ref<Graphic> widget) {
    const auto list = widget->Owner()->GetComponentInParent<ScrollView>();
    if (!list) return;
    const Rect view = list->Viewport()->ScreenRect();
    const Rect row = widget->GetRectTransform()->ScreenRect();
    const float range = list->Content()->ScreenRect().height - view.height;
    const float margin = row.height / 2;  // so that the next row peeps in
    // Positive when the row sticks out above the view, negative below. With a view from 0 to 300
    // and a row from -20 to 60, the margin is 40 and the rise -60; over a range of 600 the
    // position drops by 0.1.
    const float rise = std::max(row.YMax() + margin - view.YMax(), 0.f) - std::max(view.y + margin - row.y, 0.f);
    if (range > 0 && rise != 0) {
        list->SetVerticalNormalizedPosition(Clamp01(list->VerticalNormalizedPosition() + rise / range));
    }
}

}  // namespace

void FocusKeeper::Describe(Type<FocusKeeper>& type) { type.Field("_preferred", &FocusKeeper::_preferred); }

void FocusKeeper::OnEnable() {
    _next = nullptr;
    _lastFocus = nullptr;
    _earlierFocus.clear();
    // _shown survives, so this flag is what makes the next active frame take a focus even if the
    // controls are the same as before.
    _hadFocus = false;
}

void FocusKeeper::OnLateFrame() {
    const auto links = GetComponent<ScreenElementLinks>();
    const auto screen = GetComponent<ScreenBase>();
    if (!links || !screen->_pIsShowing() || screen->_pIsTweening()) return;

    // The exchange hands back the old list, and the right side is a reference read only when the
    // comparison runs, so old meets new. A mere change of order counts too.
    const bool hasChanged = std::exchange(_shown, ShownControls()) != _shown;
    if (hasChanged) {
        links->OfferOnly(_shown);
        screen->NotifyLayoutChanged(true);
    }
    // Rows slide in and lists scroll.
    for (int i = 0; i < links->_pElementCount(); i++) links->GetElement(i)->RefreshRect();
    if (hasChanged || !_hadFocus) links->TakeFocus(Favourite());

    const Widget focus = ScreenElementLinks::_pFocusElement();
    _hadFocus = IsShown(focus);
    _arrows.OnUpdate();
    // Only a focus unchanged since the last frame lets an arrow scroll; otherwise the press that
    // moved the focus would move the list as well.
    if (_hadFocus && focus == _lastFocus) {
        ScrollByArrows(*focus);
        LevelRowByArrows(*focus);
    }
    // A focus that LevelRowByArrows has just changed is not in this local copy, so it is recorded
    // on the next frame.
    if (!_hadFocus || focus == _lastFocus) return;
    constexpr size_t Remembered = 8;
    // Newest first and without duplicates: after A, B, C the list is B, A; going back to A makes
    // it C, B.
    std::erase(_earlierFocus, focus);
    if (_lastFocus) _earlierFocus.insert(_earlierFocus.begin(), _lastFocus);
    if (_earlierFocus.size() > Remembered) _earlierFocus.pop_back();
    _lastFocus = focus;
    ScrollIntoView(focus);
}

void FocusKeeper::ScrollByArrows(const Graphic& focus) {
    const int rise = _arrows._pIsJustPressedUp() ? 1 : _arrows._pIsJustPressedDown() ? -1 : 0;
    const auto list = Owner()->GetComponentInChildren<ScrollView>();
    if (rise == 0 || !list || !ScreenDpadNavManager::_pInstance()->_pIsEnabled() || !ScreenElementLinks::IsSeen(focus))
        return;
    const Rect view = list->Viewport()->ScreenRect();
    const float range = list->Content()->ScreenRect().height - view.height;
    constexpr float Step = 1 / 3.0f;  // of the list's height
    if (range > 0) {
        // One press moves a third of the view: with a view of 300 and content of 900, that is 100
        // of a range of 600, about 0.17.
        list->SetVerticalNormalizedPosition(
            Clamp01(list->VerticalNormalizedPosition() + static_cast<float>(rise) * Step * view.height / range));
    }
}

void FocusKeeper::LevelRowByArrows(const Graphic& focus) {
    const int across = _arrows._pIsJustPressedRight() ? 1 : _arrows._pIsJustPressedLeft() ? -1 : 0;
    const auto list = Owner()->GetComponentInChildren<ScrollView>();
    const auto keys = ScreenDpadNavManager::_pInstance();
    // A key held back for a focus not yet seen only shows that it came.
    if (across == 0 || !list || !keys->_pIsEnabled() || keys->_pHeldBackTime() == Time::UnscaledNow() ||
        !ScreenElementLinks::IsSeen(focus))
        return;
    const Rect view = list->Viewport()->ScreenRect();
    const float range = list->Content()->ScreenRect().height - view.height;
    if (range <= 0) return;
    // How far the rows can move down, and up as a negative distance, before the list reaches an end.
    const float position = list->VerticalNormalizedPosition();
    // Position 1 is the top of the list. At 0.75 with a range of 600, the rows can move down 150
    // or up 450.
    const float mostDown = (1 - position) * range, mostUp = -position * range;
    const Rect from = focus.GetRectTransform()->ScreenRect();
    // The row that can come nearest to level with the focus, and then the one that needs the shorter scroll. Level
    // stops where the row would leave the view, keeping room for the next row as when the focus scrolls in.
    std::optional<float> bestDrop;
    float bestGap = 0;
    for (const Widget widget : _shown) {
        if (widget->Owner()->GetComponentInParent<ScrollView>() != list) continue;
        const Rect row = widget->GetRectTransform()->ScreenRect();
        // Only rows wholly beyond the focus's edge on the pressed side count.
        if (across > 0 ? row.x < from.XMax() : row.XMax() > from.x) continue;
        // The outer max lets the lower bound win when the view is shorter than two rows.
        const float level = std::max(std::min(from.Center().y, view.YMax() - row.height), view.y + row.height);
        // A row centred at 500 with its level at 200 wants to drop 300; if only 150 is possible,
        // the gap left is 150.
        const float drop = std::clamp(row.Center().y - level, mostUp, mostDown);
        const float gap = std::abs(row.Center().y - drop - level);
        if (!bestDrop || gap < bestGap || (gap == bestGap && std::abs(drop) < std::abs(*bestDrop))) {
            bestGap = gap;
            bestDrop = drop;
        }
    }
    if (!bestDrop) return;
    const auto scrollTo = [&](float to) {
        list->SetVerticalNormalizedPosition(to);
        // Layout and link rects must be current before ChangeFocus, or it would search among the
        // rows' old places.
        Widgets::UpdateLayout();
        const auto links = GetComponent<ScreenElementLinks>();
        for (int i = 0; i < links->_pElementCount(); i++) links->GetElement(i)->RefreshRect();
    };
    scrollTo(Clamp01(position + *bestDrop / range));
    ScreenElementLinks::ChangeFocus({static_cast<float>(across), 0});
    // Still not found across: the list stays where the player left it.
    if (ScreenElementLinks::_pFocusElement().Get() == &focus) scrollTo(position);
}

std::vector<FocusKeeper::Widget> FocusKeeper::ShownControls() const {
    std::vector<Widget> controls;
    for (const auto control : Owner()->GetComponentsInChildren<Selectable>()) {
        const Widget widget = control->GetComponent<Graphic>();
        // A control nested inside another Selectable is left out, so only the outermost one can
        // take the focus.
        if (widget && control->AcceptsInput() && !control->Owner()->Parent()->GetComponentInParent<Selectable>())
            controls.push_back(widget);
    }
    return controls;
}

bool FocusKeeper::IsShown(Widget widget) const { return widget && std::ranges::count(_shown, widget) > 0; }

// Ranks the candidates: a requested _next, used up once it is shown, then the last focus, the
// preferred list in its order, and the most recent earlier focus. OnEnable clears the remembered
// ones, so without a request the preferred list decides on opening. Null when none is shown.
FocusKeeper::Widget FocusKeeper::Favourite() {
    if (IsShown(_next)) return std::exchange(_next, nullptr);
    if (IsShown(_lastFocus)) return _lastFocus;
    const auto isShown = [this](Widget widget) { return IsShown(widget); };
    if (const auto preferred = std::ranges::find_if(_preferred, isShown); preferred != _preferred.end())
        return *preferred;
    const auto earlier = std::ranges::find_if(_earlierFocus, isShown);
    return earlier != _earlierFocus.end() ? *earlier : nullptr;
}
