/// Effects that show, hide or tag objects.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

/// Shows its objects in turn.
class GameObjectAlternator : public engine::Component {
public:
    static void Describe(engine::Type<GameObjectAlternator>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::SceneObject>> _objects;
    float _rate = 0.5f;  // seconds for each
    // Must stay a valid index whenever the list has entries, since OnFrame uses it unchecked.
    int _indexOn = 0;
    // Seconds since the last change; it restarts from 0, dropping any excess over _rate.
    float _timer = 0;
};

// Switches an object on and off with contacts. Contacts are not counted, so the end of one
// switches it off even if another lasts.
class EnableParticleOnCollision : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Type<EnableParticleOnCollision>& type);

private:
    void OnContactEnter(const engine::Contact&) override;
    void OnContactStay(const engine::Contact&) override;
    void OnContactExit(const engine::Contact&) override;

    engine::Ref<engine::SceneObject> _particleSystem;
    bool _onCollisionStay = true;
    bool _onCollisionEnter = false;
    bool _onCollisonEnterDisable = true;  // when the contact ends
};

// Applies the tag once, on waking; a later change to the field has no effect.
class SetTagRecursivelyOnAwake : public engine::Component {
public:
    static void Describe(engine::Type<SetTagRecursivelyOnAwake>& type);

private:
    void OnWake() override;

    std::string tag;
};
