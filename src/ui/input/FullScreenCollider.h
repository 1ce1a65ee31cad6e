/// Marks a part of a screen that keeps the focus from the widgets behind it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

class FullScreenCollider : public engine::Component {
public:
    void Initialize();
    bool _pIsActive() const;
    int _pDepth() const;

private:
    void OnWake() override { Initialize(); }

    bool _isInitialized = false;
    engine::Ref<engine::Collider> _collider;
};
