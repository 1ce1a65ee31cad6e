/// Paints chosen vertices of a mesh in a random colour, afresh each time that it leaves its pool.
#pragma once

#include <vector>

#include "core/pools/PrefabPool.h"
#include "engine/math/Color.h"

class VertexColourChanger : public engine::Component, public PrefabPool::IPoolCallbacks {
public:
    static void Describe(engine::Type<VertexColourChanger>& type);

    void DoColourChange();
    void SetNewColour(engine::Color32 colour);
    /// Authoring: chooses the vertices that have the colour to match.
    void GrabVertexColoursFromMesh();

private:
    void OnWake() override { DoColourChange(); }
    void OnInstantiated(engine::Ref<PrefabPool>) override {}
    void OnAllocatedFromPool() override { DoColourChange(); }
    void OnReturnToPool() override {}

    engine::Color32 colorToMatch{0, 255, 0, 255};
    std::vector<engine::Color32> colorOptions;
    std::vector<int> vertsToChangeColor;
};
