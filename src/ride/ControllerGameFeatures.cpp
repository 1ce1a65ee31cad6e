/*
 * Offers the settings of one scene component to the whole game through static calls, with fallback
 * values for when there is no such component. OnWake makes the component the current instance, and
 * the getters read from it at each call. SetAge turns the player's age into a flow state and an
 * input mode, and GetNextTrickId deals out tricks in turn. The debug pages are registered once and
 * look up their targets when a button is pressed.
 */
#include "ride/ControllerGameFeatures.h"

#include <algorithm>

#include "core/defines/GlobalDefines.h"
#include "debug/pages/TavrinDebugMenu.h"
#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowController.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/cards/ModuleManager.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using GameDefines::GlobalDefines;
using Features = ControllerGameFeatures;

namespace {

// Trick ids run from 0 to 6.
constexpr int TRICK_COUNT = 7;

// Kept apart from the component, so that the trick counter and the page flag carry on when another
// instance takes over.
struct FeatureStatics {
    Ref<Features> _instance;
    int _nextTrickId = 0;
    bool _hasRegisteredPages = false;
};

Ref<Features> Instance() { return Global<FeatureStatics>()._instance; }

// Asks the running game if there is one, and otherwise the saved setting. Only the exact text
// "True" counts as yes.
bool IsMid() {
    const auto game = GameController::_pInstance();
    return game ? game->_pIsMid() : KeyValueStore::GetString(GameController::SAVE_KEY_MID) == "True";
}

void RegisterPage(const char* name, std::initializer_list<std::pair<const char*, std::function<void()>>> buttons) {
    auto page = std::make_shared<TavrinDebugMenu>(name, false);
    for (const auto& [text, action] : buttons) page->AddButton(text, action);
    TavrinDebugMenuManager::RegisterRootDebugMenu(std::move(page));
}

/// An action that calls a method of a singleton, if that exists at the time.
template <class T>
std::function<void()> OnInstance(void (T::*method)()) {
    return [method] {
        if (const auto instance = T::_pInstance()) (instance.Get()->*method)();
    };
}

}  // namespace

void Features::Describe(Type<Features>& type) {
    type.Field("_godModePlayer", &Features::_godModePlayer)
        .Field("_godModeAi", &Features::_godModeAi)
        .Field("_playerInfiniteAmmo", &Features::_playerInfiniteAmmo)
        .Field("_doubleSwipeAttack", &Features::_doubleSwipeAttack)
        .Field("_individualSpecialAttack", &Features::_individualSpecialAttack)
        .Field("_gyroSteerMultiplier", &Features::_gyroSteerMultiplier)
        .Field("_maxEngagingAi", &Features::_maxEngagingAi)
        .Field("_distanceBeforeAdvanced", &Features::_distanceBeforeAdvanced)
        .Field("_trickIdsToIgnore", &Features::_trickIdsToIgnore);
}

// Without an instance the switches all read as off, so callers need no check of their own.
bool Features::_pGodModePlayer() { return Instance() && Instance()->_godModePlayer; }
bool Features::_pGodModeAi() { return Instance() && Instance()->_godModeAi; }
bool Features::_pPlayerInfiniteAmmo() { return Instance() && Instance()->_playerInfiniteAmmo; }
bool Features::_pDoubleSwipeAttack() { return Instance() && Instance()->_doubleSwipeAttack; }
bool Features::_pIndividualSpecialAttack() { return Instance() && Instance()->_individualSpecialAttack; }
// A factor of 1 leaves a value unchanged when there is no instance.
float Features::_pGyroSteerMultiplier() { return Instance() ? Instance()->_gyroSteerMultiplier : 1; }
float Features::_pDistanceBeforeAdvanced() { return Instance() ? Instance()->_distanceBeforeAdvanced : 5000; }
int Features::_pMaxEngagingAi() { return Instance() ? Instance()->_maxEngagingAi : 7; }

// Without an instance the value is dropped, and the getter goes on giving 7.
void Features::_pMaxEngagingAi(int value) {
    if (Instance()) Instance()->_maxEngagingAi = value;
}

// Steps on before it tests, so the first id dealt is 1, and 0 comes after 6. If 2 is ignored, 3
// follows 1.
int Features::GetNextTrickId() {
    if (!Instance()) return 0;
    // A reference, so the place in the round is remembered for the next call.
    int& id = Global<FeatureStatics>()._nextTrickId;
    for (int tries = 0; tries < TRICK_COUNT; ++tries) {
        id = (id + 1) % TRICK_COUNT;
        if (!IsTrickIgnored(id)) return id;
    }
    // Reached when all seven are ignored. The result is then 0 although that is ignored too, and
    // the counter has gone full circle to where it was.
    return 0;
}

// With no instance, no trick is ignored.
bool Features::IsTrickIgnored(int id) {
    return Instance() && std::ranges::count(Instance()->_trickIdsToIgnore, id) > 0;
}

void Features::SetAge(int age) {
    using FlowState = FlowController::EFlowState;
    // Stored before the flow is looked up, so the age is kept even if there is no flow to change.
    GlobalDefines::_pPlayerAge(age);
    const auto flow = FlowController::_pInstance();
    if (!flow) return;

    // Both limits belong to the younger group: an age equal to MAX_AGE_KID still gives Kid, unless
    // IsMid lifts it to Mid. The oldest group is tested first, so IsMid cannot pull an older
    // player down from Adv.
    const FlowState state = age > GlobalDefines::MAX_AGE_MID              ? FlowState::Adv
                            : age > GlobalDefines::MAX_AGE_KID || IsMid() ? FlowState::Mid
                                                                          : FlowState::Kid;
    flow->ChangeFlowState(state);
    // Mid and Adv share the normal input; only Kid gets the young one.
    SetInput(state == FlowState::Kid ? InputSwitch::EInputMode::YOUNG : InputSwitch::EInputMode::NORMAL);
}

void Features::SetInput(InputSwitch::EInputMode mode) {
    if (const auto inputSwitch = InputSwitch::_pInstance()) inputSwitch->_inputMode = mode;
}

// The last component to wake becomes the instance, whatever was there before.
void Features::OnWake() {
    auto& statics = Global<FeatureStatics>();
    statics._instance = this;
    // The pages outlive the scene, and act on whichever instance there is.
    if (!std::exchange(statics._hasRegisteredPages, true)) RegisterDebugPages();
}

void Features::RegisterDebugPages() {
    // Captures nothing and finds the instance at each press, since the button can outlast the
    // component that registered it. Without an instance a press does nothing.
    const auto toggleGodMode = [] {
        if (Instance()) Instance()->_godModePlayer = !_pGodModePlayer();
    };
    RegisterPage("QA CHEATS", {{"UNLOCK CARDS TEMP", OnInstance(&ModuleManager::UnlockAllModulesTemp)},
                               {"UNLOCK CARDS SAVE", OnInstance(&ModuleManager::UnlockAllModulesSave)},
                               {"MAX CARDS TEMP", OnInstance(&ModuleManager::MaxOutAllModulesTemp)},
                               {"MAX CARDS SAVE", OnInstance(&ModuleManager::MaxOutModulesSave)},
                               {"10k STUDS", OnInstance(&StudsManager::CheatRewardStuds10k)},
                               {"SKIP TUTORIAL", &ControllerFtue::CancelAndClearFtue},
                               {"GOD MODE", toggleGodMode}});
    RegisterPage("AUDIO", {{"MUSIC OFF/ON", &SoundFacade::ToggleMusic}, {"SFX OFF/ON", &SoundFacade::ToggleSfx}});
    RegisterPage("AGE", {{"YOUNG", &SetYoung}, {"OLD", &SetOld}});
}
