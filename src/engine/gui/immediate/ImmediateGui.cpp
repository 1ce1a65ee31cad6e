/*
 * Calls the listeners' OnGui and turns the controls they ask for into Dear ImGui items and draw
 * commands. RunPass and ShowNotice mark the shared Pass as running; the first control then opens
 * the backend's frame through IsDrawing, and EndFrame closes it after the last. Rectangles are
 * relative to the innermost open area or scroll view, whose origin OpenChild pushes and CloseChild
 * pops. Text goes through DrawText, also for buttons, so that alignment and tint follow the style.
 */
#include "engine/gui/immediate/ImmediateGui.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/immediate/GuiBackend.h"
#include "engine/gui/text/RichText.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr float LineHeight = 1.16f;  // of the font size
constexpr Color DarkBox{0, 0, 0, 0.6f};
constexpr Color ButtonFace{0.2f, 0.24f, 0.36f, 0.95f};
constexpr Color NoticeGround{0.05f, 0.04f, 0.15f, 1};

struct Pass {
    std::vector<GuiListener*> listeners;
    bool isRunning = false;
    Gui::State state;
    /// Of the areas and scroll views that are open, on the screen.
    std::vector<Vector2> origins;
    int listenerId = 0;
    int controlCount = 0;
    /// What each scroll view last returned: any other offset is the caller's own doing.
    std::map<ImGuiID, Vector2> scrollOffsets;
};

ImVec2 ToIm(Vector2 v) { return {v.x, v.y}; }
Vector2 FromIm(ImVec2 v) { return {v.x, v.y}; }

ImU32 Tinted(Color color) {
    const Color c = color * Gui::Current().color;
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

/// Starts Dear ImGui's frame for the first control of a pass. False outside a pass.
bool IsDrawing() {
    if (!Global<Pass>().isRunning) return false;
    if (!Global<GuiBackend>().IsFrameOpen()) Global<GuiBackend>().BeginFrame();
    return true;
}

Rect OnScreen(const Rect& rect) {
    const std::vector<Vector2>& origins = Global<Pass>().origins;
    // Origins are stored as screen positions, so the innermost one is enough and nothing has to be
    // summed.
    const Vector2 origin = origins.empty() ? Vector2{} : origins.back();
    return Rect::FromMinMax(origin + rect.Min(), origin + rect.Max());
}

/// Controls are told apart by their place in their listener's order.
std::string NextId() {
    // ImGui does not show what follows ##, so the name is only an ID. The count restarts for each
    // listener: one that makes the same buttons and views in the same order finds them again in
    // the next frame, while an extra one shifts the IDs of those after it.
    Pass& pass = Global<Pass>();
    return fmt::format("##{}.{}", pass.listenerId, pass.controlCount++);
}

std::string ShownText(const std::string& text, const GuiStyle& style) {
    if (!style.richText || text.find('<') == text.npos) return text;
    std::u32string plain;
    for (const StyledCharacter& styled : RichText::Parse(text, {}).characters) plain += styled.character;
    return ToUtf8(plain);
}

Vector2 MeasureText(const std::string& shown, const GuiStyle& style, float wrapWidth) {
    const ImFont& font = Global<GuiBackend>().FontFor(style.font);
    // The scaled size is the height of a line: a font size of 16 gives 18.56. A wrap width of 0
    // means no wrapping.
    return FromIm(font.CalcTextSizeA(style.fontSize * LineHeight, Infinity, wrapWidth, shown.c_str()));
}

void DrawText(const Rect& screenRect, const std::string& text, const GuiStyle& style) {
    if (text.empty() || style.fontSize <= 0) return;
    const std::string shown = ShownText(text, style);
    const float wrapWidth = style.wordWrap ? screenRect.width : 0;
    const Vector2 anchor = AnchorFraction(style.alignment);
    // The anchor counts y from the bottom, the screen from the top. A text of 80 by 20, centred in
    // 200 by 40, leaves 120 by 20 to spare and starts 60 to the right and 10 down.
    const Vector2 spare = screenRect.Size() - MeasureText(shown, style, wrapWidth);
    ImGui::GetWindowDrawList()->AddText(&Global<GuiBackend>().FontFor(style.font), style.fontSize * LineHeight,
                                        ToIm(screenRect.Min() + Scale(spare, {anchor.x, 1 - anchor.y})),
                                        Tinted(style.textColor), shown.c_str(), nullptr, wrapWidth);
}

/// A size of 0 fills what is left of the parent.
void OpenChild(Vector2 size, ImGuiWindowFlags flags, Vector2 contentCorner = {}) {
    ImGui::GetStyle().ScrollbarSize = std::max(Gui::Current().skin.scrollBarSize, 1.0f);
    ImGui::GetStyle().GrabMinSize = std::max(Gui::Current().skin.sliderSize, 1.0f);
    ImGui::BeginChild(NextId().c_str(), ToIm(size), false, flags | ImGuiWindowFlags_NoMove);
    // The cursor position includes the scroll, so controls move with it. Subtracting the corner
    // brings content that starts there to the view's top left: with a corner at y 50 and the
    // cursor at 200, the origin is 150 and a control at 50 lands at 200.
    Global<Pass>().origins.push_back(FromIm(ImGui::GetCursorScreenPos()) - contentCorner);
}

void OpenChildAt(const Rect& rect, ImGuiWindowFlags flags, Vector2 contentCorner = {}) {
    ImGui::SetCursorScreenPos(ToIm(OnScreen(rect).Min()));
    // ImGui takes a size of 0 as the rest of the parent, so an empty rectangle gets one pixel
    // instead.
    OpenChild(Max(rect.Size(), Vector2::One()), flags, contentCorner);
}

void CloseChild() {
    std::vector<Vector2>& origins = Global<Pass>().origins;
    // An End outside a pass comes here with nothing open, as its Begin did nothing either.
    if (origins.empty()) return;
    origins.pop_back();
    ImGui::EndChild();
}

Vector2 ExchangeScroll(Vector2 offset) {
    Vector2& last = Global<Pass>().scrollOffsets[ImGui::GetID("scroll")];
    if (offset == last) return last = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    // ImGui applies a new scroll when the window next begins, and until then GetScrollX gives the
    // old one; so the caller's offset is returned as it is.
    ImGui::SetScrollX(offset.x);
    ImGui::SetScrollY(offset.y);
    return last = offset;
}

}  // namespace

GuiListener::GuiListener() { Global<Pass>().listeners.push_back(this); }

GuiListener::~GuiListener() {
    if (Pass* pass = FindGlobal<Pass>()) std::erase(pass->listeners, this);
}

void GuiStyle::Describe(Type<GuiStyle>& type) {
    type.Field("font", &GuiStyle::font)
        .Field("fontSize", &GuiStyle::fontSize)
        .Field("textColor", &GuiStyle::textColor)
        .Field("alignment", &GuiStyle::alignment)
        .Field("wordWrap", &GuiStyle::wordWrap)
        .Field("richText", &GuiStyle::richText)
        .Field("background", &GuiStyle::background);
}

Vector2 GuiStyle::CalcSize(const std::string& text) const { return MeasureText(ShownText(text, *this), *this, 0); }

float GuiStyle::CalcHeight(const std::string& text, float width) const {
    return MeasureText(ShownText(text, *this), *this, wordWrap ? width : 0).y;
}

void GuiSkin::Describe(Type<GuiSkin>& type) {
    type.Field("scrollBarSize", &GuiSkin::scrollBarSize).Field("sliderSize", &GuiSkin::sliderSize);
}

namespace Gui {

State& Current() { return Global<Pass>().state; }
GuiEvent CurrentEvent() { return Global<Pass>().isRunning ? GuiEvent::Repaint : GuiEvent::None; }

void Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    if (IsDrawing()) DrawText(OnScreen(rect), text, style);
}

void Box(const Rect& rect, const std::string& text, const GuiStyle& style) {
    if (!IsDrawing()) return;
    const Rect box = OnScreen(rect);
    ImGui::GetWindowDrawList()->AddImage(
        ToTextureId(style.background ? style.background : Texture::White()), ToIm(box.Min()), ToIm(box.Max()), {0, 1},
        {1, 0}, Tinted(Current().backgroundColor * (style.background ? Color::White() : DarkBox)));
    DrawText(box, text, style);
}

bool Button(const Rect& rect, const std::string& text, const GuiStyle& style) {
    if (!IsDrawing()) return false;
    const Rect box = OnScreen(rect);
    const Color face = ButtonFace * Current().backgroundColor;
    ImGui::SetCursorScreenPos(ToIm(box.Min()));
    ImGui::BeginDisabled(!Current().enabled);
    ImGui::PushStyleColor(ImGuiCol_Button, Tinted(face));
    // ImGui would fit a size of 0 to the label, hence the minimum of 1. The button draws only its
    // face; the text follows after EndDisabled and is not dimmed with it.
    const bool isClicked = ImGui::Button(NextId().c_str(), ToIm(Max(box.Size(), Vector2::One())));
    ImGui::PopStyleColor();
    ImGui::EndDisabled();
    DrawText(box, text, style);
    return isClicked;
}

Vector2 BeginScrollView(const Rect& rect, Vector2 offset, const Rect& content) {
    if (!IsDrawing()) return offset;
    // Text drawn straight into the draw list does not tell ImGui how far the content reaches, so
    // the size is set here for the child that opens next.
    ImGui::SetNextWindowContentSize(ToIm(content.Size()));
    OpenChildAt(rect, ImGuiWindowFlags_HorizontalScrollbar, content.Min());
    return ExchangeScroll(offset);
}

void EndScrollView() { CloseChild(); }

void BeginArea(const Rect& rect) {
    if (IsDrawing()) OpenChildAt(rect, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
}

void EndArea() { CloseChild(); }

Vector2 BeginLayoutScrollView(Vector2 offset) {
    if (!IsDrawing()) return offset;
    OpenChild({}, ImGuiWindowFlags_HorizontalScrollbar);
    return ExchangeScroll(offset);
}

void LayoutLabel(const std::string& text, const GuiStyle& style, std::optional<Vector2> size) {
    if (!IsDrawing()) return;
    const Vector2 corner = FromIm(ImGui::GetCursorScreenPos()), room = size ? *size : style.CalcSize(text);
    // Claims the room in the layout: it moves the cursor below the text, which is why the corner
    // is read first, and extends what a layout scroll view can scroll.
    ImGui::Dummy(ToIm(room));
    DrawText(Rect::FromMinMax(corner, corner + room), text, style);
}

void RunPass() {
    Pass& pass = Global<Pass>();
    std::vector<Ref<Component>> components;
    // OnGui may add or remove listeners, so the loop below runs over a copy, and one added now
    // waits for the next pass. The cast cannot be made in GuiListener's constructor, where the
    // derived object does not exist yet.
    for (GuiListener* listener : pass.listeners) components.push_back(dynamic_cast<Component*>(listener));

    pass.isRunning = true;
    for (const Ref<Component> component : components) {
        if (!component || !component->IsActiveAndEnabled()) continue;
        pass.state = {};
        pass.listenerId = component.Id();
        pass.controlCount = 0;
        // Areas and views that OnGui leaves open are closed right after it, so that the next
        // listener starts from the screen's corner again.
        Guarded(component, [&] { component.As<GuiListener>()->OnGui(); });
        while (!pass.origins.empty()) CloseChild();
    }
    pass.isRunning = false;
    // Needed even if no control was used, to drop the previous picture; FindGlobal avoids making a
    // backend just for that.
    if (GuiBackend* backend = FindGlobal<GuiBackend>()) backend->EndFrame();
}

void ShowNotice(const std::string& text) {
    Platform::ReadInput();
    if (!Display::CanDraw()) return;
    Pass& pass = Global<Pass>();
    pass.isRunning = true;
    pass.state = {};
    const Vector2 screen(Screen::Width(), Screen::Height());
    const float margin = std::min(screen.x, screen.y) / 10;
    Current().backgroundColor = NoticeGround;
    // The white texture is passed on purpose: without a background, Box multiplies by DarkBox,
    // whose black would swallow the ground's colour.
    Box({0, 0, screen.x, screen.y}, "", {.background = Texture::White()});
    // A shorter side of 1080 gives 54, held to 40; 400 gives 20; 200 gives 10, raised to 14.
    Label({margin, margin, screen.x - 2 * margin, screen.y - 2 * margin}, text,
          {.fontSize = static_cast<int>(std::clamp(std::min(screen.x, screen.y) / 20, 14.0f, 40.0f)),
           .alignment = TextAnchor::Center,
           .wordWrap = true});
    pass.isRunning = false;
    // Finishes the picture before DrawFrame, since Draw shows nothing until then.
    Global<GuiBackend>().EndFrame();
    Graphics::DrawFrame();
}

}  // namespace Gui
}  // namespace engine
