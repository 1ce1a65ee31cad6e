/// Draws studs that burst from a point and home in on the HUD's counter, each paying one stud as it arrives.
#pragma once

#include <array>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine
struct StudsReward;

class StudsMover : public engine::Component {
public:
    static void Describe(engine::Type<StudsMover>& type);

    static engine::Ref<StudsMover> _pIsntance();

    void Init() { _studsPos.fill(INVALID); }
    void Stop();
    /// The slots form a ring, so a large burst replaces the oldest studs.
    void AddStud(engine::Vector3 spawnPosition, const StudsReward& reward);

private:
    static constexpr int _arraySize = 200;
    /// The position of a free slot.
    static constexpr engine::Vector3 INVALID{-9, -9, -9};

    void OnWake() override;
    void OnFrame() override;
    void UpdateStuds(float dt);

    float _angularSpeed = 30;          // degrees per second
    float _rotationSpeed = 1;          // of the homing, in radians per second
    float _rotationSpeedIncrease = 1;  // per second
    float _speed = 1;
    float _proximityTreshold = 0.2f;  // a squared distance
    float _explosionOffset = 0.1f;
    engine::Vector3 _studsScale = engine::Vector3::One();
    engine::Ref<engine::Material> _studMaterial;
    engine::Ref<engine::Mesh> _studMesh;
    engine::Curve _speedOverTime;
    float _debugGizmoSize = 0.1f;

    std::array<engine::Vector3, _arraySize> _studsPos{};
    std::array<engine::Vector3, _arraySize> _studsForward{};
    std::array<float, _arraySize> _studsStartTime{};
    std::array<float, _arraySize> _rotSpeed{};
    std::array<engine::Quaternion, _arraySize> _studsQuaternions{};
    int _index = -1;  // the slot written last
    engine::Vector3 _target;
    engine::Vector3 _previousCameraPos;
};
