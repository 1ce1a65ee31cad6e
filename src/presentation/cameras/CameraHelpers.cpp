#include "presentation/cameras/CameraHelpers.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "presentation/cameras/CameraUtils.h"

using namespace engine;
using TavrinEngine::CameraUtils::UiCamera;

namespace {

struct CameraStacks {
    int _numStacksContainingUICam = 0;
};

}  // namespace

void BaseCamera::OnWake() {
    _camera = GetComponent<Camera>();
    if (_camera) return _camera->SetRole(CameraRole::Base);
    Log::Error("BaseCamera - GameObject does not have a Camera attached!", this);
    Destroy(this);
}

void BaseCamera::OnFrame() {
    if (!_registeredWithScreenFacade) Register();
}

void BaseCamera::Register() {
    const auto uiCamera = UiCamera();
    if (!_camera || !uiCamera) return;
    _registeredWithScreenFacade = true;
    uiCamera->SetRole(CameraRole::Overlay);
    if (std::ranges::count(_camera->Stack(), uiCamera) > 0) return;
    _camera->Stack().push_back(uiCamera);
    ++Global<CameraStacks>()._numStacksContainingUICam;
}

void BaseCamera::OnDisable() {
    _registeredWithScreenFacade = false;
    const auto uiCamera = UiCamera();
    if (!_camera || !uiCamera || std::erase(_camera->Stack(), uiCamera) == 0) return;
    if (--Global<CameraStacks>()._numStacksContainingUICam == 0) uiCamera->SetRole(CameraRole::Base);
}

Ref<PlayerCamera> PlayerCamera::_pInstance() { return Global<Ref<PlayerCamera>>(); }

void PlayerCamera::OnWake() { Global<Ref<PlayerCamera>>() = this; }

std::unique_ptr<RenderTexture> PlayerCamera::GetRenderTexture(const Rect& rect) {
    auto texture = std::make_unique<RenderTexture>(ToInt(rect.width), ToInt(rect.height), 16);
    GetComponent<Camera>()->SetTargetTexture(texture.get());
    return texture;
}

void RemoveDepthMode::OnEnable() { GetComponent<Camera>()->SetDepthTextureMode(DepthTextureMode::None); }

void DistanceBasedCulling::OnStart() {
    std::vector<float> distances(32);
    distances[23] = 150;
    distances[24] = 200;
    GetComponent<Camera>()->SetLayerCullDistances(std::move(distances));
}

void ControllerVideoCamera::Describe(Type<ControllerVideoCamera>& type) {
    type.Field("_fovLandscape", &ControllerVideoCamera::_fovLandscape)
        .Field("_fovPortraight", &ControllerVideoCamera::_fovPortraight);
}

void ControllerVideoCamera::OnFrame() {
    if (_camera) MoveFovForOrientation(*_camera, _fovLandscape, _fovPortraight, FOV_CHANGE_SPEED);
}

void MoveFovForOrientation(Camera& camera, float landscape, float portrait, float speed) {
    const float target = Screen::Width() > Screen::Height() ? landscape : portrait;
    camera.SetFieldOfView(MoveTowards(camera.FieldOfView(), target, speed * Time::Delta()));
}
