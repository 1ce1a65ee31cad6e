#include <map>
#include <set>

#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/Selectable.h"
#include "screens/ScreenTour.h"
#include "screens/menu/ScrollComponent.h"
#include "ui/navigation/ScreenDpadNavManager.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

namespace {

/// Places to tap that do the work of a control beside them: the bike rides as the ride button does, and the won card
/// is kept as with the button under it.
const std::map<std::string, std::string> StandIns = {{"Bike", "Ride"}, {"Shiny", "Keep"}};
/// The up and down keys turn the age wheel as its chevrons do, wherever the focus is.
const std::set<std::string> DoneByArrows = {"Older", "Younger"};

constexpr std::pair<Key, const char*> Arrows[] = {
    {Key::UpArrow, "Up"}, {Key::DownArrow, "Down"}, {Key::LeftArrow, "Left"}, {Key::RightArrow, "Right"}};

/// A control inside another, such as a list row's button, is reached with it.
SceneObject* Outer(SceneObject* object) {
    SceneObject* outer = object;
    for (; object; object = object->Parent().Get())
        if (object->GetComponent<Selectable>()) outer = object;
    return outer;
}

bool IsInScroller(SceneObject* object) {
    for (; object; object = object->Parent().Get())
        if (object->GetComponent<ScrollView>() || object->GetComponent<ScrollComponent>()) return true;
    return false;
}

/// The controls that a tap could press now, on the screens that the keys move about. The others, such as the ride's,
/// have keys of their own.
std::set<SceneObject*> TappableControls() {
    std::set<SceneObject*> controls;
    for (const Ref<Canvas> canvas : Canvas::Roots()) {
        for (const Ref<Selectable> control : canvas->Owner()->GetComponentsInChildren<Selectable>()) {
            if (control->AcceptsInput() && control->Owner()->GetComponentInParent<ScreenElementLinks>() &&
                Widgets::TapPoint(control->Owner()))
                controls.insert(Outer(control->Owner().Get()));
        }
    }
    return controls;
}

bool IsReached(SceneObject* control, const std::set<SceneObject*>& reached) {
    if (reached.contains(control) || DoneByArrows.contains(control->Name())) return true;
    const auto standIn = StandIns.find(control->Name());
    return standIn != StandIns.end() &&
           std::ranges::any_of(reached, [&](SceneObject* other) { return other->Name() == standIn->second; });
}

}  // namespace

/// Whatever a tap can press, the arrow keys can bring the focus to, and they never take it where it cannot be seen, nor
/// leave it where nothing can be pressed.
class KeysTest : public ScreenTour {
protected:
    void Look(const std::string&) override {
        // The first key brings back a focus that rests after a tap. Where the keys still move no focus, as in a ride,
        // they have work of their own.
        Press(Key::UpArrow);
        if (!ScreenDpadNavManager::_pInstance()->_pIsEnabled()) return;
        // Nor do they act on a focus that has yet to come into sight, as the results' button does once counted.
        StepUntil([] {
            const Ref<Graphic> focus = ScreenElementLinks::_pFocusElement();
            return !focus || ScreenElementLinks::IsSeen(*focus);
        });
        const std::set<SceneObject*> reached = ReachedByArrows();
        for (SceneObject* control : TappableControls()) {
            if (!IsReached(control, reached))
                ADD_FAILURE() << control->Name() << " can be tapped, but the keys never reach it";
        }
    }

private:
    /// Tries each arrow from each control that the arrows have reached. To try the next arrow the focus is put back on
    /// that control directly, which stands for the keys that first led there.
    std::set<SceneObject*> ReachedByArrows() {
        std::set<SceneObject*> reached;
        std::vector<Ref<Graphic>> toTry;
        const auto reach = [&](Ref<Graphic> widget) {
            if (!widget || !reached.insert(Outer(widget->Owner().Get())).second) return;
            if (!widget->GetComponent<Selectable>()->AcceptsInput())
                ADD_FAILURE() << "The focus comes to " << widget->Owner()->Name() << ", which cannot be pressed";
            toTry.push_back(widget);
        };
        const auto listener =
            ScreenElementLinks::_pOnFocusElementChanged().Add([&](Ref<Graphic>, Ref<Graphic> to) { reach(to); });
        reach(ScreenElementLinks::_pFocusElement());
        for (size_t i = 0; i < toTry.size(); i++) {
            for (const auto& [key, name] : Arrows) {
                const auto links = toTry[i]->Owner()->GetComponentInParent<ScreenElementLinks>();
                if (!toTry[i]->Owner()->IsActiveInHierarchy() || !links->TakeFocus(toTry[i])) break;
                Step();  // keys act on a focus that has been seen
                Press(key);
                const Ref<Graphic> focus = ScreenElementLinks::_pFocusElement();
                if (focus && !Widgets::TapPoint(focus->Owner()) && !IsInScroller(focus->Owner().Get()))
                    ADD_FAILURE() << name << " from " << toTry[i]->Owner()->Name() << " takes the focus to "
                                  << focus->Owner()->Name() << ", which cannot be seen";
            }
        }
        ScreenElementLinks::_pOnFocusElementChanged().Remove(listener);
        return reached;
    }
};

TEST_P(KeysTest, EveryControlThatATapReachesTheKeysReachToo) { Tour(); }

INSTANTIATE_TEST_SUITE_P(Sizes, KeysTest, TourSizes, TourSizeName);
