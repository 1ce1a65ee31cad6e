/// A line across the screen that tells the player, while their progress is not being saved, why.
#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
class Text;
}

class SaveTroubleNotice : public engine::Component {
public:
    static void Describe(engine::Type<SaveTroubleNotice>& type);

private:
    void OnEnable() override { Refresh(true); }
    void OnFrame() override { Refresh(false); }
    void Refresh(bool isForced);

    engine::Ref<engine::SceneObject> _banner;  // shown only while there is something to tell
    engine::Ref<engine::Text> _label;

    engine::KeyValueStore::SaveTrouble _shown = engine::KeyValueStore::SaveTrouble::None;
};
