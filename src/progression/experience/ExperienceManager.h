/// The player's experience, level and unopened blind bags.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class ExperienceManager : public engine::Component {
public:
    static constexpr char SAVE_KEY[] = "ExpSave";

    static void Describe(engine::Type<ExperienceManager>& type);
    static engine::Ref<ExperienceManager> _pInstance();
    /// With the amount.
    static engine::Event<int>& _onExpGained();
    /// With the new level.
    static engine::Event<int>& _onLevelUp();

    /// Counted from 0; the screens show one more. The setters do not save.
    int _pCurrentLVL() const { return _currentLvl; }
    void _pCurrentLVL(int level) { _currentLvl = level; }
    int _pTotalXp() const { return _totalXp; }
    void _pTotalXp(int xp) { _totalXp = xp; }
    int _pExpInThisLvl() const { return _expInThisLvl; }
    void _pExpInThisLvl(int xp) { _expInThisLvl = xp; }
    int _pBlindBagsCount() const { return _blindBags; }
    void _pBlindBagsCount(int count) { _blindBags = count; }
    bool _pHasKuboIDBlindBag() const { return _hasKuboIDBlindBag; }
    void _pHasKuboIDBlindBag(bool has) { _hasKuboIDBlindBag = has; }

    int _pOurXpInCurrentLevel() const { return _expInThisLvl; }
    int _pTotalXpInCurrentLevel() const { return GetTotalExpInLevel(_currentLvl); }
    float _pOurProgressInCurrLevelNormalised() const { return GetNormProgressForLevel(_currentLvl, _expInThisLvl); }
    /// At least 1. The level is left only with more than this.
    int GetTotalExpInLevel(int level) const;
    float GetNormProgressForLevel(int level, int exp) const;
    bool _pCanBuyABlindBagAdv() const;
    bool _pCanBuyABlindBagMid() const;

    void GainXp(int value);
    void ForceNextLevel();
    /// At the price of the flow state; false, and nothing changes, when the wallet cannot cover it.
    bool BuyABlindBag();
    void RemoveBlindBag();
    void AwardABlindBag();
    void AwardKuboIDLoginBlindBag();

    void Deserialize();
    void Serialize() const;

    /// The shown levels that open the first three equip slots.
    std::vector<int> _SLOT_UNLOCK_LEVELS{2, 10, 20};
    /// In studs: for the Adv flow state, then for Mid.
    std::vector<int> _blingBagCost{0, 0};

private:
    void OnWake() override;
    void LevelUp();

    std::vector<int> _startingLvls;
    int _standardLvl = 0;  // for every level beyond those
    int _blindBags = 0;
    int _totalXp = 0;
    int _currentLvl = 0;
    int _expInThisLvl = 0;
    bool _hasKuboIDBlindBag = false;
};
