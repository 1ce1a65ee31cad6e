/*
 * Draws small canvases off screen and checks single pixels of the captured picture. Each test
 * builds its elements from JSON over a black background, lets a frame pass and reads the red
 * channel, so white shows as 1 and nothing drawn as 0. Pixel rows count from the bottom. The
 * positions and expected values depend on the 200 by 100 picture that the fixture asks for.
 */
#include "engine/gui/Image.h"
#include "engine/gui/immediate/ImmediateGui.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"
#include "support/GuiTest.h"

using namespace engine;

namespace {

class GuiDrawingTest : public GuiTest {
protected:
    void Configure(Options& options) override {
        options.display = DisplayKind::Offscreen;
        options.width = 200;
        options.height = 100;
    }

    /// Over black.
    void Draw(const std::string& children) {
        // The last canvas has to go first, or its elements would still be drawn and counted in the
        // draw calls.
        DestroyNow(_canvas);
        SpawnCanvas(R"({"components": {"Image": {"color": "#000000"}}},)" + children);
        Capture();
    }
    // A test that changes an element after Draw calls this itself, as the picture shows the state
    // at the last capture.
    void Capture() {
        Step();
        _picture = Graphics::Capture();
    }
    float Red(int x, int y) const { return _picture->GetPixel(x, y).r; }

    std::unique_ptr<Texture> _picture;
};

// Four-sided values run left, bottom, right, top. The mask's padding [0, 50, 100, 0] thus leaves x
// below 100 and y above 50, the top left quarter. The hollow border of 60 at the left and 30 at
// the top leaves a hole right of x 60 and below y 70, where of the four samples only the bottom
// right falls. The round fills start at the top middle.
TEST_F(GuiDrawingTest, FillsMasksGradientsAndGroups) {
    // The red at the top left, top right, bottom right and bottom left.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {R"("Image": {"fill": 0.5})", {1, 0, 0, 1}},
        {R"("Image": {"fill": 0.5, "fillDirection": "Down"})", {1, 1, 0, 0}},
        {R"("Image": {"fill": 0.75, "fillDirection": "Clockwise"})", {0, 1, 1, 1}},
        {R"("Image": {"fill": 0.25, "fillDirection": "Anticlockwise"})", {1, 0, 0, 0}},
        {R"("Image": {"gradient": ["#ffffff", "#000000"]})", {0.75f, 0.75f, 0.25f, 0.25f}},
        {R"("Image": {}, "ClipMask": {"padding": [0, 50, 100, 0]})", {1, 0, 0, 0}},
        {R"("Image": {}, "CanvasGroup": {"alpha": 0.5})", {0.5f, 0.5f, 0.5f, 0.5f}},
        {R"("Image": {"border": [60, 0, 0, 30], "hollow": true})", {1, 1, 0, 1}},
    };
    for (const auto& [components, expected] : cases) {
        Draw(fmt::format(R"({{"components": {{{}}}}})", components));
        // The centres of the four quarters; a gradient from white at the top to black has 0.75 at
        // row 75 of 100.
        const std::array seen{Red(50, 75), Red(150, 75), Red(150, 25), Red(50, 25)};
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.02f), expected)) << components;
    }
}

TEST_F(GuiDrawingTest, AMaskInsideAnotherFadesWhereTheOuterCutsItAndNowhereElse) {
    // The outer fades 20 pixels at each edge of its window, the bottom 80 rows; the inner cuts off the right half.
    Draw(R"({"components": {"ClipMask": {"padding": [0, 0, 0, 20], "softness": [20, 20]}}, "children": [
             {"components": {"ClipMask": {"padding": [0, 0, 100, 0]}}, "children": [{"components": {"Image": {}}}]}]})");
    // Ten pixels inside the outer window's top edge at 80 and its bottom edge at 0, so about
    // halfway through either fade.
    for (const auto& [x, y] : {std::pair{50, 70}, {50, 10}}) {
        EXPECT_GT(Red(x, y), 0.2f) << x << ", " << y;
        EXPECT_LT(Red(x, y), 0.8f) << x << ", " << y;
    }
    // A channel is at most 1, so a sum of 2 needs both pixels fully white. They are, although x 2
    // is close to the outer's left edge: across, the inner window is the narrower one, and it has
    // no softness.
    EXPECT_EQ(Red(2, 40) + Red(98, 40), 2);
    EXPECT_EQ(Red(102, 40) + Red(50, 85), 0);
}

TEST_F(GuiDrawingTest, BordersKeepTheirSize) {
    Texture texture(4, 4, TextureFormat::RGBA32, {TextureFilter::Point});
    texture.SetPixel(0, 3, Color::Red());
    Sprite sprite(&texture);
    Draw(R"({"name": "A", "components": {"Image": {"border": 1, "borderScale": 10}}})");
    Get<Image>("A")->SetSprite(&sprite);
    Capture();
    // The texture's one-pixel border is drawn ten pixels wide, so its top left corner covers x 0
    // to 9 and y 90 to 99. The next test points lie one pixel outside.
    EXPECT_EQ(Red(9, 90), 1);
    EXPECT_EQ(Red(10, 90) + Red(9, 89) + Red(0, 0), 0);
}

TEST_F(GuiDrawingTest, TextIsUprightAndLabelsShareOneBatch) {
    Draw(R"({"components": {"Text": {"text": "L", "size": 80, "bold": true}}})");
    // The top of the stem and the end of the foot. The point above the foot is empty; in an L
    // turned upside down or mirrored, the filled and empty points would differ.
    EXPECT_EQ(Red(88, 70) + Red(112, 27), 2);
    EXPECT_EQ(Red(112, 70), 0);
    // A label without an outline keeps its letters' own weight: the stem is twelve pixels, shaded at each side.
    EXPECT_EQ(Red(81, 50) + Red(96, 50), 0);
    EXPECT_EQ(Red(83, 50) + Red(94, 50), 2);
    const int callsForOne = Graphics::Statistics().drawCalls;

    const char* row = R"({{"components": {{"RectTransform": {{"size": [200, 30], "offset": [0, {}]}}, "Image": {{}}}},
                          "children": [{{"components": {{"Text": {{"text": "Row", "size": 20}}}}}}]}})";
    Draw(fmt::format(fmt::runtime(row), -32) + "," + fmt::format(fmt::runtime(row), 0) + "," +
         fmt::format(fmt::runtime(row), 32));
    // Three images with three labels take as many draw calls as the single label above, so neither
    // the rows nor the change from image to text may start a new batch.
    EXPECT_EQ(Graphics::Statistics().drawCalls, callsForOne);
}

TEST_F(GuiDrawingTest, ANoticeCoversTheScreenInItsColourWithItsWordsInWhite) {
    // As start-up does while it waits for the saved game: again and again, before the first frame.
    for (int shown = 0; shown < 3; ++shown) Gui::ShowNotice("Waiting");
    const std::unique_ptr<Texture> picture = Graphics::Capture();
    for (const auto& [x, y] : {std::pair{2, 2}, {197, 97}}) {
        EXPECT_THAT(picture->GetPixel(x, y), IsColor(Color(0.05f, 0.04f, 0.15f))) << x << ", " << y;
    }
    // The least channel of a pixel is high only if all three are, so this finds white and not
    // merely a bright colour.
    float whitest = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const Color pixel = picture->GetPixel(x, y);
            whitest = std::max(whitest, std::min({pixel.r, pixel.g, pixel.b}));
        }
    }
    EXPECT_GT(whitest, 0.9f);
}

}  // namespace
