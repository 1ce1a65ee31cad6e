/// Controls that are drawn by calling them in every frame, for debug tools.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/gui/text/TextAnchor.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Font;
class Texture;
template <class T>
class Type;

/// A component that also derives from this gets OnGui once in each frame while it is enabled, with or without a
/// display.
class GuiListener {
public:
    GuiListener();
    GuiListener(const GuiListener&) = delete;
    virtual ~GuiListener();

    virtual void OnGui() = 0;
};

/// The one pass both takes input and draws, and counts as Repaint. Outside it there is no event.
ENGINE_ENUM(GuiEvent, None, Repaint);

struct GuiStyle {
    static void Describe(Type<GuiStyle>& type);

    /// The room a text takes: unwrapped, and wrapped to a width. They work at any time.
    Vector2 CalcSize(const std::string& text) const;
    float CalcHeight(const std::string& text, float width) const;

    Ref<Font> font;  // none for the engine's regular one
    int fontSize = 16;
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::TopLeft;
    bool wordWrap = false;
    bool richText = true;     // tags are left out
    Ref<Texture> background;  // of a box, tinted by the background colour; none for a dark one
};

/// Thicknesses in pixels.
struct GuiSkin {
    static void Describe(Type<GuiSkin>& type);

    float scrollBarSize = 14;
    float sliderSize = 14;
};

/// Rectangles are pixels from the top left of the screen, or of the area or scroll view that is open.
/// Controls do nothing outside OnGui.
namespace Gui {

/// What applies to the controls that follow. It is reset for each listener.
struct State {
    Color color = Color::White();  // tints everything
    Color backgroundColor = Color::White();
    bool enabled = true;
    GuiSkin skin;
};

State& Current();
GuiEvent CurrentEvent();

void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
void Box(const Rect& rect, const std::string& text, const GuiStyle& style = {.alignment = TextAnchor::Top});
/// True when it has been clicked.
bool Button(const Rect& rect, const std::string& text, const GuiStyle& style = {.alignment = TextAnchor::Center});

/// Shows `content` through `rect`, and returns the offset as the user has changed it.
Vector2 BeginScrollView(const Rect& rect, Vector2 offset, const Rect& content);
void EndScrollView();

/// In an area, the Layout controls follow one another downwards.
void BeginArea(const Rect& rect);
void EndArea();
/// Fills the rest of the area; ended by EndScrollView.
Vector2 BeginLayoutScrollView(Vector2 offset);
/// Without a size it takes that of its text.
void LayoutLabel(const std::string& text, const GuiStyle& style = {}, std::optional<Vector2> size = {});

/// Calls the listeners. The engine does so in every frame.
void RunPass();

/// Outside the frames, as while start-up waits: takes in the window's events, then draws and shows a frame with only
/// this text on a plain ground. Without a display it only takes in the events.
void ShowNotice(const std::string& text);

}  // namespace Gui
}  // namespace engine
