/*
 * Draws one picture with a single draw list that is emptied and refilled for each camera and again
 * for the overlay. Renderers are prepared once, cameras with a target texture go first, the screen
 * cameras follow in stacking order, and the overlay comes last. For each camera the list is filled
 * completely before the device clears and draws, because the choice of what to clear depends on
 * what the list holds.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Submissions.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

/// The upper half of a unit sphere; below the horizon the sky is the clear colour.
void BuildSkyDome(Mesh& mesh) {
    constexpr int Segments = 16;
    constexpr std::array Heights = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.32f, 0.45f, 0.6f, 0.75f, 1.0f};
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const float height : Heights) {
        // Keeps each ring on the unit sphere: height 0.6 gives radius 0.8, and height 1 gives
        // radius 0, so the last ring's 16 points meet at the zenith.
        const float radius = std::sqrt(1 - height * height);
        const int ring = static_cast<int>(vertices.size());
        for (int i = 0; i < Segments; ++i) {
            const float angle = 2 * Pi * i / Segments;
            vertices.emplace_back(std::sin(angle) * radius, height, std::cos(angle) * radius);
            // The modulo closes the ring. In the second ring, which starts at vertex 16, segment
            // 15 has left 31 and right 16, and joins them to 15 and 0 in the ring below. The first
            // ring has nothing below it and adds no triangles.
            const int left = ring + i, right = ring + (i + 1) % Segments;
            if (ring == 0) continue;
            triangles.insert(triangles.end(), {left - Segments, left, right, left - Segments, right, right - Segments});
        }
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
}

PropertyTable Environment(const Lighting& lighting, bool fog) {
    PropertyTable inputs;
    const auto setColor = [&](const char* name, Color color) {
        inputs.FindOrAdd(name).vector = {color.r, color.g, color.b, color.a};
    };
    inputs.FindOrAdd("u_keyDirection").vector = Vector4(lighting.keyDirection.Normalized());
    inputs.FindOrAdd("u_fillDirection").vector = Vector4(lighting.fillDirection.Normalized());
    setColor("u_keyColor", lighting.keyColor);
    setColor("u_fillColor", lighting.fillColor);
    setColor("u_ambientAbove", lighting.ambientAbove);
    setColor("u_ambientBelow", lighting.ambientBelow);
    setColor("u_horizonColor", lighting.horizonColor);
    setColor("u_skyColor", lighting.skyColor);
    setColor("u_zenithColor", lighting.zenithColor);
    // Stores the start and the inverse of the range, so 10 to 60 gives 10 and 0.02. The comparison
    // also rules out a division by zero; without fog the table has no `u_fog` entry at all.
    if (fog && lighting.fogEnd > lighting.fogStart) {
        inputs.FindOrAdd("u_fog").vector = {lighting.fogStart, 1 / (lighting.fogEnd - lighting.fogStart), 0, 0};
    }
    inputs.FindOrAdd("u_time").vector.x = Time::Now();
    inputs.FindOrAdd("u_unscaledTime").vector.x = Time::UnscaledNow();
    return inputs;
}

}  // namespace

FrameRenderer::FrameRenderer() { BuildSkyDome(_skyDome); }

void FrameRenderer::Draw(gl::Device& device) {
    device.BeginFrame();
    for (Renderer* renderer : Renderer::All()) renderer->Prepare();

    std::vector<Ref<Camera>> screenCameras;
    // Texture cameras are drawn before the screen, so a screen camera that shows such a texture
    // gets this frame's picture. They are not forced to clear, which lets a texture keep its
    // content if the camera's mode says so.
    for (const Ref<Camera> camera : Camera::All()) {
        if (!camera) continue;
        if (camera->TargetTexture()) {
            device.TargetTexture(*camera->TargetTexture());
            DrawCamera(device, *camera, false);
        } else {
            screenCameras.push_back(camera);
        }
    }
    DrawScreenCameras(device, screenCameras);

    _list.BeginOverlay(Display::Width(), Display::Height());
    Guarded(nullptr, [this] { onOverlay(_list); });
    device.Draw(_list, Environment(SceneLighting::Current(), false));
}

void FrameRenderer::DrawScreenCameras(gl::Device& device, const std::vector<Ref<Camera>>& cameras) {
    std::vector<Ref<Camera>> order;
    // Skips null, cameras that are not among the screen's, and those already queued, so a camera
    // shared by two stacks is drawn once, at its first place.
    const auto enqueue = [&](Ref<Camera> camera) {
        const auto isIn = [camera](const auto& list) {
            return std::find(list.begin(), list.end(), camera) != list.end();
        };
        if (camera && isIn(cameras) && !isIn(order)) order.push_back(camera);
    };
    // Each base camera is followed by its stack, and the cameras left over come last. With A and C
    // as base cameras, B as an overlay and B in C's stack, the list A, B, C becomes A, C, B.
    for (const Ref<Camera> camera : cameras) {
        if (!camera || camera->Role() != CameraRole::Base) continue;
        enqueue(camera);
        std::ranges::for_each(camera->Stack(), enqueue);
    }
    std::ranges::for_each(cameras, enqueue);

    // Flat interfaces gain nothing from edge smoothing, so it ends with the last camera that has perspective.
    const auto smoothed =
        std::find_if(order.rbegin(), order.rend(), [](Ref<Camera> camera) { return !camera->IsOrthographic(); }).base();
    device.SetSamples(Quality::Current().samples);
    device.TargetScreen(smoothed != order.begin());
    // With no camera to clear the screen, it is cleared here, before the overlay is drawn on it.
    if (order.empty()) device.Clear(Color::Black(), true);
    for (auto camera = order.begin(); camera != order.end(); ++camera) {
        // Reached only if a flat camera follows the last perspective one, or if all are flat. When
        // the last camera has perspective, the call after the loop does the resolving.
        if (camera == smoothed) device.Resolve();
        if (*camera) DrawCamera(device, **camera, camera == order.begin());
    }
    device.Resolve();
}

void FrameRenderer::DrawCamera(gl::Device& device, Camera& camera, bool mustClear) {
    const Lighting lighting = SceneLighting::Current();
    // An overlay camera ignores its own clear mode, so that the picture beneath it stays, unless
    // it is the first on the screen.
    const ClearMode mode = camera.Role() == CameraRole::Overlay ? ClearMode::Depth : camera.GetClearMode();
    const bool sky = mode == ClearMode::Sky && SceneLighting::Active() && !camera.IsOrthographic();
    const bool clearsColor = mustClear || mode == ClearMode::Sky || mode == ClearMode::Color;
    // Lighting and fog are read before the listeners run, so what a listener changes in them does
    // not reach this camera's inputs.
    const PropertyTable environment = Environment(lighting, camera.HasFog());

    _list.Begin(camera);
    Guarded(&camera, [&] { onCamera(camera, _list); });
    for (Renderer* renderer : Renderer::All()) renderer->Draw(_list);
    Global<Submissions>().Draw(camera, _list);
    if (const Ref<Material> material = sky ? Resources::Load<Material>("materials/Sky") : nullptr) {
        _list.AddMesh(_skyDome, 0, *material, {});
    }

    // The dome covers only the upper half, so the horizon's colour fills the rest. A camera in sky
    // mode that cannot show the sky still clears, with its own background.
    const Color background = sky ? lighting.horizonColor : camera.BackgroundColor();
    // In depth mode the depth is cleared only if something in the list uses it, which is known
    // only now that the list is full.
    device.Clear(clearsColor ? std::optional(background) : std::nullopt,
                 clearsColor || (mode == ClearMode::Depth && _list.UsesDepth()));
    device.Draw(_list, environment);
}

}  // namespace engine
