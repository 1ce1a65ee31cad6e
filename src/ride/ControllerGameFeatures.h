/// The designers' switches and game-wide tuning; without an instance each reads as its default.
#pragma once

#include <vector>

#include "actors/input/InputSwitch.h"
#include "engine/scene/Component.h"

class ControllerGameFeatures : public engine::Component {
public:
    static void Describe(engine::Type<ControllerGameFeatures>& type);

    static bool _pGodModePlayer();
    static bool _pGodModeAi();
    static bool _pPlayerInfiniteAmmo();
    static bool _pDoubleSwipeAttack();
    static bool _pIndividualSpecialAttack();
    static float _pGyroSteerMultiplier();
    static int _pMaxEngagingAi();
    static void _pMaxEngagingAi(int value);
    static float _pDistanceBeforeAdvanced();

    /// The next of the tricks 0 to 6 that is not ignored.
    static int GetNextTrickId();
    static bool IsTrickIgnored(int id);

    /// Stores the age, and picks the flow state and input mode that suit it.
    static void SetAge(int age);
    static void SetInput(InputSwitch::EInputMode mode);
    static void SetYoung() { SetAge(5); }
    static void SetOld() { SetAge(20); }

private:
    void OnWake() override;
    static void RegisterDebugPages();

    bool _godModePlayer = false;
    bool _godModeAi = false;
    bool _playerInfiniteAmmo = false;
    bool _doubleSwipeAttack = false;
    bool _individualSpecialAttack = false;
    float _gyroSteerMultiplier = 1;
    int _maxEngagingAi = 7;
    float _distanceBeforeAdvanced = 5000;
    std::vector<int> _trickIdsToIgnore;
};
