/// A label that stands in the world for one frame, facing the camera.
#pragma once

#include "debug/drawing/DebugRenderPrefabPool.h"
#include "engine/math/Color.h"

namespace engine {
class WorldText;
}

class DebugFloatingText : public engine::Component {
public:
    static void Describe(engine::Type<DebugFloatingText>& type);
    /// The offset counts only with a camera.
    static void Draw(engine::Vector3 position, engine::Vector3 camSpaceOffset, std::string text, engine::Color colour,
                     engine::Ref<engine::SceneObject> camera = nullptr);

    void SetText(std::string text);
    void SetColour(engine::Color colour);
    void SetCamera(engine::Ref<engine::SceneObject> camera);

private:
    void OnLateFrame() override { FaceCamera(); }
    void FaceCamera();

    engine::Ref<engine::WorldText> _uiText;
    engine::Ref<engine::SceneObject> _cameraTrans;
};

class DebugFloatingTextPool : public TavrinEngine::DebugRenderPrefabPool<DebugFloatingTextPool, DebugFloatingText> {
private:
    engine::Ref<engine::SceneObject> _pPrefab() const override;
};
