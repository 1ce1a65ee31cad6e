/// An upgrade card: owned, levelled and equipped by the player, and saved under its asset name.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "progression/cards/AModifier.h"

namespace engine {
class Sprite;
}

class Module : public engine::Asset {
public:
    /// Each value is also the highest roll, of 0 to 99, that draws this rarity.
    ENGINE_NESTED_ENUM(ERarity, COMMON = 55, UNCOMMON = 85, RARE = 96, LEGENDARY = 99);
    ENGINE_NESTED_ENUM(EType, ARMOR, KATANA, SHURIKEN, UTILITY, STUDS, ENERGY, JOKE);
    ENGINE_NESTED_ENUM(EEffectWeapon, NONE, ENERGY, ELECTRIC, VIRUS);
    ENGINE_NESTED_ENUM(EEffectType, STANDARD, ENERGY, FIRE, ICE, ROCK, SHOCK, VIRUS, WATER, BULLET);
    ENGINE_NESTED_ENUM(EIcon, ENERGY, HANDWRENCH, KATANA, KATANA2, MAGNET, SHIELD, SHURIKEN, SHURIKENS, SPECIAL, STUD);
    ENGINE_NESTED_ENUM(EIconColor, BRONZE, SILVER, GOLD, PINK, DARK);
    ENGINE_NESTED_ENUM(EStyle, ATTRACTION, ELECTRIC, ENERGY, HEALING, IMPACT, POWER, SIMPLE, STUDS, SPEED, VIBRATION,
                       VIRUS);
    ENGINE_NESTED_ENUM(EStyleColor, BLUE = 5, GREEN, RED, YELLOW, PINK);

    using OnEquip = engine::Event<int>;
    using OnUnlock = engine::Event<engine::Ref<Module>>;
    using OnMaxedOut = engine::Event<engine::Ref<Module>>;

    static constexpr int INVALID_SLOT = -1;
    static constexpr char LOCAL_PATH[] = "Module.";
    static constexpr char LOCAL_PATH_NAME[] = ".Name";
    static constexpr char LOCAL_PATH_DESCRIPTION[] = ".Description";

    static void Describe(engine::Type<Module>& type);

    static OnEquip& _onEquip();
    /// Raised while the card still reads as locked.
    static OnUnlock& _onUnlocked();
    static OnMaxedOut& _onMaxedOut();

    int MaxLevel() const { return static_cast<int>(_studsToLevelUp.size()); }
    int _pCurrentLVL() const { return _currentLevel; }
    bool _pIsMaxOut() const { return _currentLevel == MaxLevel(); }
    /// -1 at the maximum level.
    int _pCostToLVLUp() const { return _pIsMaxOut() ? -1 : _studsToLevelUp.at(_currentLevel); }
    bool _pIsLocked() const { return !_unlockedByDefault && !_unlockedByCheat && !_pHasSavedData(); }
    bool _pHasSavedData() const;
    bool _pIsEquipped() const { return _currentSlot != INVALID_SLOT; }
    int _pCurrentSlot() const { return _currentSlot; }
    std::string _pLocalName() const;
    std::string _pLocalDescription() const;
    const ListOfModifiers& _pMaxListOfModifiers() const { return _modifiers.at(MaxLevel()); }
    const ListOfModifiers& _pCurrentModList() const { return _modifiers.at(_currentLevel); }

    void Reset() { _currentLevel = 0; }
    void MaxOut() { _currentLevel = MaxLevel(); }
    void Serialize() const;
    void Deserialize();
    void Equip(int slotIndex);
    void UnEquip(bool saveChange);
    void Unlock();
    /// From here on it counts as owned, and nothing about it is saved.
    void UnlockByCheat() { _unlockedByCheat = true; }
    /// Pays when the wallet can; the caller decides whether to offer it otherwise.
    void LevelUp();
    void Bake() const;

    void OnLoaded() override;

    bool _unlockedByDefault = false;
    std::string _id;           // its key in the string table
    std::string _description;  // shown when the string table has no text for it
    std::vector<int> _studsToLevelUp;
    engine::Ref<engine::Sprite> _portrait;
    std::vector<ListOfModifiers> _modifiers;  // by level, so one more than the prices
    ERarity _rarity = ERarity::COMMON;
    EType _type = EType::ARMOR;
    EEffectWeapon _effectOnWeapon = EEffectWeapon::NONE;
    EEffectType _effectImpact = EEffectType::STANDARD;
    EEffectType _effectSwipe = EEffectType::STANDARD;
    EIcon _icon = EIcon::ENERGY;
    EIconColor _iconColor = EIconColor::BRONZE;
    EStyle _background = EStyle::SIMPLE;
    EStyleColor _backgroundColor = EStyleColor::BLUE;

private:
    int _currentLevel = 0;
    int _currentSlot = INVALID_SLOT;
    bool _unlockedByCheat = false;
};
