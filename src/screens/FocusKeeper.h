/// Beside a screen whose controls come and go: moves the pad's focus off one that is hidden.
#pragma once

#include "engine/scene/Component.h"

class FocusKeeper : public engine::Component {
public:
    static void Describe(engine::Type<FocusKeeper>& type);

private:
    void OnLateFrame() override;

    std::vector<engine::Ref<engine::SceneObject>>
        _preferred;  // the first that is visible wins; failing those, any visible control
};
