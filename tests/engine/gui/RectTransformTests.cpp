/*
 * Checks where elements end up on the screen for given anchors, sizes, margins, scalers and
 * layouts. Canvases are built from JSON, and the resulting rectangles or positions are compared
 * with numbers worked out for a 1280 by 720 screen, or for the size that a test changes to.
 * Rectangles are x, y, width and height, with y counted from the bottom. Anchors resolve as soon
 * as they are set, while the layout tests step a frame before they look.
 */
#include "engine/assets/Resources.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/layout/Layout.h"
#include "support/GuiTest.h"

using namespace engine;

namespace {

using RectTest = GuiTest;

// The rect text goes inside the RectTransform's braces, and more names further components beside
// it. The children are joined by commas, so calls can be nested to build a tree.
std::string Widget(const std::string& name, const std::string& rect, const std::string& more = {},
                   const std::string& children = {}) {
    // The comma before further components is written only if there are some, as JSON allows no
    // trailing comma.
    return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{{}}}{}{}}}, "children": [{}]}})", name,
                       rect, more.empty() ? "" : ",", more, children);
}

TEST_F(RectTest, PlacementsResolveBeforeTheFirstFrame) {
    // Margins run left, bottom, right, top: [10, 20, 30, 40] leaves 1280 - 40 by 720 - 60. Two
    // values are across and upright, and one is for all sides. In the last case the anchors span x
    // 320 to 640, and the margin of 10 leaves 330 to 630.
    const std::pair<const char*, Rect> cases[] = {
        {"", {0, 0, 1280, 720}},
        {R"("margins": [10, 20, 30, 40])", {10, 20, 1240, 660}},
        {R"("size": [200, 100], "offset": [10, 0])", {550, 310, 200, 100}},
        {R"("anchor": "top-right", "size": [200, 100], "offset": [-10, -20])", {1070, 600, 200, 100}},
        {R"("anchor": "bottom-edge", "size": 80, "margins": [40, 0], "offset": [0, 5])", {40, 5, 1200, 80}},
        {R"("anchor": [0.25, 0, 0.5, 1], "pivot": [0, 1], "margins": 10)", {330, 10, 300, 700}},
    };
    for (const auto& [json, expected] : cases) {
        SpawnCanvas(Widget("A", json));
        EXPECT_THAT(ScreenRectOf("A"), IsRect(expected.x, expected.y, expected.width, expected.height)) << json;
    }
    // A size applies just along the axes that a preset doesn't stretch: an edge or a row keeps 100
    // of height and takes the screen's width, a column the reverse, and "stretch" ignores it.
    const std::pair<const char*, Rect> presets[] = {
        {"top-left", {0, 620, 100, 100}},  {"top", {590, 620, 100, 100}},       {"top-right", {1180, 620, 100, 100}},
        {"left", {0, 310, 100, 100}},      {"center", {590, 310, 100, 100}},    {"right", {1180, 310, 100, 100}},
        {"bottom-left", {0, 0, 100, 100}}, {"bottom", {590, 0, 100, 100}},      {"bottom-right", {1180, 0, 100, 100}},
        {"stretch", {0, 0, 1280, 720}},    {"top-edge", {0, 620, 1280, 100}},   {"bottom-edge", {0, 0, 1280, 100}},
        {"left-edge", {0, 0, 100, 720}},   {"right-edge", {1180, 0, 100, 720}}, {"row", {0, 310, 1280, 100}},
        {"column", {590, 0, 100, 720}},
    };
    for (const auto& [preset, expected] : presets) {
        SpawnCanvas(Widget("A", fmt::format(R"("anchor": "{}", "size": 100)", preset)));
        EXPECT_THAT(ScreenRectOf("A"), IsRect(expected.x, expected.y, expected.width, expected.height)) << preset;
    }
}

TEST_F(RectTest, WritingThePositionMovesTheAnchoredPosition) {
    SpawnCanvas(Widget("A", R"("anchor": "top-left", "size": 100)"));
    Find("A")->SetPosition({300, 500, 0});
    // Measured from the anchor at the top left, (0, 720): 500 - 720 is -220. The anchored position
    // is what stays when the screen changes, so at a height of 600 the element moves to 380.
    EXPECT_EQ(Get<RectTransform>("A")->AnchoredPosition(), Vector2(300, -220));
    Resize(1000, 600);
    EXPECT_EQ(Find("A")->Position(), Vector3(300, 380, 0));
}

TEST_F(RectTest, CopiesKeepTheirPlaceUnderAnotherParent) {
    SpawnCanvas(Widget("Box", R"("size": [400, 200])") + "," +
                Widget("A", R"("anchor": "top", "size": 50, "offset": [0, -10])"));
    const Ref<SceneObject> copy = Instantiate(Find("A"), Find("Box"));
    // The box's top edge is at 460, and the offset of -10 counts from there, no longer from the
    // screen's top.
    EXPECT_EQ(copy->Position(), Vector3(640, 450, 0));
    // With true the place on the screen stays and the anchored position is worked out anew, 450 -
    // 720. With false, below, the anchored position stays and the place follows: 460 - 270 is 190.
    copy->SetParent(_canvas, true);
    EXPECT_EQ(RectTransform::Of(copy)->AnchoredPosition(), Vector2(0, -270));
    copy->SetParent(Find("Box"), false);
    EXPECT_EQ(copy->Position(), Vector3(640, 190, 0));
}

TEST_F(RectTest, EdgesAndOffsetsMoveTheChildrenAtOnce) {
    SpawnCanvas(Widget("A", "", "", Widget("B", R"("anchor": "bottom-right", "size": 10)")));
    const Ref<RectTransform> rect = Get<RectTransform>("A");
    // From 100 right of the left edge to 200 left of the right edge, x 100 to 1080. The inset then
    // sets the upright axis alone: 20 below the top and 50 high, y 650 to 700. No frame is stepped
    // before the child is read.
    rect->SetOffsets({100, 0}, {-200, 0});
    rect->SetInsetAndSize(RectEdge::Top, 20, 50);
    EXPECT_EQ(Find("B")->Position(), Vector3(1080, 650, 0));
    EXPECT_THAT(rect->ScreenRect(), IsRect(100, 650, 980, 50));
}

TEST_F(RectTest, TurningTheScreenSwapsPlacementAndScale) {
    SpawnCanvas(Widget("A", R"("anchor": "left", "size": [300, 150], "portrait": {"anchor": "top", "scale": 2})") +
                    "," + Widget("B", R"("anchor": "right", "size": 100, "portrait": {"anchor": "bottom"})"),
                R"("CanvasScaler": {})");
    // The scaler draws at two thirds here, so 300 by 150 becomes 200 by 100.
    EXPECT_THAT(ScreenRectOf("A"), IsRect(0, 310, 200, 100));
    // A scale that the game gives an element, such as a focused button's, is its own where no placement names one.
    Find("B")->SetLocalScale(Vector3::One() * 0.5f);
    Resize(720, 1280);
    // Two thirds again on the turned screen, then doubled by the portrait scale. Turning back has
    // to undo that scale as well, or A would stay twice its size.
    EXPECT_THAT(ScreenRectOf("A"), IsRect(160, 1080, 400, 200));
    EXPECT_EQ(Find("B")->LocalScale(), Vector3::One() * 0.5f);
    Resize(1280, 720);
    EXPECT_THAT(ScreenRectOf("A"), IsRect(0, 310, 200, 100));
    EXPECT_EQ(Find("B")->LocalScale(), Vector3::One() * 0.5f);
}

TEST_F(RectTest, TheReferenceSizeTurnsForAPortraitScreenAndItsWidthStaysOnIt) {
    // The reference is 1000 by 500 on its side; the scale follows the width at 0, the height at 1, but where the
    // screen is narrower than the reference its width is followed whatever the match.
    const std::tuple<float, int, int, float> cases[] = {
        {0, 1000, 500, 100}, {1, 1500, 500, 100},  {0, 500, 500, 50},  {0, 400, 1000, 80},        {1, 1000, 400, 80},
        {1, 500, 500, 50},   {0.5f, 800, 500, 80}, {1, 400, 1000, 80}, {0.5f, 2000, 500, 141.42f}};
    for (const auto& [match, width, height, size] : cases) {
        SpawnCanvas(Widget("A", R"("size": 100)"),
                    fmt::format(R"("CanvasScaler": {{"reference": [1000, 500], "match": {}}})", match));
        Resize(width, height);
        EXPECT_NEAR(ScreenRectOf("A").width, size, 0.01f) << match << " on " << width << "x" << height;
    }
}

TEST_F(RectTest, ACameraCanvasFillsItsView) {
    // The camera is moved and turned so that the canvas has to follow its view; with neither, a
    // canvas left at the origin might pass unnoticed.
    _canvas = Spawn(R"({"children": [
        {"name": "Eye", "position": [5, 2, 0], "rotation": [0, 40, 0], "components": {"Camera": {}}},
        {"components": {"Canvas": {"camera": "#Eye"}, "CanvasScaler": {"match": 1}}, "children": [)" +
                    Widget("A", R"("anchor": "bottom-right", "size": 300)", R"("Image": {})") + "]}]}");
    Resize(1000, 540);
    // The height decides the scale, here a half: 300 becomes 150, in the corner that ends at x
    // 1000. The two hit points lie five pixels to either side of its left edge.
    EXPECT_THAT(ScreenRectOf("A"), IsRect(850, 0, 150, 150));
    EXPECT_EQ(Widgets::HitTest({855, 145}), Find("A"));
    EXPECT_FALSE(Widgets::HitTest({845, 145}));
}

TEST_F(RectTest, NestedLayoutsFitTheirContent) {
    const std::string cells = Widget("C0", "") + "," + Widget("C1", "") + "," + Widget("C2", "");
    // The list's inner width is 430 - 20, exactly two cells of 200 and their gap, so C2 starts a
    // second row. The grid is then 110 high, and Last follows 5 below it.
    SpawnCanvas(
        Widget("List", R"("anchor": "top-left", "size": 430)",
               R"("StackLayout": {"padding": 10, "spacing": 5, "stretch": true, "fitHeight": true})",
               Widget("Grid", "", R"("GridLayout": {"cell": [200, 50], "spacing": 10, "fitHeight": true})", cells) +
                   "," + Widget("Last", R"("size": 30)")));
    Step();
    EXPECT_THAT(ScreenRectOf("C1"), IsRect(220, 660, 200, 50));
    EXPECT_THAT(ScreenRectOf("C2"), IsRect(10, 600, 200, 50));
    EXPECT_THAT(ScreenRectOf("Last"), IsRect(10, 565, 410, 30));
    Find("C0")->SetActive(false);
    Step();
    // Without C0 the two cells left fit in one row, and the list shrinks with the grid inside it:
    // 10 + 50 + 5 + 30 + 10 is 105. One frame has to be enough for both.
    EXPECT_THAT(ScreenRectOf("List"), IsRect(0, 615, 430, 105));
}

TEST_F(RectTest, AShrinkingStackKeepsItsItemsSizeUntilTheyRunPastIt) {
    const std::string rows =
        Widget("R0", R"("size": 40)") + "," + Widget("R1", R"("size": 40)") + "," + Widget("R2", R"("size": 40)");
    // The margins leave a list 100 wide and 200 high, where three rows of 40 and two gaps of 10
    // take 140 and keep their size.
    SpawnCanvas(Widget("List", R"("margins": [0, 520, 1180, 0])",
                       R"("StackLayout": {"spacing": 10, "stretch": true, "shrink": true})", rows));
    Step();
    EXPECT_THAT(ScreenRectOf("R2"), IsRect(0, 580, 100, 40));
    Resize(1280, 630);  // the list is 110 high, and 140 would run past it
    Step();
    // The gaps keep their 10 each, and the rows share the other 90.
    EXPECT_THAT(ScreenRectOf("R0"), IsRect(0, 600, 100, 30));
    EXPECT_THAT(ScreenRectOf("R2"), IsRect(0, 520, 100, 30));
}

TEST_F(RectTest, AStackFitsItsContentBothWaysAlongEitherAxis) {
    const std::string items = Widget("A", R"("size": [100, 30])") + "," + Widget("B", R"("size": [60, 50])");
    // Along the axis the sizes and the gap add up, 100 + 5 + 60 or 30 + 5 + 50; across it the
    // largest item decides.
    for (const auto& [axis, width, height] : {std::tuple("Horizontal", 165, 50), {"Vertical", 100, 85}}) {
        const auto canvas = SpawnCanvas(Widget(
            "List", R"("anchor": "top-left", "size": 10)",
            fmt::format(R"("StackLayout": {{"axis": "{}", "spacing": 5, "fitWidth": true, "fitHeight": true}})", axis),
            items));
        Step();
        EXPECT_EQ(ScreenRectOf("List").width, width) << axis;
        EXPECT_EQ(ScreenRectOf("List").height, height) << axis;
        DestroyNow(canvas);
    }
}

TEST_F(RectTest, AnUnknownPresetIsRefused) {
    Resources::AddText("Bad.json", Widget("A", R"("anchor": "middle")"));
    EXPECT_FALSE(Resources::Load<SceneObject>("Bad"));
    // The load gives nothing, and the one error names the preset that isn't known.
    EXPECT_EQ(TakeErrors("middle"), 1);
}

}  // namespace
