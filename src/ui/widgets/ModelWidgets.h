/// Components that put models among the widgets.
#pragma once

#include "engine/scene/Component.h"

/// Scales its object to a share of the view's height at its depth.
class Object3DAnchoring : public engine::Component {
public:
    static void Describe(engine::Type<Object3DAnchoring>& type);

    void Anchor();

private:
    float _heigthPercentage = 0.5f;
};

/// Draws a template at its object without copying it.
class PrefabRenderer : public engine::Component {
public:
    static void Describe(engine::Type<PrefabRenderer>& type);

    engine::Ref<engine::SceneObject> prefab;
    int layer = 0;
    bool disableOnAwake = false;

private:
    void OnWake() override;
    void OnFrame() override;
};
