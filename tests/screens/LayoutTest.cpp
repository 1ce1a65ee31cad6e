#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/draw/WidgetWalk.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "screens/ScreenTour.h"
#include "screens/menu/ScrollComponent.h"
#include "screens/results/Screen_Leaderboard.h"
#include "ui/localisation/TavrinNGUILocalize.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

enum class Kind { Text, Button, Panel };

/// What a player reads or presses, or a solid picture that could lie over it, where it lies on the screen in pixels.
struct Box {
    SceneObject* object = nullptr;
    bool isScrolled = false;        // in a list or a carousel, which may run past the edges
    SceneObject* screen = nullptr;  // the screen whose tree it is in
    Rect rect;                      // a text's glyphs, or a button's or a panel's rectangle; cut by the masks above it
    Kind kind = Kind::Text;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = Max(a.Min(), b.Min());
    return Rect::FromMinMax(min, Max(min, Min(a.Max(), b.Max())));
}

Rect ToPixels(const Matrix4& toPixels, Vector2 min, Vector2 max) {
    const Bounds box = Bounds::FromMinMax(Vector3(min), Vector3(max)).Transformed(toPixels);
    return Rect::FromMinMax(box.Min().XY(), box.Max().XY());
}

/// The part of a text's box that its letters take, from a little below the baseline to the cap height.
std::optional<Rect> InkOf(Text& text, const WidgetNode& node) {
    const TextLayout& layout = text.Layout();
    std::optional<Rect> ink;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.advance <= 0) continue;
        const Vector2 min = node.rect.Min() + glyph.pen + Vector2(0, -0.15f * glyph.size);
        const Rect letter = ToPixels(node.toPixels, min, min + Vector2(glyph.advance, 0.85f * glyph.size));
        ink = ink ? Rect::FromMinMax(Min(ink->Min(), letter.Min()), Max(ink->Max(), letter.Max())) : letter;
    }
    return ink;
}

bool IsInScroller(SceneObject* object) {
    for (; object; object = object->Parent().Get())
        if (object->GetComponent<ScrollView>() || object->GetComponent<ScrollComponent>()) return true;
    return false;
}

SceneObject* ScreenAbove(SceneObject* object) {
    for (; object; object = object->Parent().Get())
        if (object->GetComponent<ScreenBase>()) return object;
    return nullptr;
}

bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->Parent().Get())
        if (object == ancestor) return true;
    return false;
}

std::string PathOf(const SceneObject* object, const SceneObject* screen) {
    std::string path = object->Name();
    for (object = object->Parent().Get(); object && object != screen; object = object->Parent().Get())
        path = object->Name() + "/" + path;
    return path;
}

std::string Describe(const Box& box) {
    const std::string where = box.screen ? box.screen->Name() + ": " : "";
    const Ref<Text> text = box.object->GetComponent<Text>();
    const std::string label = box.kind == Kind::Text ? " \"" + text->GetText() + "\"" : "";
    return fmt::format("{}{}{} at {:.0f},{:.0f} {:.0f}x{:.0f}", where, PathOf(box.object, box.screen), label,
                       box.rect.x, box.rect.y, box.rect.width, box.rect.height);
}

/// The texts, buttons and solid images that can be seen, in drawing order. A button that draws nothing is only a
/// place to press, and a picture or a translucent shade leaves what is below it readable.
std::vector<Box> VisibleBoxes() {
    std::vector<Box> boxes;
    for (const Ref<Canvas> canvas : Canvas::Roots()) {
        WalkWidgets(*canvas, WalkPurpose::Draw, [&](const WidgetNode& node) {
            const float alpha = node.graphic ? node.tint.a * node.graphic->GetColor().a : 0;
            if (alpha < 0.05f) return;
            const auto text = dynamic_cast<Text*>(node.graphic);
            const auto image = dynamic_cast<Image*>(node.graphic);
            Kind kind = Kind::Text;
            // A camera's picture has a shape of its own inside its box, so its box says nothing.
            if (node.object->GetComponent<Button>() && !dynamic_cast<RawImage*>(node.graphic)) {
                kind = Kind::Button;
            } else if (image && image->IsSolid() && alpha > 0.8f) {
                kind = Kind::Panel;
            } else if (!text) {
                return;
            }
            std::optional<Rect> rect =
                kind == Kind::Text ? InkOf(*text, node) : ToPixels(node.toPixels, node.rect.Min(), node.rect.Max());
            if (!rect) return;
            if (node.clip) rect = Intersection(*rect, node.clip->rect);
            if (rect->width < 1 || rect->height < 1) return;
            boxes.push_back({node.object, IsInScroller(node.object), ScreenAbove(node.object), *rect, kind});
        });
    }
    return boxes;
}

/// What a text keeps of its size once it has shrunk to fit its box; the shipped ones keep more than 0.6.
float ShrinkOf(Text& text) {
    float least = text.FontSize();
    for (const PlacedGlyph& glyph : text.Layout().glyphs) least = std::min(least, glyph.size);
    return text.FontSize() > 0 ? least / text.FontSize() : 1;
}

/// A text or a button keeps clear of the edges; a panel may lie along one, as a bar does, but not run past it.
bool StaysOnScreen(const Box& box, Vector2 screen) {
    constexpr float Gap = 4;  // pixels
    const float gap = box.kind == Kind::Panel ? -0.5f : Gap;
    return box.rect.x >= gap && box.rect.y >= gap && box.rect.XMax() <= screen.x - gap &&
           box.rect.YMax() <= screen.y - gap;
}

/// Whether the first lies inside the second, give or take the slack of anti-aliased edges.
bool LiesWithin(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
}

/// Each text, button or panel that reaches the screen's edge, each that lies over a text of its own screen, each
/// button or panel that hides a panel of its own screen in part or whole (one may lie on another, not across its
/// edge), and each text too long for its box, which shrinks it to less than half its size.
std::vector<std::string> LayoutFaults() {
    constexpr float Slack = 2;           // pixels, by which neighbours' anti-aliased edges may touch
    constexpr float LeastShrink = 0.5f;  // of a text's size, below which it cannot be read
    const Vector2 screen(static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
    const std::vector<Box> boxes = VisibleBoxes();
    std::vector<std::string> faults;
    for (size_t i = 0; i < boxes.size(); i++) {
        const Box& box = boxes[i];
        if (!box.isScrolled && !StaysOnScreen(box, screen))
            faults.push_back(Describe(box) + " reaches the screen's edge");
        if (const Ref<Text> text = box.object->GetComponent<Text>(); box.kind == Kind::Text && text) {
            if (const float shrink = ShrinkOf(*text); shrink < LeastShrink) {
                const Ref<TavrinNGUILocalize> label = box.object->GetComponent<TavrinNGUILocalize>();
                faults.push_back(fmt::format(
                    "{} is too long for its box, which shrinks it to {:.0f}% of its size: "
                    "shorten {}, or give it more room",
                    Describe(box), shrink * 100, label ? "its text at " + label->key + " in localisation.json" : "it"));
            }
        }
        for (size_t j = 0; j < i; j++) {
            const Box& below = boxes[j];
            if (below.screen != box.screen || IsWithin(below.object, box.object) || IsWithin(box.object, below.object))
                continue;
            const Rect overlap = Intersection(box.rect, below.rect);
            if (overlap.width <= Slack || overlap.height <= Slack) continue;
            if (below.kind == Kind::Text) {
                faults.push_back(Describe(box) + " covers " + Describe(below));
            } else if (below.kind == Kind::Panel && box.kind != Kind::Text &&
                       !LiesWithin(box.rect, below.rect, Slack)) {
                faults.push_back(Describe(box) + " lies across " + Describe(below));
            }
        }
    }
    return faults;
}

/// Where the player's bike and rider are drawn, while the ride's own screen is the only one up.
std::optional<Rect> RiderOnScreen() {
    for (const auto screen : Facades<ScreenFacade>::Instance()->GetCurrentlyActiveScreens()) {
        if (screen->_pScreenName() != "Screen_HUD" && screen->_pScreenName() != "DpadNavLayer") return std::nullopt;
    }
    const Ref<ActorLogicBike> player = GameController::FindPlayer();
    if (!player || !Camera::Main()) return std::nullopt;
    std::optional<Rect> drawn;
    for (const Ref<MeshRenderer> renderer : player->Owner()->GetComponentsInChildren<MeshRenderer>()) {
        // A pool of light on the road is no part of what the player watches.
        if (!renderer->IsEnabled() || !renderer->SharedMesh() || renderer->WorldBounds().extents.y < 0.01f) continue;
        const Matrix4& toWorld = renderer->Owner()->LocalToWorld();
        for (const Vector3 vertex : renderer->SharedMesh()->Vertices()) {
            const Vector2 pixel = Camera::Main()->WorldToScreenPoint(toWorld.MultiplyPoint3x4(vertex)).XY();
            drawn = drawn ? Rect::FromMinMax(Min(drawn->Min(), pixel), Max(drawn->Max(), pixel))
                          : Rect::FromMinMax(pixel, pixel);
        }
    }
    return drawn;
}

/// Each panel or text of the ride's screen that lies over the rider, whom the lessons ask the player to watch.
std::vector<std::string> RiderFaults() {
    const std::optional<Rect> rider = RiderOnScreen();
    if (!rider) return {};
    std::vector<std::string> faults;
    for (const Box& box : VisibleBoxes()) {
        const Rect overlap = Intersection(box.rect, *rider);
        if (box.kind != Kind::Button && overlap.width > 0 && overlap.height > 0)
            faults.push_back(fmt::format("{} covers the rider at {:.0f},{:.0f} {:.0f}x{:.0f}", Describe(box), rider->x,
                                         rider->y, rider->width, rider->height));
    }
    return faults;
}

}  // namespace

/// Texts and buttons stay on the screen and clear of each other, and the ride's leave the rider in sight.
class LayoutTest : public ScreenTour {
protected:
    void Look(const std::string&) override {
        for (const std::string& fault : LayoutFaults()) ADD_FAILURE() << fault;
        for (const std::string& fault : RiderFaults()) ADD_FAILURE() << fault;
    }
};

TEST_P(LayoutTest, EveryScreenFitsAndNoControlHidesAText) { Tour(); }

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest, TourSizes, TourSizeName);

/// The leaderboard after a ride, with the player's row among the others, in upright windows less tall than a phone.
class ShortWindowLayoutTest : public ScreensFixture, public testing::WithParamInterface<Size> {};

TEST_P(ShortWindowLayoutTest, LeaderboardRowsStayApartAndClearOfTheButtons) {
    StartRide();
    Game()->Distance = 3500;  // between the seventh and the eighth of the table
    Game()->OnDeathSqauenceFinished();
    StepSeconds(10);
    Tap("Next");
    StepSeconds(1);
    ASSERT_TRUE(ScreenOf<Screen_Leaderboard>()->Owner()->IsActive());
    // Made smaller while it shows, as a player drags a window's corner.
    Display::Resize(GetParam().width, GetParam().height);
    StepSeconds(1);
    for (const std::string& fault : LayoutFaults()) ADD_FAILURE() << fault;
    EXPECT_TRUE(IsVisible("PlayerRow"));
}

class LabelLengthTest : public ScreensFixture {};

TEST_F(LabelLengthTest, ATextTooLongForItsButtonIsAFaultThatNamesItsKey) {
    StartRide();
    Press(engine::Key::Escape);
    ASSERT_TRUE(Reaches("Pause"));
    StepSeconds(1);
    EXPECT_THAT(LayoutFaults(), Not(Contains(HasSubstr("too long"))));
    Widget("Credits/Label")->GetComponent<Text>()->SetText(std::string(60, 'W'));
    Step();
    EXPECT_THAT(LayoutFaults(), Contains(AllOf(HasSubstr("Credits/Label \"WWWW"),
                                               HasSubstr("shorten its text at Pause.Credits in localisation.json"))));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortWindowLayoutTest, testing::Values(Size{700, 900}, Size{1080, 1500}), TourSizeName);
