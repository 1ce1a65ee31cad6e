/*
 * Captures the Street template on a wide and on a tall display and checks the colours of the
 * trail, the fire and the menu.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "support/DrawingTest.h"

using namespace engine;

using ShowcaseTest = DrawingTest;

TEST_F(ShowcaseTest, ModelsEffectsAndAMenuAppearWhereTheCameraSaysInBothOrientations) {
    for (const auto& [width, height] : {std::pair(640, 360), {360, 640}}) {
        Display::Resize(width, height);
        const auto street = Spawn(R"({"template": "showcase/Street"})");
        StepSeconds(0.6f);
        const auto picture = Graphics::Capture();
        const auto seenAt = [&](Vector3 point) {
            // Asking the scene's own camera lets the same world point be checked in both
            // orientations.
            const Vector3 pixel = street->GetComponentInChildren<Camera>()->WorldToScreenPoint(point);
            return picture->GetPixel(ToInt(pixel.x), ToInt(pixel.y));
        };
        EXPECT_THAT(seenAt({-2.5f, 0.3f, 29}), IsColor(Color::Cyan())) << "the trail of the animated bike";
        EXPECT_GT(seenAt({4, 1, 34}).r, 0.9f) << "the fire";
        // The menu is looked for at a fixed distance from the lower right corner.
        EXPECT_THAT(picture->GetPixel(width - 25, 25), IsColor(*ParseColor("#c02080"))) << "the menu";
        DestroyNow(street);
    }
}
