/// One of the four equip slots: locked, empty or holding a card.
#pragma once

#include "progression/WidgetParts.h"

class EffectPulse;
class MaterialModifier;
class Module;
class UpgradeSlotAnimator;

class EquipSlotButton : public engine::Component {
public:
    // A stored 1 means that the slot is open.
    static constexpr char SAVE_KEY_SLOT_1[] = "af0e70b1";
    static constexpr char SAVE_KEY_SLOT_2[] = "bf0e70b2";
    static constexpr char SAVE_KEY_SLOT_3[] = "cf0e70b3";
    static constexpr char SAVE_KEY_SLOT_4[] = "df0e70b4";
    /// Marks a player of an older version.
    static constexpr char UPGRADED_SLOT[] = "aaff70b5";

    static void Describe(engine::Type<EquipSlotButton>& type);
    /// Whether the slot is stored as locked; `bval` when nothing is stored.
    static bool GetSlotStatus(int index, bool bval);
    static void SetSlotStatus(int index, bool locked);

    void Init(int i, std::function<void(int)> callback, bool isLocked);
    virtual void UpdateStatus();
    void OnClicked();

    engine::Ref<UpgradeSlotAnimator> _slotAnimator;
    engine::Ref<EffectPulse> _effectPulse;
    engine::Ref<Module> _currentModule;
    int _currentLevel = -1;
    int _index = 0;
    bool _isLocked = false;
    bool _wasLocked = false;

protected:
    static constexpr int FREE_SLOT = 3;  // never locked

    /// The shown player level that opens it; 0 for the free slot.
    int UnlockLevel() const;
    /// Draws the slot from `_isLocked` and the card that it holds.
    void Redraw();

    engine::Ref<engine::SceneObject> _padlock;

private:
    void OnWake() override;

    engine::Ref<engine::Sprite> _lockedFrame, _emptyFrame, _filledFrame, _levelFrameActive, _levelFrameInactive,
        _emptySlot;
    engine::Ref<engine::Image> _levelFrame, _slotFrame, _bg, _icon;
    engine::Ref<MaterialModifier> _colorModifierBg, _colorModifierIcon;
    engine::Ref<engine::SceneObject> _buttonMaskBG, _levelPanel, _plus;
    engine::Ref<engine::Text> _levelLabel, _unlockLevelLabel;
    std::function<void(int)> _onClicked;
};
