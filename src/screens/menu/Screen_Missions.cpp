/*
 * Lists the active missions and lets the player swap one, after a question if the screen has one.
 * _currentState decides whether the advert or the timer is shown, and it must be set before
 * CreateButtons, which reads it. OnFrame keeps the back button, the rows and the countdown in step
 * with the question and the manager's advert timer. The row being asked about waits in
 * _rowToReplace until the player answers.
 */
#include "screens/menu/Screen_Missions.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/MissionButton.h"
#include "screens/ScreenActions.h"
#include "ui/input/BackButtonHandler.h"

using namespace engine;
using namespace ScreenActions;

void Screen_Missions::Describe(Type<Screen_Missions>& type) {
    type.Base<ScreenBase>()
        .Field("_missionButtonPrefab", &Screen_Missions::_missionButtonPrefab)
        .Field("_missionsGrid", &Screen_Missions::_missionsGrid)
        .Field("_advertObject", &Screen_Missions::_advertObject)
        .Field("_timerObject", &Screen_Missions::_timerObject)
        .Field("_timerLabel", &Screen_Missions::_timerLabel)
        .Field("_replaceQuestion", &Screen_Missions::_replaceQuestion)
        .Field("_replaceQuestionText", &Screen_Missions::_replaceQuestionText);
    type.Method("OnBack", &Screen_Missions::OnBack)
        .Method("OnReplaceConfirmed", &Screen_Missions::OnReplaceConfirmed)
        .Method("OnReplaceDeclined", &Screen_Missions::OnReplaceDeclined)
        .Method("OnAdvertPressed", &Screen_Missions::OnAdvertPressed)
        .Method("OnTerms", &Screen_Missions::OnTerms);
}

Ref<Screen_Missions> Screen_Missions::_pInstance() { return Global<Ref<Screen_Missions>>(); }

void Screen_Missions::OnWake() {
    ScreenBase::OnWake();
    Global<Ref<Screen_Missions>>() = this;
}

void Screen_Missions::OnShowScreen() {
    ScreenBase::OnShowScreen();
    if (MissionManager::_pInstance()->_canReplaceMission) _currentState = ScreenState::REPLACING;
    Show(_replaceQuestion, false);
    CreateButtons();
    // Follows CreateButtons, since it sets the removable state on the rows already in the grid.
    ShowWhetherSwapsAreAllowed();
}

void Screen_Missions::OnExitScreen() {
    ScreenBase::OnExitScreen();
    Show(_replaceQuestion, false);
    // Released here because OnFrame may not run again to do it, and the block would outlast the
    // screen.
    HoldBackButton(false);
    ClearButtons();
}

void Screen_Missions::OnFrame() {
    ScreenBase::OnFrame();
    // The back button answers the question, and leaves the screen only from the frame after it has gone.
    const bool isAsking = _replaceQuestion && _replaceQuestion->IsActiveInHierarchy();
    HoldBackButton(isAsking);
    if (isAsking && Input::GetKeyDown(Key::Escape)) OnReplaceDeclined();
    ShowWhetherSwapsAreAllowed();
    const auto missions = MissionManager::_pInstance();
    if (!missions || !_timerObject || missions->_adTimer <= 0) return;
    // Rounded as a whole, so that the seconds never read 60.
    const int seconds = RoundToInt(missions->_adTimer);
    // With 125.4 s left this reads 02:05. At 59.7 s the total rounds to 60 and reads 01:00.
    _timerLabel->SetText(FormatText("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void Screen_Missions::ShowWhetherSwapsAreAllowed() {
    const auto missions = MissionManager::_pInstance();
    if (!missions) return;
    const bool isAllowed = missions->_adTimer <= 0;
    for (const Ref<MissionButton> row : _missionsGrid->GetComponentsInChildren<MissionButton>()) {
        // Applied to all rows on each call, so rows rebuilt since the last frame get the right
        // state too.
        row->SetRemovable(isAllowed);
    }
    // Only a finished countdown goes back to the advert; the REPLACING state is left alone.
    if (!isAllowed || _currentState != ScreenState::TIMER) return;
    _currentState = ScreenState::DEFAULT;
    Show(_timerObject, false);
    Show(_advertObject, true);
}

void Screen_Missions::AskToReplace(Ref<MissionButton> row) {
    // With no question to show, the row is replaced at once, without confirmation.
    if (!_replaceQuestion || !_replaceQuestionText) return row->Replace();
    _rowToReplace = row;
    const auto mission = row->_pMission();
    // The progress as the row gives it, in whole units.
    _replaceQuestionText->SetText(FormatText(Localised("MissionList.SwapLoss"), mission->_pDescription(),
                                             mission->GetCompletionStatus(mission->_pProgress())));
    Show(_replaceQuestion, true);
    // Held at once rather than on the next OnFrame, so no back press slips through in between.
    HoldBackButton(true);
}

void Screen_Missions::HoldBackButton(bool isHeld) {
    // Passes on changes only: holding twice blocks once, and releasing when nothing is held does
    // nothing. This lets OnFrame call it on each frame.
    if (std::exchange(_isHoldingBackButton, isHeld) != isHeld) BackButtonHandler::BlockBackButton(isHeld, this);
}

void Screen_Missions::OnReplaceConfirmed() {
    PlayClick();
    Show(_replaceQuestion, false);
    // The row is taken out before it is replaced, so a second confirmation finds none and does
    // nothing.
    if (const auto row = std::exchange(_rowToReplace, nullptr)) row->Replace();
}

void Screen_Missions::OnReplaceDeclined() {
    PlayClick();
    Show(_replaceQuestion, false);
    _rowToReplace = nullptr;
}

void Screen_Missions::OnBack() { ClickAndFollow("Back"); }
void Screen_Missions::OnAdvertPressed() { Follow("Advert"); }

void Screen_Missions::SetCurrentStateToTimer() {
    // Set before the rows are rebuilt, because CreateButtons shows the timer or the advert
    // according to it.
    _currentState = ScreenState::TIMER;
    ClearButtons();
    CreateButtons();
}

void Screen_Missions::CreateButtons() {
    float delay = 0;
    for (const auto mission : ActiveMissions()) {
        NewMissionButton(_missionButtonPrefab, _missionsGrid)->Init(mission, true, delay);
        // Staggers the rows: the first starts at 0, the second after one offset, the third after
        // two.
        delay += MissionButton::ANIMATE_IN_TIME_OFFSET__MISSIONS;
        // While replacing, the timer and advert objects keep the visibility they had.
        if (_currentState == ScreenState::REPLACING) continue;
        Show(_timerObject, _currentState == ScreenState::TIMER);
        Show(_advertObject, _currentState == ScreenState::DEFAULT);
    }
    // Announced once, after the last row, rather than for each row added.
    NotifyLayoutChanged(true);
}

void Screen_Missions::ClearButtons() { Extensions::DestroyChildren(_missionsGrid); }
