/// Publishes the camera that draws the interface.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class CustomUICamera : public engine::Component {
public:
    static void Describe(engine::Type<CustomUICamera>& type);
    /// The one that woke last.
    static engine::Ref<CustomUICamera> _pInstance();

    engine::Ref<engine::Camera> _camera;

private:
    void OnWake() override;
};
