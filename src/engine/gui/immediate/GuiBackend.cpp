/*
 * Connects a Dear ImGui context to the engine. The constructor bakes both fonts into one texture;
 * BeginFrame feeds in the input and opens the window that holds the controls, EndFrame finishes
 * the picture, and Draw, which is registered for the overlay, turns it into batches. ImGui counts
 * y from the top and the engine from the bottom, so the mouse is flipped on the way in and the
 * vertices and clips on the way out.
 */
#include "engine/gui/immediate/GuiBackend.h"

#include "engine/gui/text/Font.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float BakedSize = 32;  // pixels; other sizes are scaled from it

ImFont* AddFont(Font& font) {
    ImFontConfig config;
    config.OversampleH = 1;
    // The atlas reads the font's own bytes and does not free them, so they must stay in place
    // until BakeFonts has run.
    config.FontDataOwnedByAtlas = false;
    const std::string& bytes = font.FileBytes();
    return ImGui::GetIO().Fonts->AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), bytes.size(), BakedSize,
                                                      &config);
}

}  // namespace

GuiBackend::GuiBackend() {
    const Ref<Font> regular = Font::Regular(), monospace = Font::Monospace();
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets a draw list hold more vertices than its index type can count; in return, Draw has to
    // add each command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = style.ItemSpacing = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 3;
    _regular = AddFont(*regular);
    _monospace = AddFont(*monospace);
    BakeFonts();
    Graphics::OnOverlay().Add(this, &GuiBackend::Draw);
}

GuiBackend::~GuiBackend() { ImGui::DestroyContext(_context); }

void GuiBackend::BakeFonts() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.TexGlyphPadding = 2;
    uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsAlpha8(&pixels, &width, &height);
    _atlas = std::make_unique<Texture>(width, height, TextureFormat::Alpha8);
    _atlas->WritePixels(0, 0, width, height, {pixels, static_cast<size_t>(width * height)});
    fonts.SetTexID(ToTextureId(_atlas.get()));
}

ImFont& GuiBackend::FontFor(Ref<Font> font) const {
    return font && font == Font::Monospace() ? *_monospace : *_regular;
}

void GuiBackend::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
    // ImGui requires that time passes between frames, so a delta of 0 becomes 0.001.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    io.MousePos = {Input::MousePosition().x, io.DisplaySize.y - Input::MousePosition().y};
    io.MouseDown[0] = Input::GetMouseButton(0);
    io.MouseWheel = Input::MouseScrollDelta().y;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    _isFrameOpen = true;
}

void GuiBackend::EndFrame() {
    // Without an open frame this clears the flag, so that the last picture is not drawn again once
    // controls are no longer called.
    _hasPicture = std::exchange(_isFrameOpen, false);
    if (!_hasPicture) return;
    ImGui::End();
    ImGui::Render();
}

void GuiBackend::Draw(DrawList& list) {
    if (!_hasPicture) return;
    const ImDrawData& picture = *ImGui::GetDrawData();
    const float height = picture.DisplaySize.y;
    for (const ImDrawList* source : std::span(picture.CmdLists, picture.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            if (command.ElemCount == 0) continue;
            const std::span indices(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // Only the vertices that the command uses are copied: indices 40 to 42 take three
            // vertices and become 0 to 2. Empty commands are skipped above because minmax needs at
            // least one element.
            const auto [first, last] = std::ranges::minmax(indices);
            _vertices.clear();
            for (const ImDrawVert& v :
                 std::span(source->VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
                _vertices.push_back({{v.pos.x, height - v.pos.y, 0},
                                     {v.uv.x, v.uv.y},
                                     Color32(v.col, v.col >> 8, v.col >> 16, v.col >> 24)});
            }
            _indices.clear();
            for (const ImDrawIdx index : indices) _indices.push_back(index - first);

            const ImVec4& clip = command.ClipRect;
            // The clip holds left, top, right and bottom. At a height of 1000, a top of 100 and a
            // bottom of 300 become 700 to 900 from below.
            list.AddOrdered({.vertices = _vertices,
                             .indices = _indices,
                             .texture = static_cast<Texture*>(command.GetTexID()),
                             .scissor = Rect::FromMinMax({clip.x, height - clip.w}, {clip.z, height - clip.y}),
                             .sortingOrder = std::numeric_limits<int>::max()});
        }
    }
}

}  // namespace engine
