/// Components that leave things out on a weak device, as they wake.
#pragma once

#include "engine/scene/Component.h"

class SwapGameObjectOnLowFidelity : public engine::Component {
public:
    static void Describe(engine::Type<SwapGameObjectOnLowFidelity>& type);

    engine::Ref<engine::SceneObject> originalGO;
    engine::Ref<engine::SceneObject> lowFiGO;

private:
    void OnWake() override { CheckSwap(); }
    void CheckSwap() const;
    void DoSwap() const;
};

/// Disables the listed components, or with none listed deactivates its object.
class DeactivateOnLowFidelity : public engine::Component {
public:
    static void Describe(engine::Type<DeactivateOnLowFidelity>& type);

private:
    void OnWake() override { CheckDeactivate(); }
    void CheckDeactivate() const;
    void DoDeactivate() const;

    std::vector<engine::Ref<engine::Component>> _components;
};
