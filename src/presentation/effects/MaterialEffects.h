/// Effects that work through a material: a wipe, a blink and a choice of colour.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// Runs the shader's "_Wipe" down from 1, and then hides the mesh.
class SwipeFX : public engine::Component {
public:
    static void Describe(engine::Type<SwipeFX>& type);

    void Trigger();

private:
    void OnWake() override;
    void OnFrame() override;

    engine::Ref<engine::MeshRenderer> _mr;
    float _rate = 2;
    float _wipe = 0;
};

/// Blinks between two materials.
class MaterialSwapper : public engine::Component {
public:
    static void Describe(engine::Type<MaterialSwapper>& type);

    bool _pIsMat1() const { return _isMat1; }
    void _pIsMat1(bool value);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::Material> _matOn;
    engine::Ref<engine::Material> _matOff;
    float _timeOn = 0;  // seconds
    float _timeOff = 0;
    bool _randomOffset = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;  // kept in step with the offset

    engine::Ref<engine::MeshRenderer> _mr;
    float _timer = 0;
    float _duration = 0;
    bool _isMat1 = true;
};

/// Gives the image beside it a material of its own with another "_ColorIndex".
class MaterialModifier : public engine::Component {
public:
    void SetColorIndex(int index);
};
