/*
 * Simulates and draws flying studs in parallel arrays, where one index describes one stud across
 * all of them and a position equal to INVALID marks a free slot. AddStud fills slots in ring
 * order, OnFrame moves the live studs towards a target, and a stud that comes close is handed to
 * StudsManager and frees its slot. Init has to run before the first burst, because zeroed
 * positions would count as live studs; OnWake sees to that.
 */
#include "ride/studs/StudsMover.h"

#include "actors/bike/ActorDataBike.h"
#include "engine/base/Global.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"
#include "progression/cards/StudsReward.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/studs/StudsManager.h"
#include "screens/hud/Screen_HUD.h"

using namespace engine;

void StudsMover::Describe(Type<StudsMover>& type) {
    type.Field("_angularSpeed", &StudsMover::_angularSpeed)
        .Field("_rotationSpeed", &StudsMover::_rotationSpeed)
        .Field("_rotationSpeedIncrease", &StudsMover::_rotationSpeedIncrease)
        .Field("_speed", &StudsMover::_speed)
        .Field("_proximityTreshold", &StudsMover::_proximityTreshold)
        .Field("_explosionOffset", &StudsMover::_explosionOffset)
        .Field("_studsScale", &StudsMover::_studsScale)
        .Field("_studMaterial", &StudsMover::_studMaterial)
        .Field("_studMesh", &StudsMover::_studMesh)
        .Field("_speedOverTime", &StudsMover::_speedOverTime)
        .Field("_debugGizmoSize", &StudsMover::_debugGizmoSize);
}

Ref<StudsMover> StudsMover::_pIsntance() { return Global<Ref<StudsMover>>(); }

void StudsMover::OnWake() {
    Global<Ref<StudsMover>>() = this;
    Init();
}

// Studs still in flight vanish unpaid, and the index of -1 lets OnFrame skip the update until the
// next burst.
void StudsMover::Stop() {
    _index = -1;
    Init();
}

void StudsMover::AddStud(Vector3 spawnPosition, const StudsReward& reward) {
    if (!Screen_HUD::_pInstance()) return;
    for (int count = Random::Range(reward._minStuds, reward._maxStuds + 1); count > 0; --count) {
        // Starts at slot 0 from -1 and wraps from 199 to 0. A stud overwritten in flight is not
        // paid.
        _index = (_index + 1) % _arraySize;
        const Vector3 direction = Random::OnUnitSphere();
        // Offset and heading share one direction, so the studs fly apart before the homing bends
        // them back.
        _studsPos[_index] = spawnPosition + direction * _explosionOffset;
        _studsForward[_index] = direction;
        _rotSpeed[_index] = _rotationSpeed;
        _studsStartTime[_index] = Time::Now();
        _studsQuaternions[_index] = Quaternion::LookRotation(Random::OnUnitSphere());
    }
}

void StudsMover::OnFrame() {
    const auto camera = ControllerCamera::_pCamera();
    if (!camera) return;
    if (_index >= 0) UpdateStuds(Time::Delta());
    // Also while idle, or the first burst would be moved by all the way that the camera has come.
    _previousCameraPos = camera->Owner()->Position();
}

void StudsMover::UpdateStuds(float dt) {
    const auto hud = Screen_HUD::_pInstance();
    _target = hud ? hud->GetWorldStudFloatDestination() : ActorDataBike::GetPositionOfPlayerBike();
    Gizmos::DrawSphere(_target, _debugGizmoSize);

    const auto camera = ControllerCamera::_pCamera();
    const Vector3 cameraMotion = camera->Owner()->Position() - _previousCameraPos;
    const int layer = Physics::NameToLayer("Studs");
    for (int i = _arraySize - 1; i >= 0; --i) {
        Vector3& position = _studsPos[i];
        if (position == INVALID) continue;
        // The target has moved with the camera already, so the stud follows before the two are compared.
        position += cameraMotion;
        // Measured before this frame's step, so an arrival is noticed one frame later. The
        // threshold is squared: the default 0.2 means about 0.45 units.
        const float distanceSquared = (position - _target).LengthSquared();
        // The curve is sampled at the stud's age in seconds and scales its speed.
        position += _studsForward[i] * _speed * dt * _speedOverTime.Evaluate(Time::Now() - _studsStartTime[i]);
        // The turn is capped: at 1 radian per second and a frame of 0.02 s the heading changes by
        // at most 0.02 radians.
        _studsForward[i] = RotateTowards(_studsForward[i], _target - position, _rotSpeed[i] * dt, 0).Normalized();
        // With a positive increase the turns tighten with age, which keeps a stud from circling
        // the target for ever.
        _rotSpeed[i] += _rotationSpeedIncrease * dt;

        if (distanceSquared < _proximityTreshold) {
            // Paid as a gameplay reward, so the wallet may refuse it; the slot is freed either
            // way.
            if (const auto wallet = StudsManager::_pInstance()) wallet->RewardStuds(1, true);
            position = INVALID;
        } else {
            _studsQuaternions[i] *= Quaternion::AngleAxis(_angularSpeed * dt, Vector3::Right());
            Graphics::DrawMesh(_studMesh, Matrix4::TRS(position, _studsQuaternions[i], _studsScale), _studMaterial,
                               layer, camera);
        }
    }
}
