/*
 * Gives screens short helpers for sound, flow links, visibility, text, badges, missions and event
 * reports. The functions keep no state of their own: each looks up the facade or manager it needs
 * at the moment of the call. The sound and flow state helpers accept a missing instance and do
 * nothing or answer false, while those for the wallet, missions and rewards use the instance at
 * once and so need it to exist.
 */
#include "screens/ScreenActions.h"

#include "actors/bike/SelectableBike.h"
#include "actors/framework/ActorEnums.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowFacade.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/EquipSlotButtonMainMenu.h"
#include "progression/widgets/MissionButton.h"
#include "ride/GameController.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "screens/menu/Screen_Start.h"
#include "ui/elements/ScreenInputElementBase.h"
#include "ui/localisation/LocalisationFacade.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace ScreenActions {

void PlayClick() {
    if (const auto sound = SoundFacade::_pInstance()) sound->PlayOneShotSFX(GlobalDefines::AUDIOHOOK_GUI_SELECT_CLICK);
}

void StopLoopingSounds() {
    if (const auto sound = SoundFacade::_pInstance()) sound->StopAllLoopingAudio();
}

void Follow(std::string link) { Facades<FlowFacade>::Instance()->FollowLink(std::move(link)); }

void ClickAndFollow(std::string link) {
    // The click comes first, since following the link may already take the calling screen away.
    PlayClick();
    Follow(std::move(link));
}

void Show(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void AllowPress(Ref<Button> button, bool isAllowed) {
    if (button) Extensions::EnsureComponent<ScreenButton>(button->Owner())->_pWantInputEnabledSelf(isAllowed);
}

std::string Localised(const std::string& key) { return LocalisationFacade::Instance()->GetString(key).value_or(key); }

void ShowRewardBadge(Ref<ClipPlayer> animation, Ref<SceneObject> badge, Ref<Text> label) {
    const int count = AchievementsFacade::_pInstance()->_pRewardsToCollectCounter();
    // With no reward waiting the badge is hidden, though its label is still written.
    badge->SetActive(count > 0);
    label->SetText(ToText(count));
    // The clip is asked for on each call while rewards wait, not only when their number has grown.
    if (count > 0) animation->Play("AchiNotification");
}

Ref<MissionButton> NewMissionButton(Ref<SceneObject> prefab, Ref<SceneObject> parent) {
    const auto row = Instantiate(prefab, parent);
    // Set after the row has its parent, so that it starts at the parent's origin and at full scale
    // whatever the prefab held.
    row->SetLocalPosition({});
    row->SetLocalScale({1, 1, 1});
    return row->GetComponent<MissionButton>();
}

int Wallet() { return StudsManager::_pInstance()->_pStuds(); }

std::string StudsText(int studs) { return ToText(studs, "n0"); }

// Returns a copy of the list, so a caller can walk it while the manager's own list changes; the
// missions in it are still the shared ones.
std::vector<Ref<AMission>> ActiveMissions() { return MissionManager::_pInstance()->_activeMissions; }

bool IsFlowState(FlowController::EFlowState state) {
    const auto flow = FlowController::_pInstance();
    return flow && flow->_pFlowState() == state;
}

std::string OrientationName() { return EnumName(Screen::HeldOrientation()); }

// Each parked bike names its own type: the carousel's order is not the enumeration's.
std::string BikeName(int index) {
    const auto game = GameController::_pInstance();
    const auto bike =
        game && game->_parkedVehiclesController ? game->_parkedVehiclesController->BikeAt(index) : nullptr;
    // A missing game or a missing parked row also ends in the name of INVALID, so a report can be
    // sent before a ride is set up.
    return EnumName(bike ? bike->_pVehicleType() : GameDefines::ePlayerVehicleType::INVALID);
}

void OpenSlotsOfOlderVersion() {
    const auto start = Screen_Start::_pInstance();
    // Gives null without a start screen or beyond its last button, so the saved keys below are
    // written even when there is no button to update.
    const auto slot = [&](size_t i) {
        return start && i < start->_modulesButton.size() ? start->_modulesButton[i] : nullptr;
    };
    // This one key decides for the whole group of four, and as it is written too, a later call
    // skips the block.
    if (!KeyValueStore::HasKey(EquipSlotButton::UPGRADED_SLOT)) {
        for (const char* key : {EquipSlotButton::UPGRADED_SLOT, EquipSlotButton::SAVE_KEY_SLOT_1,
                                EquipSlotButton::SAVE_KEY_SLOT_2, EquipSlotButton::SAVE_KEY_SLOT_3}) {
            KeyValueStore::SetInt(key, 1);
        }
        for (size_t i = 0; i < 3; i++) {
            if (const auto button = slot(i)) button->_isLocked = button->_wasLocked = true;
        }
    }
    // The fourth slot has a test of its own, so a player whose first slots are already recorded
    // still receives it. Its button is at index 3.
    if (!KeyValueStore::HasKey(EquipSlotButton::SAVE_KEY_SLOT_4)) {
        KeyValueStore::SetInt(EquipSlotButton::SAVE_KEY_SLOT_4, 1);
        if (const auto button = slot(3)) button->_wasLocked = true;
    }
}

void ReportLevelAndRaces() {
    // The level is counted from zero but reported from one: a current level of 0 is sent as 1.
    Report("STARTGAME_PLAYER_LEVEL", {{"level", ExperienceManager::_pInstance()->_pCurrentLVL() + 1}});
    Report("STARTGAME_RACE_COUNT", {{"races", GlobalDefines::_totalRaces()}});
}

}  // namespace ScreenActions
