/*
 * Checks colour, camera, interface and mesh helpers against an engine scene built in each test.
 * Cameras and objects are placed at simple coordinates so that the expected numbers can be worked
 * out by hand, and exact limits are tested from both sides where a comparison is strict.
 */
#include "core/extensions/CameraExtensions.h"
#include "core/extensions/ColourExtensions.h"
#include "core/extensions/DrawExtensions.h"
#include "core/extensions/UiExtensions.h"
#include "core/math/GeometryExtensions.h"
#include "core/math/VectorExtensions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/MathMatchers.h"

using namespace engine;
using namespace Extensions;

namespace {

using GeometryHelpers = EngineTest;

TEST_F(GeometryHelpers, ColourRampEndsOnItsLastColour) {
    const std::vector ramp = {Color::Red(), Color::Green(), Color::Blue()};
    // Three colours span two intervals, so 0.25 lies halfway between red and green; half of 255 is
    // cut to 127, which is 7F.
    EXPECT_EQ(ToRGBHash(GetColourFromArray(ramp, 0.25f)), "#7F7F00");
    EXPECT_EQ(GetColourFromArray(ramp, 0.5f), Color::Green());
    // Time 1 falls on the last colour, which has no successor to blend with.
    EXPECT_EQ(GetColourFromArray(ramp, 1), Color::Blue());
    EXPECT_EQ(GetColourFromArray(std::nullopt, 0), Color::White());
    EXPECT_EQ(TakeWarnings("no colours passed in"), 1);
}

TEST_F(GeometryHelpers, InFrontIsStrictAndFollowsTheOthersAxis) {
    const auto target = Add<Camera>();
    const auto other = Add<Camera>();
    // Only the distance along the other's forward axis counts, here 5. After the turn to the right
    // that distance is -9, so the target is behind.
    target->Owner()->SetPosition({-9, 0, 5});
    EXPECT_TRUE(IsInfrontOf(target, other, 4.9f));
    EXPECT_FALSE(IsInfrontOf(target, other, 5));
    other->Owner()->SetForward(Vector3::Right());
    EXPECT_FALSE(IsInfrontOf(target, other));
}

TEST_F(GeometryHelpers, CamerasSeeAndBlend) {
    const auto camera = Add<Camera>();
    const Vector3 outside = camera->ViewportToWorldPoint({1.05f, 0.5f, 10});
    EXPECT_FALSE(IsInView(camera, outside));
    EXPECT_TRUE(IsInView(camera, outside, 0.1f));
    // The centre is out of view, but the box around it reaches inside.
    EXPECT_TRUE(AreBoundsInView(camera, {outside, Vector3::One()}));
    EXPECT_FALSE(IsInView(camera, {0, 0, -10}));
    // IsOnScreen accepts this point behind the camera while IsInView refuses it, so one cannot
    // replace the other.
    EXPECT_TRUE(IsOnScreen({0, 0, -10}, camera));

    const auto far = Add<Camera>();
    far->Owner()->SetPosition({8, 0, 0});
    far->SetFieldOfView(80);
    // The camera is both the start and the target, so its old values must be read before they are
    // overwritten: 0 to 8 gives 2, and 60 to 80 gives 65.
    Extensions_QXVPTM::Interpolate(camera, camera, far, 0.25f);
    EXPECT_EQ(camera->Owner()->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(camera->FieldOfView(), 65);
}

TEST_F(GeometryHelpers, ElementsArePlacedThroughTheInterfaceCamera) {
    const auto camera = Add<Camera>();
    camera->SetOrthographic(true);
    camera->Owner()->SetPosition({0, 0, -10});
    SetMainUICameraSource([camera] { return camera; });
    const auto element = SceneObject::Create();
    const Vector2 topMiddle(Screen::Size().x / 2, Screen::Size().y);
    SetScreenSpacePos(element, topMiddle);
    // The orthographic size is half the height of the view, so the top edge lies that far above
    // the centre.
    EXPECT_THAT(element->Position(), IsNear(Vector3(0, camera->OrthographicSize(), 0)));
    EXPECT_THAT(GetScreenSpacePos(element), IsNear(topMiddle));
}

TEST_F(GeometryHelpers, MeshBoundsAreLocalAndHoldTheOrigin) {
    Mesh mesh;
    mesh.SetVertices({{-1, -1, -1}, {1, 1, 1}});
    const auto root = SceneObject::Create();
    root->SetPosition({50, 0, 0});
    const auto part = SceneObject::Create("Part", root);
    part->SetLocalPosition({0, 0, 6});
    part->AddComponent<MeshRenderer>()->SetSharedMesh(&mesh);
    // The root's own position is ignored. The part covers z from 5 to 7, yet the box starts at 0
    // because it includes the origin.
    EXPECT_EQ(GetLocalMeshBounds(root), Bounds::FromMinMax({-1, -1, 0}, {1, 1, 7}));

    const int indices[] = {0, 1, 2, 2, 3, 0, 4};
    // The result is the number of the triangle, not an offset: 2, 3, 0 is triangle 1.
    EXPECT_EQ(FindTriangle(indices, [](int, int, int b, int) { return b == 3; }), 1);
    // The left-over index 4 forms no whole triangle, so the test function never sees it.
    EXPECT_EQ(FindTriangle(indices, [](int, int a, int, int) { return a == 4; }), -1);
}

}  // namespace
