/// A line across the screen that tells the player, while their progress is not being saved, why; or that it is not
/// safe from another copy of the game.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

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

    std::string_view _shown;  // the key of the text shown; empty while hidden
};
