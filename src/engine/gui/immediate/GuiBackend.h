/// Runs Dear ImGui on the engine's input and draws what it makes. It exists only once a control has been used.
#pragma once

#include <imgui.h>

#include <memory>

#include "engine/render/DrawList.h"

namespace engine {

class Font;

class GuiBackend : public Object {
public:
    GuiBackend();
    ~GuiBackend() override;

    /// The engine's monospaced font stays itself, and any other becomes the regular one.
    ImFont& FontFor(Ref<Font> font) const;

    bool IsFrameOpen() const { return _isFrameOpen; }
    /// Opens a bare window over the whole screen.
    void BeginFrame();
    /// Without an open frame it leaves nothing to draw.
    void EndFrame();

private:
    void BakeFonts();
    void Draw(DrawList& list);

    ImGuiContext* _context;
    std::unique_ptr<Texture> _atlas;
    ImFont* _regular = nullptr;
    ImFont* _monospace = nullptr;
    bool _isFrameOpen = false;
    bool _hasPicture = false;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
};

/// A texture's name for Dear ImGui. The texture must last until the frame has been drawn.
inline ImTextureID ToTextureId(Ref<Texture> texture) { return texture.Get(); }

}  // namespace engine
