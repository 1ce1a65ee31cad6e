#include "presentation/cameras/CamerasManager.h"

#include "core/extensions/CameraExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "presentation/fidelity/FidelityFacade.h"

using namespace engine;

void CamerasManager::ManagedCamera::Describe(Type<ManagedCamera>& type) {
    type.Field("_type", &ManagedCamera::_type)
        .Field("_camera", &ManagedCamera::_camera)
        .Field("_blendToDuration", &ManagedCamera::_blendToDuration);
}

void CamerasManager::Describe(Type<CamerasManager>& type) { type.Field("_cameras", &CamerasManager::_cameras); }

float CamerasManager::BlendInterpFunction(float t) { return 0.5f + 0.5f * std::sin(Pi * t - Pi / 2); }

void CamerasManager::OnWake() {
    _tweenCamera = SceneObject::Create("TweenCamera", Owner())->AddComponent<Camera>();
    _tweenCamera->SetEnabled(false);
    const auto fidelity = FidelityFacade::_pInstance();
    for (const ManagedCamera& managed : _cameras) fidelity->ApplyCameraSettings(managed._camera);
    fidelity->ApplyCameraSettings(_tweenCamera);
}

const CamerasManager::ManagedCamera* CamerasManager::GetCamera(ECameraType type) const {
    for (const ManagedCamera& managed : _cameras) {
        if (managed._type == type) return &managed;
    }
    return nullptr;
}

void CamerasManager::SetActiveCamera(ECameraType targetCamera, bool skipBlending, std::function<void()> onComplete) {
    const ManagedCamera* target = GetCamera(targetCamera);
    if (!target) return Log::Error("CamerasManager - there is no camera of type " + EnumName(targetCamera), this);

    _blendFrom = std::exchange(_currentCamera, target->_camera);
    _blendTo = target->_camera;
    _currentCameraType = targetCamera;
    for (const ManagedCamera& managed : _cameras) managed._camera->SetEnabled(false);
    if (skipBlending || !_blendFrom || target->_blendToDuration == 0) return EndBlend();

    _tweenCamera->SetEnabled(true);
    _tweenCamera->SetCullingMask(_blendTo->CullingMask());
    _tweenCamera->SetClearMode(_blendTo->GetClearMode());
    _blendT = 0;
    _blendDT = 1 / target->_blendToDuration;
    _isBlending = true;
    _onBlendComplete = std::move(onComplete);
    PlaceTweenCamera();
}

void CamerasManager::OnLateFrame() {
    if (!_isBlending) return;
    _blendT = std::min(_blendT + _blendDT * Time::UnscaledDelta(), 1.0f);
    PlaceTweenCamera();
    if (_blendT < 1) return;
    EndBlend();
    if (const auto onComplete = std::exchange(_onBlendComplete, nullptr)) onComplete();
}

void CamerasManager::PlaceTweenCamera() {
    const float weight = BlendInterpFunction(_blendT);
    Extensions_QXVPTM::Interpolate(_tweenCamera, _blendFrom, _blendTo, weight);
    _tweenCamera->SetMinHorizontalFieldOfView(
        Lerp(_blendFrom->MinHorizontalFieldOfView(), _blendTo->MinHorizontalFieldOfView(), weight));
}

void CamerasManager::EndBlend() {
    _isBlending = false;
    _tweenCamera->SetEnabled(false);
    _blendTo->SetEnabled(true);
}
