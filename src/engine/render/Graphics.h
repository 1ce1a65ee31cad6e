/// The drawing of a frame, and the ways to join in.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Matrix4.h"

namespace engine {

class Camera;
class DrawList;
class Material;
class Mesh;
class Texture;

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// What the graphics device holds for the game, in bytes.
struct DeviceMemory {
    size_t textures = 0;
    size_t smoothing = 0;  // the buffers that smooth edges, for as long as the quality asks for it
};

struct GraphicsDeviceInfo {
    std::string name = "None";
    std::string vendor = "None";
    std::string version = "None";
    int maxTextureSize = 0;
    int maxRenderTargets = 0;
};

namespace Graphics {

/// False in a headless run, where nothing is drawn and neither event is raised.
bool IsAvailable();
GraphicsDeviceInfo DeviceInfo();

/// Raised for each camera that is about to be drawn. Listeners add to its list.
Event<Camera&, DrawList&>& OnCamera();
/// Raised after all cameras, with a list whose units are screen pixels from the bottom left.
Event<DrawList&>& OnOverlay();

/// Draws a mesh in this frame only, for one camera or for all.
void DrawMesh(Ref<Mesh> mesh, const Matrix4& transform, Ref<Material> material, int layer = 0,
              Ref<Camera> camera = nullptr, int subMesh = 0);

/// Draws the scene and shows it. The engine calls it once in each frame.
void DrawFrame();
/// Draws the scene as it stands and returns the picture; null in a headless run.
std::unique_ptr<Texture> Capture();
/// The same into a PNG file. False when there is no picture or the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

/// Of the picture drawn last.
FrameStatistics Statistics();
DeviceMemory Memory();

}  // namespace Graphics

}  // namespace engine
