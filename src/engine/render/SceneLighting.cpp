/*
 * Keeps the enabled lightings in the order in which they were enabled and reads the scene's light
 * from the last. Other code gets its values through Current, which works without any lighting in
 * the scene.
 */
#include "engine/render/SceneLighting.h"

#include "engine/base/Global.h"
#include "engine/reflection/Type.h"

namespace engine {

namespace {

struct EnabledLightings : std::vector<Ref<SceneLighting>> {};

}  // namespace

void SceneLighting::Describe(Type<SceneLighting>& type) {
    type.Field("keyDirection", &Lighting::keyDirection)
        .Field("keyColor", &Lighting::keyColor)
        .Field("fillDirection", &Lighting::fillDirection)
        .Field("fillColor", &Lighting::fillColor)
        .Field("ambientAbove", &Lighting::ambientAbove)
        .Field("ambientBelow", &Lighting::ambientBelow)
        .Field("horizonColor", &Lighting::horizonColor)
        .Field("skyColor", &Lighting::skyColor)
        .Field("zenithColor", &Lighting::zenithColor)
        .Field("fogStart", &Lighting::fogStart)
        .Field("fogEnd", &Lighting::fogEnd)
        .Field("groundHeight", &Lighting::groundHeight);
}

Ref<SceneLighting> SceneLighting::Active() {
    const auto& lightings = Global<EnabledLightings>();
    return lightings.empty() ? nullptr : lightings.back();
}

Lighting SceneLighting::Current() {
    const Ref<SceneLighting> active = Active();
    // Copies just the Lighting part, so the result stays valid after the component is gone.
    return active ? static_cast<const Lighting&>(*active) : Lighting{.fogEnd = 0};
}

void SceneLighting::OnEnable() { Global<EnabledLightings>().push_back(this); }

void SceneLighting::OnDisable() {
    // Removes from any place and keeps the order of the rest: with A then B enabled, disabling B
    // brings A back.
    std::erase_if(Global<EnabledLightings>(), [this](Ref<SceneLighting> other) { return other.Id() == InstanceId(); });
}

}  // namespace engine
