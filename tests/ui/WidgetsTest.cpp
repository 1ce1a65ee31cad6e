/*
 * Drives the game's interface widgets through a headless-style cycle: spawn a layout from JSON,
 * send touches or direct calls, step frames, then compare the resulting state with numbers worked
 * out by hand. Layouts name components and link them by relative paths, so the tests look objects
 * up by name after spawning. Nothing moves until frames are stepped, and the timings below assume
 * 60 frames a second. The list tests rely on a row owner that records which indices are live,
 * which lets them check pooling from the owner's side.
 */
#include <set>

#include "app/RegisterGame.h"
#include "engine/assets/Resources.h"
#include "engine/gui/ClipMask.h"
#include "engine/gui/Image.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/layout/Layout.h"
#include "engine/reflection/Registry.h"
#include "support/GuiTest.h"
#include "ui/input/AnalogButton.h"
#include "ui/lists/GridPopulator.h"
#include "ui/lists/ScrollRectSnap.h"
#include "ui/lists/ScrollingPooledListBase.h"
#include "ui/screens/Orientation.h"
#include "ui/widgets/PipDisplay.h"
#include "ui/widgets/RingAnimator.h"
#include "ui/widgets/ScalePopper.h"
#include "ui/widgets/UIBarController.h"
#include "ui/widgets/UIElementMovers.h"

using namespace engine;
using namespace TavrinEngine;

// Stands in for the game code that owns a list's rows. It sits on the same object as the list,
// whose "_owner" path "." resolves to it. The list asks it for the count and reports rows entering
// and leaving; the expectations inside the callbacks make every test using it also check that the
// calls pair up.
class TestRows : public Component, public ScrollingPooledListBase::IOwner {
public:
    int _pElementCount() const override { return count; }
    // insert().second is false for an index already present, so a row set up twice without being
    // released fails here.
    void InitialiseElementUI(Ref<SceneObject>, int index) override { EXPECT_TRUE(live.insert(index).second); }
    // erase() returns 0 for an index that was not live, so releasing a row twice or one never set
    // up fails.
    void UninitialiseElementUI(Ref<SceneObject>, int index) override { EXPECT_EQ(live.erase(index), 1u); }
    // Changing this does not reach the list by itself; OnElementCountChanged() has to follow.
    int count = 10000;
    // Being ordered, the set gives the topmost live row as *begin() and can be compared with
    // ElementsAre in index order.
    std::set<int> live;
};

class WidgetsTest : public GuiTest {
protected:
    // The layouts name TestRows by string, so it has to be registered alongside the game's own
    // components.
    void Register(Registry& registry) override {
        RegisterGame(registry);
        registry.Add<TestRows>();
    }
};

TEST_F(WidgetsTest, ALongListKeepsOnlyItsWindowAlive) {
    Resources::AddText("Cell.json", R"({"components": {"RectTransform": {"size": 50}}})");
    SpawnCanvas(
        R"({"name": "List", "components": {"RectTransform": {"size": 300}, "TestRows": {}, "VerticalScrollingPooledList": {
        "_owner": ".", "_listElementUIPrefab": "Cell", "_listElementUIPoolSize": 8, "_listElementSpacing": 10,
        "_listElementAllocPadding": 1, "_listPadding": {"top": 20, "bottom": 30}}}})");
    const auto rows = Get<TestRows>("List");
    const auto list = Get<ScrollingPooledListBase>("List");
    const auto content = list->_pScrollRect()->Content();
    // 10000 rows of 50 make 500000, the 9999 gaps of 10 add 99990, and the padding of 20 and 30
    // adds 50. There is no gap after the last row.
    EXPECT_EQ(content->Height(), 600040);

    const Vector2 middle = ScreenRectOf("List").Center();
    Drag(middle, middle + Vector2(0, 300), 10);
    // A row and its gap take 60, so a drag of 300 passes nearly five rows. Even with the spare row
    // kept above the view, rows 0 and 1 have been released.
    EXPECT_GT(*rows->live.begin(), 1);
    // The view of 300 spans five pitches of 60, one more row covers a partly scrolled edge, and
    // one spare on each side makes 8, the size of the pool.
    EXPECT_EQ(rows->live.size(), 8u);
    // Position 0 is the bottom of the content, so this jumps over thousands of rows at once
    // instead of passing them one by one.
    list->_pScrollRect()->SetVerticalNormalizedPosition(0);
    Step(2);
    EXPECT_TRUE(rows->live.contains(9999));
    // The child count still equals the pool size after the jump, so rows are reused rather than
    // created.
    EXPECT_EQ(content->Owner()->ChildCount(), 8);
    int shown = 0;
    for (int i = 0; i < content->Owner()->ChildCount(); ++i) shown += content->Owner()->Child(i)->IsActive();
    // At the end of the list fewer than 8 rows may be needed; pooled cells without a live row have
    // to be inactive.
    EXPECT_EQ(shown, std::ssize(rows->live));

    // Shortened while scrolled past its new end, it keeps its last row in view as it comes back to the top.
    rows->count = 3;
    list->OnElementCountChanged();
    EXPECT_THAT(rows->live, testing::ElementsAre(2));
    // Three rows need only 20 + 150 + 20 + 30 = 220, less than the view's 300, so once the content
    // has settled at the top all of them are live.
    StepSeconds(1);
    EXPECT_THAT(rows->live, testing::ElementsAre(0, 1, 2));

    rows->count = 0;
    list->OnElementCountChanged();
    EXPECT_TRUE(rows->live.empty());
}

TEST_F(WidgetsTest, AListOfHairlineRowsOrInAHairlineViewStillFillsItsWindow) {
    // The window holds as many rows as cover the view, and one more either side of it.
    struct Case {
        // Both counts come out as the view divided by the pitch and rounded up, plus one, plus two
        // spares. 300 / 11 gives 28, hence 31; 1 / 60 gives 1, hence 4.
        float cell, view;
        int rows;
    } const cases[] = {{1, 300, 31}, {50, 1, 4}};
    for (const Case& each : cases) {
        // Each size gets its own resource name, Row1 or Row50, so the second case does not ask for
        // the first one's cell.
        const std::string cell = fmt::format("Row{}", each.cell);
        Resources::AddText(cell + ".json",
                           fmt::format(R"({{"components": {{"RectTransform": {{"size": {}}}}}}})", each.cell));
        // The pool of 40 is larger than either expected count, so the window and not the pool
        // decides how many rows are live.
        SpawnCanvas(fmt::format(
            R"({{"name": "List", "components": {{"RectTransform": {{"size": {}}}, "TestRows": {{}}, "VerticalScrollingPooledList": {{
            "_owner": ".", "_listElementUIPrefab": "{}", "_listElementUIPoolSize": 40, "_listElementSpacing": 10,
            "_listElementAllocPadding": 1}}}}}})",
            each.view, cell));
        Step();
        EXPECT_EQ(std::ssize(Get<TestRows>("List")->live), each.rows) << each.cell << " in " << each.view;
        // Both cases name their object "List", so the old canvas has to be gone before the next
        // lookup.
        Destroy(_canvas);
        Step();
    }
}

// Five screens of 400 leave 1600 to scroll, so neighbouring stops lie 0.25 apart in normalized
// position. A drag of 90 is under half a screen and would fall back if only the nearest stop
// counted; its speed, about 1350 units a second over 4 frames, is what carries it on. Dragging
// left advances.
TEST_F(WidgetsTest, AFlickSnapsToTheNextStopAlongTheViewsOwnAxis) {
    SpawnCanvas(R"({"name": "View", "components": {"RectTransform": {"size": 400}, "Image": {},
        "ScrollRectSnap": {"screens": 5, "snapSpeed": 10, "inertiaCutoffMagnitude": 100},
        "ScrollView": {"content": "./Pages", "vertical": false, "horizontal": true, "onDrag": "OnDrag", "onDragEnd": "DragEnd"}},
        "children": [{"name": "Pages", "components": {"RectTransform": {"anchor": "left-edge", "size": 2000}}}]})");
    std::vector<int> reached;
    Get<ScrollRectSnap>("View")->_onTarget = [&](int stop) { reached.push_back(stop); };
    Step();
    const Vector2 middle = ScreenRectOf("View").Center();
    for (const float flick : {-90, -90, 90}) {
        Drag(middle, middle + Vector2(flick, 0), 4);
        StepSeconds(2);
    }
    EXPECT_THAT(reached, testing::ElementsAre(1, 2, 1));
    EXPECT_NEAR(Get<ScrollView>("View")->HorizontalNormalizedPosition(), 0.25f, 1e-3f);
}

TEST_F(WidgetsTest, AFlickNeverLeavesTheStopsAndASlowReleaseStaysPut) {
    // With no cutoff any motion at the release flicks, but one back only when faster than a unit a second.
    SpawnCanvas(R"({"name": "View", "components": {"RectTransform": {"size": 400}, "Image": {},
        "ScrollRectSnap": {"screens": 5, "snapSpeed": 10, "inertiaCutoffMagnitude": 0},
        "ScrollView": {"content": "./Pages", "vertical": false, "horizontal": true, "onDrag": "OnDrag", "onDragEnd": "DragEnd"}},
        "children": [{"name": "Pages", "components": {"RectTransform": {"anchor": "left-edge", "size": 2000}}}]})");
    const auto view = Get<ScrollView>("View");
    std::optional<int> reached;
    Get<ScrollRectSnap>("View")->_onTarget = [&](int stop) { reached = stop; };
    Step();
    const Vector2 middle = ScreenRectOf("View").Center();
    // The first case starts at the last stop, pulls 160 right and then 120 left, so it is released
    // moving towards a stop that does not exist. The second pulls 30 right from stop 1 and rests
    // half a second, so its remaining speed must not send it to stop 0.
    struct Case {
        const char* what;
        float start;
        std::vector<float> moves;  // a finger's steps along x, one a frame
        int held;                  // frames the finger then rests before it lifts
        int stop;
    };
    const Case cases[] = {
        {"flicked on past the last stop", 1, {40, 40, 40, 40, -20, -20, -20, -20, -20, -20}, 0, 4},
        {"drawn back and held until it barely drifts", 0.25f, {10, 10, 10}, 30, 1},
    };
    for (const Case& each : cases) {
        view->SetHorizontalNormalizedPosition(each.start);
        Step();
        // Cleared after positioning, so only the release can fill it. An empty optional never
        // equals a stop, so a missing callback fails too.
        reached.reset();
        Vector2 finger = middle;
        Finger(FingerEvent::Action::Down, finger);
        // The position accumulates, so the finger later lifts exactly where its last move left it
        // and adds no motion.
        for (const float move : each.moves) Finger(FingerEvent::Action::Move, finger += Vector2(move, 0));
        Step(each.held);
        Finger(FingerEvent::Action::Up, finger);
        StepSeconds(2);
        EXPECT_EQ(reached, each.stop) << each.what;
        EXPECT_NEAR(view->HorizontalNormalizedPosition(), each.stop / 4.0f, 1e-3f) << each.what;
    }
}

TEST_F(WidgetsTest, APopEndsWhateverItsEasing) {
    const auto object = SceneObject::Create();
    for (const Easing::EaseType easing : EnumValues<Easing::EaseType>()) {
        int ends = 0;
        ScalePopper::Pop(object, 2, 0.1f, 0.21f, Easing::EaseType::Linear, easing, [&] { ends++; });
        // Five frames are about 0.083 of the 0.1 seconds on the way up. That leg is linear, so the
        // scale is near 1.83 whichever easing is being tried for the way back.
        Step(5);
        EXPECT_GT(object->LocalScale().x, 1.5f);
        StepSeconds(0.4f);
        // The object is shared by all easings, so the test stops here rather than start another
        // pop over an unfinished one.
        ASSERT_EQ(ends, 1) << EnumName(easing);
        // Compared exactly: the pop has to finish on the resting scale, even though 0.21 seconds
        // is not a whole number of frames.
        EXPECT_EQ(object->LocalScale(), Vector3::One());
        EXPECT_FALSE(object->GetComponent<ScalePopper>());
    }
}

TEST_F(WidgetsTest, TheKitsBarHidesAShareAndAGridTakesOneCellOrNone) {
    SpawnCanvas(
        R"({"template": "ui/kit/Bar"}, {"name": "Grid", "components": {"RectTransform": {}, "GridLayout": {}}})");
    Get<UIBarController>("Bar")->Setup();
    Get<UIBarController>("Bar")->SetMaskValue(0.25f);
    EXPECT_FLOAT_EQ(Get<ClipMask>("Fill")->Padding().z, Get<RectTransform>("Fill")->Width() / 4);

    // The counts fall so that cells left from the previous pass would show. With three cells, half
    // the height is shared by two gaps, a quarter each; one cell or none has no gap to divide by,
    // and the spacing must be 0.
    for (const int count : {3, 1, 0}) {
        GridPopulator::populateGridVertically(Get<GridLayout>("Grid"), Find("Bar"), count, 0.5f);
        EXPECT_EQ(Find("Grid")->ChildCount(), count);
        EXPECT_EQ(Get<GridLayout>("Grid")->Spacing().y, count == 3 ? Get<RectTransform>("Grid")->Height() / 4 : 0);
    }
}

TEST_F(WidgetsTest, AnAnalogButtonRampsUpAndDownAtItsOwnRates) {
    // A quarter of a second held, then as long let go; a time of 0 is a jump.
    struct Case {
        // Held for 0.25 of 0.5 seconds the value reaches 0.5; released for 0.25 of 1 second it
        // loses 0.25. The curves are straight, so value follows time directly.
        float downTime, upTime, held, released;
    } const cases[] = {{0.5f, 1, 0.5f, 0.25f}, {0, 0, 1, 0}};
    for (const Case& each : cases) {
        const auto button = Spawn(fmt::format(R"({{"components": {{"AnalogButton": {{"_params": {{"_downTime": {},
            "_upTime": {}, "_downCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_upCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}}}}}}}})",
                                              each.downTime, each.upTime))
                                ->GetComponent<AnalogButton>();
        Step();
        button->OnPressed();
        Step(15);
        EXPECT_NEAR(button->_pValue(), each.held, 0.01f) << each.downTime;
        button->OnReleased();
        Step(15);
        EXPECT_NEAR(button->_pValue(), each.released, 0.01f) << each.upTime;
    }
}

TEST_F(WidgetsTest, PipsRoundHalvesToEven) {
    SpawnCanvas(R"({"name": "Pips", "components": {"PipDisplay": {"_pips": ["./A", "./B", "./C"]}}, "children": [
        {"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}},
        {"name": "C", "components": {"Image": {}}}]})");
    const auto pips = Get<PipDisplay>("Pips");
    // Half of three pips is 1.5, which rounds to 2, so A and B are enabled and C is not.
    pips->_pNormMax(0.5f);
    EXPECT_TRUE(Get<Image>("B")->IsEnabled());
    EXPECT_FALSE(Get<Image>("C")->IsEnabled());
    for (const float fill : {0.25f, 0.75f}) {
        // The fill is a share of the two enabled pips. 0.25 gives 0.5, which rounds down to 0 and
        // leaves both dim; 0.75 gives 1.5, which rounds up to 2 and lights both.
        pips->_pNormFill(fill);
        for (const char* name : {"A", "B"}) EXPECT_FLOAT_EQ(Get<Image>(name)->GetColor().a, fill > 0.5f ? 1 : 0.2f);
    }
}

TEST_F(WidgetsTest, ARingGrowsAndFadesAfterItsPauseAndEachPartKeepsItsDepth) {
    SpawnCanvas(R"({"name": "Ring", "components": {"RingAnimator": {"_innnerRing": "./In", "_outerRing": "./Out",
        "_iconScaler": "./Icon", "_starBurst": "./Burst"}}, "children": [{"name": "In", "components": {"Image": {}}},
        {"name": "Out", "components": {"Image": {}}}, {"name": "Icon", "components": {"Image": {}}},
        {"name": "Burst", "components": {"Image": {}}}]})");
    // A depth unlike x and y reveals any scaling that overwrites z along with them.
    Find("Ring")->SetLocalScale({1, 1, 2});
    StepSeconds(1.9f);
    EXPECT_EQ(Find("Icon")->LocalScale(), Vector3::One());  // still pausing
    StepSeconds(1.1f);
    // Three seconds in, the fade is halfway, which fits a pause of two seconds and a fade of two
    // more. The last check at 4.1 seconds falls just after its end.
    EXPECT_NEAR(Get<Image>("Out")->GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(Find("Ring")->LocalScale().x, 1.75f, 0.02f);
    EXPECT_EQ(Find("Ring")->LocalScale().z, 2);
    EXPECT_NEAR(Find("Icon")->LocalScale().x, 1.1875f, 0.01f);
    EXPECT_EQ(Find("Icon")->LocalScale().z, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(Get<Image>("In")->GetColor().a, 0);
}

TEST_F(WidgetsTest, AMoverReportsItsArrivalAndGoesBackWhenDisabled) {
    SpawnCanvas(R"({"name": "Goal", "components": {"RectTransform": {"size": 10, "offset": [200, 0]}}},
        {"name": "Bag", "active": false, "components": {"RectTransform": {"size": 10, "offset": [50, 0]},
        "UIElementMover": {"_moveToRect": "../Goal", "_speed": 400, "_loop": false}}})");
    Step();
    // Taken while the bag is still inactive, before its mover can shift it.
    const Vector3 home = Find("Bag")->Position();
    bool hasArrived = false;
    // Added before activation so that the arrival cannot be missed. The 150 units at 400 a second
    // take about 0.375 seconds, well inside the one stepped.
    Get<UIElementMover>("Bag")->_onReachedPosition.Add([&] { hasArrived = true; });
    Find("Bag")->SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(hasArrived);
    EXPECT_LT(Distance(Find("Bag")->Position(), Find("Goal")->Position()), 0.1f);
    Find("Bag")->SetActive(false);
    // No frame is stepped after the deactivation, so the return has to happen within SetActive
    // itself.
    EXPECT_LT(Distance(Find("Bag")->Position(), home), 0.1f);
}

TEST_F(WidgetsTest, TheOrientationButtonLocksTheDisplayOnceThereIsAController) {
    SpawnCanvas(R"({"name": "Toggle", "components": {"Image": {},
        "OrientationButton": {"_border": ".", "_iconRotate": "./Free", "_iconLocked": "./Locked"}},
        "children": [{"name": "Free"}, {"name": "Locked"}]})");
    const auto button = Get<OrientationButton>("Toggle");
    // Clicked with no controller present, which must be harmless. The first click after one exists
    // is expected to lock, so this one must leave nothing toggled.
    button->OnClicked();
    const auto controller = SceneObject::Create()->AddComponent<OrientationController>();
    for (const bool isLocked : {true, false}) {
        button->OnClicked();
        EXPECT_EQ(controller->_pCurrentOrientation() != ScreenOrientation::AutoRotation, isLocked);
        EXPECT_EQ(Find("Locked")->IsActive(), isLocked);
        EXPECT_EQ(Find("Free")->IsActive(), !isLocked);
    }
}
