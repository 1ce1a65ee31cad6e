/*
 * Checks a camera's arithmetic without drawing: world points to the screen and back, rays,
 * matrices, field of view, the choice of the main camera and culling. The expected numbers follow
 * from a screen of 1280 x 720 pixels, which some tests turn to 720 x 1280 with a resize followed
 * by a step. Cameras come either from JSON, where a test needs a place, a tag or layers, or from
 * Add.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Display.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace engine;

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsWithoutADisplay) {
    // At 90 degrees the view reaches 10 units up at a depth of 10, which is 360 pixels. The first
    // point lies 10 to the right and 5 up, so it lands at 640 + 360 = 1000 and 360 + 180 = 540. So
    // far from the origin floats are about 0.002 apart, hence the tolerance of 0.01.
    const auto camera = Spawn(R"({"position": [0, 2, 30000], "rotation": [0, 90, 0],
                                  "components": {"Camera": {"fieldOfView": 90}}})")
                            ->GetComponent<Camera>();
    // Looking along +x, right is -z.
    EXPECT_LT(Distance(camera->WorldToScreenPoint({10, 7, 29990}), {1000, 540, 10}), 0.01f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({-10, 2, 30000}).z, 0);

    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const Vector3 point(20, 5, 30003);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 0.01f);
        const Ray ray = camera->ScreenPointToRay(screen.XY());
        // Going as far along the ray as the point is from its origin must end at the point,
        // wherever the projection starts its rays.
        EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 0.01f);
        const Vector3 clip = camera->ProjectionMatrix().MultiplyPoint(camera->ViewMatrix().MultiplyPoint(point));
        // The matrices give -1 to 1 across the view, and the viewport runs from 0 to 1.
        EXPECT_LT(Distance(clip.XY() / 2 + Vector2(0.5f, 0.5f), camera->WorldToViewportPoint(point).XY()), 0.001f);
    }
}

TEST_F(CameraTest, PortraitKeepsEnoughOfTheWidthInView) {
    const auto camera = Add<Camera>();
    camera->SetMinHorizontalFieldOfView(90);
    Display::Resize(720, 1280);
    Step();
    // With 90 degrees across, a point 45 degrees to the right lies on the right edge.
    EXPECT_NEAR(camera->WorldToViewportPoint({10, 0, 10}).x, 1, 1e-4f);
    // The widening applies to the view only, and the field of view that was set reads as before.
    EXPECT_EQ(camera->FieldOfView(), 60);
}

TEST_F(CameraTest, ViewFollowsItsFieldOfViewAndTheScreensSize) {
    const auto camera = Add<Camera>();
    const auto heightAt45Degrees = [&] { return camera->WorldToViewportPoint({0, 10, 10}).y; };
    // Half of the default 60 degrees is 30, so the point is at 0.5 / 0.577 + 0.5 = 1.366, above
    // the top edge.
    EXPECT_NEAR(heightAt45Degrees(), 0.5f / std::tan(30 * Deg2Rad) + 0.5f, 1e-4f);
    // 90 degrees from left to right are in view already.
    camera->SetFieldOfView(90);
    camera->SetMinHorizontalFieldOfView(90);
    EXPECT_NEAR(heightAt45Degrees(), 1, 1e-4f);
    // Narrow enough to widen the view: 90 degrees across leave tan(45) / (720 / 1280) up and down.
    Display::Resize(720, 1280);
    Step();
    EXPECT_NEAR(heightAt45Degrees(), 0.5f * 720 / 1280 + 0.5f, 1e-4f);
    EXPECT_NEAR(camera->Aspect(), 720.0f / 1280, 1e-6f);
}

TEST_F(CameraTest, MainIsTheEnabledOneWithTheTag) {
    Add<Camera>();
    const auto tagged = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})")->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    // The untagged camera is still enabled but does not take the place of the tagged one.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, CullsByFrustumMaskAndLayerDistance) {
    DrawList list;
    list.Begin(*Spawn(R"({"components": {"Camera": {"layers": [0, 1], "layerCullDistances": [0, 50]}}})")
                    ->GetComponent<Camera>());
    // The list takes layers 0 and 1, so layer 2 is never visible. Layer 1 ends at a distance of
    // 50, while the 0 for layer 0 sets no limit. The centre at 50.5 is past the end, but its box
    // reaches back to what is still shown.
    const struct {
        Vector3 center;
        int layer;
        bool visible;
    } cases[] = {{{0, 0, 100}, 0, true}, {{0, 0, -10}, 0, false}, {{50, 0, 10}, 0, false},
                 {{0, 0, 10}, 2, false}, {{0, 0, 100}, 1, false}, {{0, 0, 50.5f}, 1, true}};
    for (const auto& [center, layer, visible] : cases) {
        EXPECT_EQ(list.IsVisible({center, Vector3::One()}, layer), visible) << center.z << " on layer " << layer;
    }
}
