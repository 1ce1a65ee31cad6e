#include "presentation/effects/MaterialEffects.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {
constexpr float WIPE_SPEEDS_UP_BELOW = -10;
constexpr float WIPE_END = -20;
}  // namespace

void SwipeFX::Describe(Type<SwipeFX>& type) {
    type.Field("_mr", &SwipeFX::_mr).Field("_rate", &SwipeFX::_rate).Method("Trigger", &SwipeFX::Trigger);
}

void SwipeFX::OnWake() {
    if (_mr) _mr->SetEnabled(false);
}

void SwipeFX::Trigger() {
    _wipe = 1;
    _mr->SetEnabled(true);
}

void SwipeFX::OnFrame() {
    if (!_mr) return;
    _mr->OwnMaterial()->SetFloat("_Wipe", _wipe);
    _wipe -= Time::Delta() * (_wipe >= WIPE_SPEEDS_UP_BELOW ? _rate : _rate * _rate);
    if (_wipe > WIPE_END) return;
    _wipe = WIPE_END;
    _mr->SetEnabled(false);
}

void MaterialSwapper::Describe(Type<MaterialSwapper>& type) {
    type.Field("_matOn", &MaterialSwapper::_matOn)
        .Field("_matOff", &MaterialSwapper::_matOff)
        .Field("_timeOn", &MaterialSwapper::_timeOn)
        .Field("_timeOff", &MaterialSwapper::_timeOff)
        .Field("_randomOffset", &MaterialSwapper::_randomOffset)
        .Field("_particles", &MaterialSwapper::_particles);
}

void MaterialSwapper::OnWake() { _mr = GetComponent<MeshRenderer>(); }

void MaterialSwapper::OnEnable() {
    _duration = _timeOn + _timeOff;
    if (!_randomOffset) return;
    _timer = Random::Value() * _duration;
    for (const auto& particles : _particles) particles->SetPlaybackTime(_timer);
}

void MaterialSwapper::OnFrame() {
    _timer += Time::Delta();
    if (_duration > 0) _pIsMat1(std::fmod(_timer, _duration) < _timeOn);
}

void MaterialSwapper::_pIsMat1(bool value) {
    if (std::exchange(_isMat1, value) != value) _mr->SetSharedMaterial(value ? _matOn : _matOff);
}

void MaterialModifier::SetColorIndex(int index) {
    const auto image = GetComponent<Image>();
    auto material = image->GetMaterial()->Copy();
    material->SetFloat("_ColorIndex", static_cast<float>(index));
    image->SetMaterial(std::move(material));
}
