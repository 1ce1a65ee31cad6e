/*
 * Three small components that act on whole objects: one on a timer, one on physics contacts and
 * one once at waking. The alternator keeps its place in _indexOn between frames, while the contact
 * handlers keep no state and merely obey their flags.
 */
#include "presentation/effects/ObjectEffects.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void GameObjectAlternator::Describe(Type<GameObjectAlternator>& type) {
    type.Field("_objects", &GameObjectAlternator::_objects).Field("_rate", &GameObjectAlternator::_rate);
}

void GameObjectAlternator::OnStart() {
    for (int index = 0; index < std::ssize(_objects); ++index) {
        if (!_objects[index]) continue;
        _objects[index]->SetActive(true);
        _indexOn = index;
    }
}

void GameObjectAlternator::OnFrame() {
    _timer += Time::Delta();
    // The test for an empty list also guards the indexing and the remainder by count below.
    if (_objects.empty() || _timer < _rate) return;
    _timer = 0;
    if (_objects[_indexOn]) _objects[_indexOn]->SetActive(false);
    const int count = static_cast<int>(_objects.size());
    // Steps on past null entries and wraps round: with three objects, 2 is followed by 0. Trying
    // count times comes back to the present object, so a lone one is shown again, and a list of
    // nulls ends the loop.
    for (int tries = 0; tries < count; ++tries) {
        _indexOn = (_indexOn + 1) % count;
        if (_objects[_indexOn]) return _objects[_indexOn]->SetActive(true);
    }
}

void EnableParticleOnCollision::Describe(Type<EnableParticleOnCollision>& type) {
    type.Field("_particleSystem", &EnableParticleOnCollision::_particleSystem)
        .Field("_onCollisionStay", &EnableParticleOnCollision::_onCollisionStay)
        .Field("_onCollisionEnter", &EnableParticleOnCollision::_onCollisionEnter)
        .Field("_onCollisonEnterDisable", &EnableParticleOnCollision::_onCollisonEnterDisable);
}

void EnableParticleOnCollision::OnContactEnter(const Contact&) {
    if (_onCollisionEnter) _particleSystem->SetActive(true);
}

// Repeats while the contact lasts, so an object switched off elsewhere comes back on.
void EnableParticleOnCollision::OnContactStay(const Contact&) {
    if (_onCollisionStay) _particleSystem->SetActive(true);
}

void EnableParticleOnCollision::OnContactExit(const Contact&) {
    if (_onCollisonEnterDisable) _particleSystem->SetActive(false);
}

void SetTagRecursivelyOnAwake::Describe(Type<SetTagRecursivelyOnAwake>& type) {
    type.Field("tag", &SetTagRecursivelyOnAwake::tag);
}

void SetTagRecursivelyOnAwake::OnWake() { Extensions::SetTagRecursively(Owner(), tag); }
