/// Pays a vehicle's reward of studs when it is destroyed.
#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

struct StudsReward;

class StudsReleaserComponent {
public:
    void Init(const StudsReward& reward);
    void _pOrigin(engine::Ref<engine::SceneObject> origin) { _origin = origin; }
    void Release() const;

private:
    std::shared_ptr<const StudsReward> _reward;
    engine::Ref<engine::SceneObject> _origin;
};
