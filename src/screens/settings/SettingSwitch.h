/// A switch for the music, the sound effects or the vibration. It puts its stored setting into effect when it wakes.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class SettingSwitch : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Setting, Music, Sound, Vibration);

    static void Describe(engine::Type<SettingSwitch>& type);

    void Flip();

private:
    void OnWake() override;
    void OnEnable() override { Apply(); }
    bool IsOn() const;
    std::string StoreKey() const { return engine::EnumName(_setting) + "On"; }
    void Apply();

    Setting _setting = Setting::Music;
    engine::Ref<engine::SceneObject> _on;
    engine::Ref<engine::SceneObject> _off;
};
