/*
 * The entry points for drawing, which pass work to the shared frame renderer, the submissions and
 * the graphics device. Whatever needs the device asks for availability first, so a headless run
 * gets empty results instead. A frame is drawn, presented and then timed for the quality setting,
 * while a capture is drawn and read back without the other two steps.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Options.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Submissions.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Time.h"

namespace engine::Graphics {

namespace {

constexpr int SmoothRate = 60;  // frames per second

}  // namespace

bool IsAvailable() { return Display::CanDraw(); }

GraphicsDeviceInfo DeviceInfo() { return IsAvailable() ? gl::Device::Get()->Info() : GraphicsDeviceInfo(); }

// Needs no device, so listeners can subscribe in a headless run too; they are just never called
// there.
Event<Camera&, DrawList&>& OnCamera() { return Global<FrameRenderer>().onCamera; }

Event<DrawList&>& OnOverlay() { return Global<FrameRenderer>().onOverlay; }

void DrawMesh(Ref<Mesh> mesh, const Matrix4& transform, Ref<Material> material, int layer, Ref<Camera> camera,
              int subMesh) {
    if (IsAvailable()) Global<Submissions>().AddMesh({mesh, transform, material, layer, camera, subMesh});
}

void DrawFrame() {
    if (!IsAvailable()) return;
    Global<FrameRenderer>().Draw(*gl::Device::Get());
    // Presenting offscreen does nothing, so the work would pile up and frames would seem free.
    if (CurrentOptions().display == DisplayKind::Offscreen) glFinish();
    Display::Present();
    // A target of 30 gives 30, one of 120 is held to 60, and zero or less means 60. The quality is
    // thus judged against a due time of at least 1/60 second.
    const int rate =
        Application::TargetFrameRate() > 0 ? std::min(Application::TargetFrameRate(), SmoothRate) : SmoothRate;
    // A simulated clock gives every frame its due time, which tells nothing of how long drawing took.
    if (!CurrentOptions().simulatedClock) Quality::NoteFrameTime(Time::UnscaledDelta(), 1.0f / rate);
}

std::unique_ptr<Texture> Capture() {
    if (!IsAvailable()) return nullptr;
    // A full drawing of its own, so the listeners of both events run again and the statistics then
    // describe this picture.
    Global<FrameRenderer>().Draw(*gl::Device::Get());
    return gl::Device::Get()->ReadScreen();
}

bool SaveScreenshot(const std::filesystem::path& file) {
    const std::unique_ptr<Texture> picture = Capture();
    return picture && picture->SavePng(file);
}

FrameStatistics Statistics() { return IsAvailable() ? gl::Device::Get()->Statistics() : FrameStatistics(); }

DeviceMemory Memory() { return IsAvailable() ? gl::Device::Get()->Memory() : DeviceMemory(); }

}  // namespace engine::Graphics
