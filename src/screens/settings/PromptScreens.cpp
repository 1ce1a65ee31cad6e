/*
 * Drives small screens that show a message or a question and then leave by following a named flow
 * link. The Describe methods register members under string names, and the OnShowScreen overrides
 * set visibility and text afresh at each showing. The choice of prompt spans two classes:
 * PromptPlayerController stores it in GlobalDefines, and Screen_PromptPlayer reads it back when
 * shown, so the choice has to be made before that screen opens.
 */
#include "screens/settings/PromptScreens.h"

#include "core/defines/GlobalDefines.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/widgets/EquipSlotButton.h"
#include "ride/GameController.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;
using GameDefines::ePromptPlayer;
using GameDefines::GlobalDefines;

// The registered names are strings kept apart from the C++ names, so renaming a member means
// changing its string here too.
void Screen_Notifications::Describe(Type<Screen_Notifications>& type) {
    type.Base<ScreenBase>()
        .Field("_labelMessage", &Screen_Notifications::_labelMessage)
        .Field("_tickOnlyButton", &Screen_Notifications::_tickOnlyButton)
        .Field("_tickAndCrossButtons", &Screen_Notifications::_tickAndCrossButtons)
        .Field("_spinner", &Screen_Notifications::_spinner);
    type.Method("OnTickPressed", &Screen_Notifications::OnTickPressed)
        .Method("OnCrossPressed", &Screen_Notifications::OnCrossPressed);
}

void Screen_Notifications::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Without this reset, a second showing would start in post-choice mode, and its first tick
    // would leave at once.
    _isPostChoiceMode = false;
    const bool isAndroid = Device().platform == "Android";
    SetButtonOption(isAndroid ? ButtonOption::TickCross : ButtonOption::Tick);
    _labelMessage->SetText(Localised(isAndroid ? ANDROID_MESSAGE : IOS_MESSAGE));
}

void Screen_Notifications::OnFrame() {
    ScreenBase::OnFrame();
    // Nothing counts down before a choice, and once the timer has run out this return keeps the
    // buttons from being set again each frame.
    if (!_isPostChoiceMode || _countdownTimer <= 0) return;
    // Unscaled time lets the wait run on even while game time is slowed or stopped.
    _countdownTimer -= Time::UnscaledDelta();
    if (_countdownTimer <= 0) SetButtonOption(ButtonOption::Tick);
}

void Screen_Notifications::OnTickPressed() {
    Report("ACCEPT_NOTIFICATIONS", {{"CHOICE", std::string("YES")}});
    // The same handler serves both ticks: the first starts the wait, and the one offered after it
    // moves on.
    _isPostChoiceMode ? Follow("StartScreen") : SwitchToPostChoiceMode();
}

void Screen_Notifications::OnCrossPressed() {
    Report("ACCEPT_NOTIFICATIONS", {{"CHOICE", std::string("NO")}});
    SwitchToPostChoiceMode();
}

// Exactly one of the three groups is visible for a given option.
void Screen_Notifications::SetButtonOption(ButtonOption option) {
    Show(_tickOnlyButton, option == ButtonOption::Tick);
    Show(_tickAndCrossButtons, option == ButtonOption::TickCross);
    Show(_spinner, option == ButtonOption::Spinner);
}

void Screen_Notifications::SwitchToPostChoiceMode() {
    SetButtonOption(ButtonOption::Spinner);
    _isPostChoiceMode = true;
    // OnFrame runs this down: with frames of 0.5 seconds, the fourth brings it to 0 and swaps the
    // spinner for the single tick.
    _countdownTimer = 2;
}

void Screen_SlotLocked::Describe(Type<Screen_SlotLocked>& type) {
    type.Base<ScreenBase>()
        .Field("_buttonBack", &Screen_SlotLocked::_buttonBack)
        .Field("_lockedText", &Screen_SlotLocked::_lockedText);
    type.Method("OnBack", &Screen_SlotLocked::OnBack);
}

void Screen_SlotLocked::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // The label holds the token only while it is fresh from the string table.
    if (Contains(_lockedText->GetText(), "[]")) _lockedFormat = _lockedText->GetText();
    // Filling in the saved format rather than the label keeps the token for later showings, so a
    // changed level still appears. "Reach level []" with a level lock of 5 becomes "Reach level
    // 5". If no token was ever seen, the label stays as it is.
    if (!_lockedFormat.empty()) _lockedText->SetText(Replace(_lockedFormat, "[]", ToText(GlobalDefines::_levelLock())));
}

void Screen_SlotLocked::OnBack() { Follow("Back"); }

void Screen_PromptPlayer::Describe(Type<Screen_PromptPlayer>& type) {
    type.Base<ScreenBase>()
        .Field("_leaderBoardHolder", &Screen_PromptPlayer::_leaderBoardHolder)
        .Field("_kuboLifeHolder", &Screen_PromptPlayer::_kuboLifeHolder)
        .Field("_starsHolder", &Screen_PromptPlayer::_starsHolder)
        .Field("_weaponSlotHolder", &Screen_PromptPlayer::_weaponSlotHolder)
        .Field("_bigTickButton", &Screen_PromptPlayer::_bigTickButton);
    type.Method("OnBack", &Screen_PromptPlayer::OnBack)
        .Method("OnKuboLoginPressed", &Screen_PromptPlayer::OnKuboLoginPressed);
}

void Screen_PromptPlayer::OnShowScreen() {
    ScreenBase::OnShowScreen();
    const ePromptPlayer prompt = GlobalDefines::_pPromptPanel();
    // The holders are tested against different values of one prompt, so at most one of them shows.
    Show(_leaderBoardHolder, prompt == ePromptPlayer::LEADERBOARD);
    Show(_kuboLifeHolder, prompt == ePromptPlayer::LOGIN);
    Show(_starsHolder, prompt == ePromptPlayer::STARS);
    Show(_weaponSlotHolder, prompt == ePromptPlayer::SLOTS);
    Show(_bigTickButton, prompt != ePromptPlayer::LOGIN);
}

void Screen_PromptPlayer::OnBack() { Follow("StartScreen"); }

void Screen_PromptPlayer::OnKuboLoginPressed() {
    // Set before the link is followed, so that what comes next already finds it true.
    GlobalDefines::_autoLogin() = true;
    Follow("StartScreen");
}

bool PromptPlayerController::GetCorrectPrompt() {
    const auto choose = [](bool& wasShown, ePromptPlayer prompt) {
        // The exchange marks the prompt as shown and returns the old flag in one step, so only the
        // first call for a flag gets past this line.
        if (std::exchange(wasShown, true)) return false;
        GlobalDefines::_pPromptPanel(prompt);
        return true;
    };
    const auto experience = ExperienceManager::_pInstance();
    // The level test looks one ahead: if the third unlock level is 10, a current level of 8 passes
    // (9 < 10) and 9 does not.
    const bool hasLockedSlot = KeyValueStore::GetInt(EquipSlotButton::SAVE_KEY_SLOT_3) == 0 &&
                               experience->_pCurrentLVL() + 1 < experience->_SLOT_UNLOCK_LEVELS.at(2);
    // Short-circuiting stops at the first prompt chosen, so one call uses up at most one flag.
    // With a locked slot, successive calls give SLOTS, STARS, LEADERBOARD and then false. Without
    // one, the slots flag stays unused and that prompt can still come later.
    return (hasLockedSlot && choose(_shown_Slots, ePromptPlayer::SLOTS)) ||
           choose(_shown_Stars, ePromptPlayer::STARS) || choose(_shown_LeaderBoard, ePromptPlayer::LEADERBOARD);
}

void Screen_UpgradeToAdvanced::Describe(Type<Screen_UpgradeToAdvanced>& type) {
    type.Base<ScreenBase>();
    type.Method("OnYes", &Screen_UpgradeToAdvanced::OnYes).Method("OnNo", &Screen_UpgradeToAdvanced::OnNo);
}

void Screen_UpgradeToAdvanced::OnYes() {
    // With no flow controller the switch to Mid is skipped, but the link is still followed and the
    // choice reported.
    if (const auto flow = FlowController::_pInstance()) {
        GameController::_pInstance()->_pIsMid(true);
        flow->ChangeFlowState(FlowController::EFlowState::Mid);
    }
    Follow("Yes");
    Report("UPGRADE_ADVANCED", {{"upgradeAdvanced", std::string("true")}});
}

void Screen_UpgradeToAdvanced::OnNo() { Follow("No"); }

void Screen_QuitGame::Describe(Type<Screen_QuitGame>& type) { type.Base<ScreenBase>(); }
