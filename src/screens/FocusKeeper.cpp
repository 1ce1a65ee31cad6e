/*
 * Checks late in the frame whether the focused element sits on an inactive object below this one,
 * and if so hands the focus to the best visible element of the sibling ScreenElementLinks.
 */
#include "screens/FocusKeeper.h"

#include <algorithm>

#include "engine/gui/Graphic.h"
#include "engine/reflection/Type.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

void FocusKeeper::Describe(Type<FocusKeeper>& type) { type.Field("_preferred", &FocusKeeper::_preferred); }

void FocusKeeper::OnLateFrame() {
    const auto focused = ScreenElementLinks::_pFocusElement();
    if (!focused || focused->Owner()->IsActiveInHierarchy() || !focused->Owner()->IsChildOf(Owner())) return;

    const auto links = GetComponent<ScreenElementLinks>();
    Ref<ScreenElementLinks::Element> best;
    ptrdiff_t bestRank = 0;
    for (int i = 0; i < links->_pElementCount(); i++) {
        const auto element = links->GetElement(i).As<ScreenElementLinks::Element>();
        if (!element->_widget || !element->_widget->Owner()->IsActiveInHierarchy()) continue;
        // The rank is the place in the preferred list, and a widget that isn't listed gets the
        // list's length: with two preferred objects the ranks are 0 and 1, and 2 for the rest.
        const ptrdiff_t rank =
            std::find(_preferred.begin(), _preferred.end(), element->_widget->Owner()) - _preferred.begin();
        // An equal rank doesn't replace the best so far, so among unlisted widgets the first in
        // link order wins.
        if (best && rank >= bestRank) continue;
        best = element;
        bestRank = rank;
    }
    // With no visible element the focus stays where it is, and the search runs again on the next
    // late frame.
    if (best) ScreenElementLinks::SetFocus(best);
}
