/// Cheaper materials for weak devices.
#pragma once

#include <map>
#include <optional>

#include "core/singletons/TavrinScriptableSingleton.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

class LowFidelityMaterialLookUp : public TavrinScriptableSingleton<LowFidelityMaterialLookUp> {
public:
    using MaterialRef = engine::Ref<engine::Material>;

    static constexpr const char* LOG_TAG = "[LowFidelityMaterialLookUp] ";

    struct Row {
        static void Describe(engine::Type<Row>& type);

        MaterialRef _normalMaterial;
        MaterialRef _loFiMaterial;
    };

    static void Describe(engine::Type<LowFidelityMaterialLookUp>& type);

    /// None when the table has no row for it.
    MaterialRef GetLowFidelityMaterial(MaterialRef normalMaterial) const;

private:
    void Initialise() override { Init(); }
    void Init();
    MaterialRef GetLoFiMaterial_Fast(MaterialRef normalMaterial) const;
    MaterialRef GetLoFiMaterial_Slow(MaterialRef normalMaterial) const;

    std::vector<Row> _rows;
    std::optional<std::map<int, MaterialRef>> _dict;  // by the normal material's id
};

/// On a weak device, swaps materials when it wakes: for the one given, else for the look-up table's.
class LowFidelityMaterialSwap : public engine::Component {
public:
    static void Describe(engine::Type<LowFidelityMaterialSwap>& type);

private:
    using MaterialRef = engine::Ref<engine::Material>;
    using DSwapFunction = void (LowFidelityMaterialSwap::*)(engine::Renderer&, MaterialRef) const;

    void OnWake() override;
    void DoSwap() const;
    void DoSwap_Default(engine::Renderer& renderer, MaterialRef normal) const;
    void DoSwap_Specific(engine::Renderer& renderer, MaterialRef normal) const;
    void DoSwap_LookUp(engine::Renderer& renderer, MaterialRef normal) const;
    void DoSwap_SpecificLookUp(engine::Renderer& renderer, MaterialRef normal) const;

    MaterialRef _lowFiMaterial;
    MaterialRef _specificNormalMaterial;  // when set, only this one is swapped
    bool _affectChildren = false;
};
