/*
 * Swaps renderers' materials for cheaper ones on a weak device. A swap component asks
 * FidelityFacade on waking, picks one of four rules from its two material fields, and applies it
 * to its object or the whole hierarchy. Two of the rules consult the look-up table, which answers
 * from a map once Init has run and by searching its rows before that.
 */
#include "presentation/fidelity/LowFidelityMaterials.h"

#include "engine/reflection/Type.h"
#include "engine/render/Renderer.h"
#include "presentation/fidelity/FidelityFacade.h"

using namespace engine;

void LowFidelityMaterialLookUp::Row::Describe(Type<Row>& type) {
    type.Field("_normalMaterial", &Row::_normalMaterial).Field("_loFiMaterial", &Row::_loFiMaterial);
}

void LowFidelityMaterialLookUp::Describe(Type<LowFidelityMaterialLookUp>& type) {
    type.Field("_rows", &LowFidelityMaterialLookUp::_rows);
}

void LowFidelityMaterialLookUp::Init() {
    // Makes a new empty map even if one exists, so a second Init starts afresh. From here on
    // look-ups use the map.
    _dict.emplace();
    for (const Row& row : _rows) {
        // Rows without a normal material are skipped. For a repeated one emplace adds nothing, so
        // the first row stands; the error then ends the loop, and later rows are not entered.
        if (!row._normalMaterial || _dict->emplace(row._normalMaterial.Id(), row._loFiMaterial).second) continue;
        return Log::Error(LOG_TAG + ("Two rows for " + row._normalMaterial->Name()), this);
    }
}

Ref<Material> LowFidelityMaterialLookUp::GetLowFidelityMaterial(MaterialRef normalMaterial) const {
    if (!normalMaterial) return nullptr;
    return _dict ? GetLoFiMaterial_Fast(normalMaterial) : GetLoFiMaterial_Slow(normalMaterial);
}

Ref<Material> LowFidelityMaterialLookUp::GetLoFiMaterial_Fast(MaterialRef normalMaterial) const {
    const auto found = _dict->find(normalMaterial.Id());
    return found != _dict->end() ? found->second : nullptr;
}

Ref<Material> LowFidelityMaterialLookUp::GetLoFiMaterial_Slow(MaterialRef normalMaterial) const {
    // Takes the first matching row, as the map does for duplicates.
    const auto found = std::ranges::find(_rows, normalMaterial, &Row::_normalMaterial);
    return found != _rows.end() ? found->_loFiMaterial : nullptr;
}

void LowFidelityMaterialSwap::Describe(Type<LowFidelityMaterialSwap>& type) {
    type.Field("_lowFiMaterial", &LowFidelityMaterialSwap::_lowFiMaterial)
        .Field("_specificNormalMaterial", &LowFidelityMaterialSwap::_specificNormalMaterial)
        .Field("_affectChildren", &LowFidelityMaterialSwap::_affectChildren);
}

void LowFidelityMaterialSwap::OnWake() {
    // Asked once, on waking, and never undone, so the rating should be complete by then: an
    // unrated device counts as weak.
    if (FidelityFacade::_pInstance()->_pIsLowFidelity()) DoSwap();
}

void LowFidelityMaterialSwap::DoSwap() const {
    using Self = LowFidelityMaterialSwap;
    // With a cheap material given, it is used directly; without one, the table is asked. In either
    // case a specific normal material limits the swap to renderers that use it. The choice depends
    // on the fields alone, so it is made once, before the loop.
    const DSwapFunction swap = _lowFiMaterial
                                   ? (_specificNormalMaterial ? &Self::DoSwap_Specific : &Self::DoSwap_Default)
                                   : (_specificNormalMaterial ? &Self::DoSwap_SpecificLookUp : &Self::DoSwap_LookUp);
    for (const Ref<SceneObject> object : _affectChildren ? Owner()->Hierarchy() : std::vector{Owner()}) {
        const Ref<Renderer> renderer = object->GetComponent<Renderer>();
        // Objects without a renderer or a material are passed over, so the four rules can rely on
        // both.
        if (renderer && renderer->SharedMaterial()) (this->*swap)(*renderer, renderer->SharedMaterial());
    }
}

void LowFidelityMaterialSwap::DoSwap_Default(Renderer& renderer, MaterialRef) const {
    renderer.SetSharedMaterial(_lowFiMaterial);
}

void LowFidelityMaterialSwap::DoSwap_Specific(Renderer& renderer, MaterialRef normal) const {
    if (normal == _specificNormalMaterial) DoSwap_Default(renderer, normal);
}

void LowFidelityMaterialSwap::DoSwap_LookUp(Renderer& renderer, MaterialRef normal) const {
    const MaterialRef cheaper = LowFidelityMaterialLookUp::_pInstance()->GetLowFidelityMaterial(normal);
    // A material with no row, or a row with no cheap material, gives null, and the renderer keeps
    // what it has.
    if (cheaper) renderer.SetSharedMaterial(cheaper);
}

void LowFidelityMaterialSwap::DoSwap_SpecificLookUp(Renderer& renderer, MaterialRef normal) const {
    if (normal == _specificNormalMaterial) DoSwap_LookUp(renderer, normal);
}
