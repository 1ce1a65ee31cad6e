/*
 * Shows one card in a list and keeps its focus, selection and level up to date. Init stores the
 * card that the other methods read, so it comes before them; it paints the art, then applies focus
 * and state. SetState compares the card's slot with the one selected on the start screen, and the
 * result decides both the markers and whether the description previews the next level.
 */
#include "progression/widgets/ModuleButton.h"

#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "presentation/effects/MaterialEffects.h"
#include "presentation/effects/MotionEffects.h"
#include "progression/cards/ModuleManager.h"
#include "progression/widgets/CardText.h"
#include "progression/widgets/ModuleSprites.h"
#include "screens/menu/Screen_Start.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

constexpr float FocusScale = 1.15f;

}  // namespace

void ModuleButton::Describe(Type<ModuleButton>& type) {
    type.Field("_colorModifierBg", &ModuleButton::_colorModifierBg)
        .Field("_colorModifierIcon", &ModuleButton::_colorModifierIcon)
        .Field("_descriptionLabel", &ModuleButton::_descriptionLabel)
        .Field("_nameLabel", &ModuleButton::_nameLabel)
        .Field("_levelLabel", &ModuleButton::_levelLabel)
        .Field("_rt", &ModuleButton::_rt)
        .Field("_stateEquipped", &ModuleButton::_stateEquipped)
        .Field("_stateLocked", &ModuleButton::_stateLocked)
        .Field("_stateSelected", &ModuleButton::_stateSelected)
        .Field("_card", &ModuleButton::_card)
        .Field("_frame", &ModuleButton::_frame)
        .Field("_icon", &ModuleButton::_icon)
        .Field("_scale", &ModuleButton::_scale);
}

void ModuleButton::OnWake() {
    const float notchScale = ScreenFacade::IPhoneXScale(IPHONE_X_SCALE);
    // Multiplies in place, so it must run just once per object, and before Init uses `_scale`. The
    // pulse gets the same factor to stay in proportion.
    _scale *= notchScale;
    _effectPulse = GetComponent<EffectPulse>();
    _effectPulse->_startScale *= notchScale;
    _effectPulse->_scale *= notchScale;
}

float ModuleButton::_pWidth() const { return _rt->Width() * ScreenFacade::IPhoneXScale(IPHONE_X_SCALE); }

void ModuleButton::Init(Ref<Module> mod, int index) {
    _mod = mod;
    _index = index;
    _nameLabel->SetText(mod->_pLocalName());
    _levelLabel->SetText(ToText(mod->_pCurrentLVL()));
    // Without a manager the texts are still set, and the art stays as it was.
    if (const Ref<ModuleManager> manager = ModuleManager::_pInstance()) {
        manager->_moduleSprites->Paint(*mod, *_card, *_colorModifierBg, *_icon, *_colorModifierIcon);
        _frame->SetSprite(manager->_moduleSprites->_listFrames.at(mod->_rarity));
    }
    // Passing true gets past the early return, so the look is applied even though the focus has
    // not changed.
    HasFocus(_hasFocus, true);
    SetState();
    Owner()->SetLocalScale(_scale);
}

void ModuleButton::HasFocus(bool v, bool init) {
    if (v == _hasFocus && !init) return;
    _hasFocus = v;
    // Always computed from `_scale`, so repeated changes do not add up: a scale of 2 becomes 2.3
    // and then 2 again.
    Owner()->SetLocalScale(v ? _scale * FocusScale : _scale);
    // The order among siblings changes only on gaining focus; losing it leaves the row where it
    // is.
    if (v && Owner()->Parent()) Owner()->SetSiblingIndex(Owner()->Parent()->ChildCount());
}

void ModuleButton::SetState() {
    const auto startScreen = Screen_Start::_pInstance();
    // Without a start screen no card counts as selected, so an equipped one shows the equipped
    // marker.
    const bool isSelected = _mod->_pIsEquipped() && startScreen && _mod->_pCurrentSlot() == startScreen->_selectedSlot;
    // The exchange stores the new value and returns the old, so an equipped card pulses when its
    // selection changes either way, not on each refresh.
    if (_mod->_pIsEquipped() && std::exchange(_isSelected, isSelected) != isSelected) SetPulse();
    _stateSelected->SetActive(isSelected);
    _stateEquipped->SetActive(_mod->_pIsEquipped() && !isSelected);
    _stateLocked->SetActive(_mod->_pIsLocked());
    // Must follow the exchange above, because the description depends on `_isSelected`.
    ShowDescription();
}

void ModuleButton::ShowDescription() {
    // The card in the slot being upgraded also shows what its next level brings.
    _descriptionLabel->SetText(CardText::Description(*_mod, _isSelected));
}

void ModuleButton::SetPulse() {
    // Looks the effect up again in case a pulse is asked for before OnWake has set it.
    if (!_effectPulse) _effectPulse = GetComponent<EffectPulse>();
    _effectPulse->StartEffect();
}

void ModuleButton::UpdateLevel() {
    _levelLabel->SetText(ToText(_mod->_pCurrentLVL()));
    // The description holds values for the level, so it has to be rewritten along with the number.
    ShowDescription();
    SetPulse();
}
