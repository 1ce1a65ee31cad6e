/// Smoke and skid marks, whose strength from 0 to 1 a wheel sets.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

class TyreSmoke : public engine::Component {
public:
    void Intensity(float value);

private:
    void OnWake() override;

    engine::Ref<engine::ParticleSystem> _ps;
    engine::Color _initColor;
};

class TyreSkidTrail : public engine::Component {
public:
    void Intensity(float value);

private:
    void OnWake() override;

    engine::Ref<engine::TrailRenderer> _tr;
};
