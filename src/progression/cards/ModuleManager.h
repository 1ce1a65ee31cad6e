/// Owns the catalogue of cards, the four equip slots and the totals of their bonuses.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "progression/cards/ModuleData.h"

class ModuleSprites;

class ModuleManager : public engine::Component {
public:
    using Modules = std::vector<engine::Ref<Module>>;

    /// By type, then the rarer, then the higher level, then by name.
    struct ModuleComparer {
        bool operator()(engine::Ref<Module> a, engine::Ref<Module> b) const;
    };

    static constexpr int SLOT_COUNT = 4;

    static void Describe(engine::Type<ModuleManager>& type);
    static engine::Ref<ModuleManager> _pInstance();

    /// Rebuilds `_data` from the equipped cards.
    void BakeModifiers();
    void ResetModifiersBonuses() { _data = {}; }
    void ResetModules();
    void DeserializeModules();

    Modules GetModulesUnlockedFirst() const;
    Modules GetUnlockedModules(int exluceSlot = Module::INVALID_SLOT) const;
    /// None, with an error, when the catalogue lacks the rarity drawn.
    engine::Ref<Module> GetARandomModule() const;
    /// `shardValue` becomes the studs that a duplicate is worth, or -1 for a new card.
    engine::Ref<Module> GetARandomModule(int& shardValue) const;
    /// The next of the cards that bags give first; none when all are owned.
    engine::Ref<Module> GetModuleToUnlock() const;

    // The most that four cards at their maximum levels could give.
    float ComputeMaximumPossibleExtraHealth();
    float ComputeMaximumPossibleExtraPower();

    // Cheats.
    void UnlockAllModulesTemp();
    void UnlockAllModulesSave();
    void MaxOutAllModulesTemp();
    void MaxOutModulesSave();

    // For authoring tools.
    /// Logs the first fault of the catalogue.
    bool IsValidInput() const;
    /// Leaves a faulty catalogue as it is.
    void SortModules();

    Modules _allModules;
    Modules _modulesToUnlockFirst;
    engine::Ref<ModuleSprites> _moduleSprites;
    std::array<engine::Ref<Module>, SLOT_COUNT> _equippedModules;
    ModuleData _data;

private:
    void OnWake() override;

    bool _cardsAreCheatUnlocked = false;
    float _maximumExtraHealthCached = -1;
    float _maximumExtraPowerCached = -1;
};
