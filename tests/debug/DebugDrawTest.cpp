/*
 * Checks the debug drawing functions in two ways. The first tests replace the line functions with
 * recorders, so that shapes can be compared as counts and end points without rendering. The
 * picture tests render offscreen, compare single pixels and tap a drawn menu page, and can keep
 * the images for a person to look at.
 */
#include "debug/drawing/DebugDraw.h"

#include "debug/DebugToolsTest.h"
#include "debug/drawing/DebugFloatingText.h"
#include "debug/drawing/GizmosPlus.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "support/DrawingTest.h"

using namespace engine;
using namespace DebugDraw;

namespace {

constexpr Color Ink = Color::White();

class DebugDrawTest : public DebugToolsTest {
protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        // Slot 1 receives lines drawn without an override and slot 2 those sent to Gizmos. The
        // base set-up runs first, with the engine ready before the slots are replaced.
        _drawLineFuncs()[1] = [this](Vector3 a, Vector3 b, Color) { _lines.push_back({a, b}); };
        _drawLineFuncs()[2] = [this](Vector3, Vector3, Color) { _gizmoLines++; };
    }

    std::vector<std::pair<Vector3, Vector3>> _lines;
    int _gizmoLines = 0;
};

// Draws the top page in each GUI pass, so that a page opened by Press also reaches the screen and
// can be tapped.
struct MenuDrawer : Component, GuiListener {
    void OnGui() override { TavrinDebugMenuManager::_pInstance()->TopPage()->DrawPage(); }
};

}  // namespace

TEST_F(DebugDrawTest, ShapesHaveTheirLinesAndBadLengthsDrawNothing) {
    const auto scaled = Spawn(R"({"position": [10, 0, 0], "scale": 2})");
    const auto lift = [](Vector3 point) { return point + Vector3::Up(); };
    // Each case holds the call, its number of lines and the ends of the first line. The plane of
    // size 10 has 11 lines each way, 22 in all. The star's six spikes have four edges each. An
    // edge length of 10 is longer than the round shapes, which then fall back to four sides; the
    // cylinder has two such rings and four uprights, 12 lines.
    const std::tuple<std::function<void()>, size_t, Vector3, Vector3> cases[] = {
        {[] { DrawPlane({}, Vector3::Up(), 10, Ink); }, 22, {-5, 0, -5}, {-5, 0, 5}},
        {[] {
             // The plane's -2 puts it at height 2. With a spacing of 3 there are four lines each
             // way, at -3, 0, 3 and 6.
             DrawPlane4({}, {0, 1, 0, -2}, 10, Ink, {}, 3);
         },
         8,
         {-3, 2, -3},
         {-3, 2, 7}},
        {[&] {
             // The size is a half extent and passes through the object's transform: the corner's x
             // is 10 - 2 * 1 = 8, its y is -2 * 2 = -4.
             DrawBox({}, {1, 2, 3}, Ink, scaled);
         },
         12,
         {8, -4, -6},
         {8, -4, 6}},
        {[] { DrawStar({}, 1, 3, Ink); }, 24, {-1, -1, -1}, {-3, 0, 0}},
        {[&] { DrawCircle({}, 1, 10, Ink, lift); }, 4, {1, 1, 0}, {0, 2, 0}},
        {[] { DrawCylinder({}, 1, 2, 10, Ink); }, 12, {0, -1, 1}, {1, -1, 0}},
    };
    for (const auto& [draw, count, start, end] : cases) {
        draw();
        EXPECT_EQ(_lines.size(), count);
        EXPECT_TRUE(_lines.at(0) == std::pair(start, end)) << count;
        _lines.clear();
    }

    // A zero or negative spacing or edge length has to end the call without a line.
    for (const float length : {0.0f, -1.0f}) {
        DrawPlane({}, Vector3::Up(), 10, Ink, {}, length);
        DrawCircleXZ({}, 1, length, Ink);
        DrawCylinder({}, 1, 1, length, Ink);
    }
    EXPECT_TRUE(_lines.empty());
}

TEST_F(DebugDrawTest, ASectorPlacesNoPointBeyondItsBuffer) {
    // The callback that may move a point sees each one placed, so it can count them and hands them
    // back unchanged.
    const auto countPoints = [](float innerRadius, float edgeLength) {
        int points = 0;
        DrawCircleSectorImmediate({}, {}, innerRadius, 1, 0, 3, edgeLength, Ink, Ink, [&](Vector3 point) {
            points++;
            EXPECT_FALSE(std::isnan(point.x));
            return point;
        });
        return points;
    };
    // The arc is 3 long, so edges of 1 need 4 points, and an inner radius of 0 adds a single
    // centre point.
    EXPECT_EQ(countPoints(0, 1), 5);
    // 300 edges would be needed here, but the count stops at 64.
    EXPECT_EQ(countPoints(1, 0.01f), 64);
    EXPECT_EQ(countPoints(1, 0), 0);
    EXPECT_EQ(countPoints(0, 1e-20f), 0);
    EXPECT_EQ(TakeWarnings("still too small"), 1);
}

TEST_F(DebugDrawTest, AnOverrideLastsForOneShape) {
    // The first override wins and the second just warns. The box uses it up with its 12 edges, so
    // the line after it goes the usual way.
    DrawLineFunc(EDrawLineFunc::Gizmos);
    DrawLineFunc(EDrawLineFunc::Debug);
    EXPECT_EQ(TakeWarnings("already set"), 1);
    DrawBox({}, Vector3::One(), Ink);
    DrawLine({}, {}, Ink);
    EXPECT_EQ(_gizmoLines, 12);
    EXPECT_EQ(_lines.size(), 1u);
}

TEST_F(DebugPicturesTest, ShapesAndFloatingTextAreDrawnForOneFrame) {
    const auto camera = Spawn(R"({"position": [0, 5, -10], "rotation": [20, 0, 0], "components": {"Camera": {}}})");
    Gizmos::SetVisible(true);
    DrawPlane({}, Vector3::Up(), 16, Color::Gray());
    DrawBox({-6, 1, 0}, Vector3::One(), Color::Cyan());
    DrawStar({-3, 1.5f, 0}, 0.4f, 1.4f, Color::Yellow());
    DrawCylinder({6, 1, 0}, 1, 2, 0.4f, Color::Green());
    DrawTransform({0, 0.1f, -3}, {}, Vector3::One() * 1.5f);
    DrawCircleSectorImmediate({0, 1, 0}, {}, 0.7f, 1.8f, 0, 4, 0.3f, Color::Magenta().WithAlpha(0.6f), Ink);
    DrawQuadImmediate({2.5f, 0.5f, 0}, {2.5f, 2, 0}, {4, 2, 0}, {4, 0.5f, 0}, Color::Red(), Ink);
    GizmosPlus::DrawArc({}, Vector3::Back(), 90, 4);
    GizmosPlus::DrawWireCube({-6, 4, 2}, {2, 1, 1}, Quaternion::Euler(0, 30, 30));
    DebugFloatingText::Draw({0, 3, 0}, {0, 0.5f, 0}, "Floating text", Color::Yellow(), camera);
    Keep("shapes");

    // This point lies inside the red quad and away from its outline, so the pixel shows the fill.
    const Vector3 inQuad = camera->GetComponent<Camera>()->WorldToScreenPoint({3.6f, 1.5f, 0});
    EXPECT_THAT(Graphics::Capture()->GetPixel(inQuad.x, inQuad.y), IsColor(Color::Red()));
    EXPECT_TRUE(FindComponent<DebugFloatingText>()->Owner()->Rotation() == camera->Rotation());
    // Nothing is drawn again, so the quad must be gone and the text back in its pool.
    Step(2);
    EXPECT_THAT(Graphics::Capture()->GetPixel(inQuad.x, inQuad.y), testing::Not(IsColor(Color::Red())));
    EXPECT_EQ(DebugFloatingTextPool::_pInstance()->_pActiveCount(), 0);
}

TEST_F(DebugPicturesTest, ADrawnPageTakesTaps) {
    Add<Camera>();
    AddMenu();
    Resources::Load<SceneObject>("bikes/player/Orrin");
    Press({"CORE TECH", "SYSTEM INFO"});
    Add<MenuDrawer>();
    Step(3);
    Keep("system-info");

    const auto manager = TavrinDebugMenuManager::_pInstance();
    // Button 0 is the way back, so 1 is the first real entry. The tap counts y from the opposite
    // edge to the GUI, hence the subtraction.
    const Vector2 cell = manager->_menuButtonArea.Min() + manager->GetButtonPosition(1, nullptr).Center();
    Input::InjectTap({cell.x, CurrentOptions().height - cell.y});
    Step(5);
    EXPECT_EQ(manager->TopPage()->_debugMenuName, "QUALITY");

    Press({"...", "...", "ASSET REPORT", "Save snapshot 1", "Show asset report"});
    Step(3);
    Keep("asset-report");
}
