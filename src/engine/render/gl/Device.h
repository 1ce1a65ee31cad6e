/// Turns draw lists into calls to the graphics library, merging what can be drawn together.
#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/MeshObject.h"

namespace engine::gl {

class Program;
class TextureObject;

class Device {
public:
    /// Opens the display when it is not open yet; null when nothing can be drawn.
    static Device* Get();

    Device();
    ~Device();

    const GraphicsDeviceInfo& Info() const { return _info; }
    FrameStatistics& Statistics() { return _statistics; }
    DeviceMemory& Memory() { return _memory; }
    /// Counts the frames drawn. Starting one clears its statistics and lets idle textures go.
    uint64_t Frame() const { return _frame; }
    void BeginFrame();
    /// Every texture that has a copy here.
    std::vector<TextureObject*>& Textures() { return _textures; }
    /// Something large was freed, whose memory goes back to the system when the next frame starts.
    void NoteFreed() { _hasFreed = true; }

    /// Keeps buffers that smooth edges with that many samples a pixel; with one, it frees them.
    void SetSamples(int samples);
    /// Smoothed, what is drawn reaches the screen only at Resolve.
    void TargetScreen(bool smoothed = false);
    void TargetTexture(Texture& texture);
    /// Copies a multisampled picture to the screen, which becomes the target.
    void Resolve();
    void Clear(std::optional<Color> color, bool depth);
    /// The environment holds the shader inputs that belong to the view, such as light and fog.
    void Draw(const DrawList& list, const PropertyTable& environment);
    std::unique_ptr<Texture> ReadScreen();

private:
    using Items = std::span<const DrawList::Item* const>;

    void MakeSampleBuffers(int width, int height);
    void FreeSampleBuffers();
    void SetState(const RenderState& state);
    /// False when the item's shader cannot be used.
    bool SetUp(const DrawList::Item& item, const Matrix4& transform, const PropertyTable& environment);
    /// Each draws the first item and those after it that can share its call, and returns their number.
    size_t DrawBatches(Items items, const PropertyTable& environment);
    size_t DrawMeshes(Items items, const PropertyTable& environment);
    void MergeMeshes(Items items);
    void DrawIndices(GLenum mode, size_t first, size_t count);

    GraphicsDeviceInfo _info;
    FrameStatistics _statistics;
    DeviceMemory _memory;
    uint64_t _frame = 1;
    std::vector<TextureObject*> _textures;
    bool _hasFreed = false;

    GLuint _sampleFramebuffer = 0;
    GLuint _sampleBuffers[2] = {};
    int _samples = 1;
    std::array<int, 2> _sampleShape = {};  // width, height
    bool _unresolved = false;

    MeshObject _batches;
    MeshObject _merged;
    std::vector<MeshVertex> _mergedVertices;
    std::vector<uint32_t> _mergedIndices;

    Matrix4 _viewProjection;
    Program* _program = nullptr;
    const DrawList::Item* _lastItem = nullptr;
};

}  // namespace engine::gl
