#include "screens/menu/Screen_Missions.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/MissionButton.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;

void Screen_Missions::Describe(Type<Screen_Missions>& type) {
    type.Base<ScreenBase>()
        .Field("_missionButtonPrefab", &Screen_Missions::_missionButtonPrefab)
        .Field("_missionsGrid", &Screen_Missions::_missionsGrid)
        .Field("_advertObject", &Screen_Missions::_advertObject)
        .Field("_timerObject", &Screen_Missions::_timerObject)
        .Field("_timerLabel", &Screen_Missions::_timerLabel);
    type.Method("OnBack", &Screen_Missions::OnBack)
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
    CreateButtons();
}

void Screen_Missions::OnExitScreen() {
    ScreenBase::OnExitScreen();
    ClearButtons();
}

void Screen_Missions::OnFrame() {
    ScreenBase::OnFrame();
    const auto missions = MissionManager::_pInstance();
    if (!missions || !_timerObject || missions->_adTimer <= 0) return;
    // Rounded as a whole, so that the seconds never read 60.
    const int seconds = RoundToInt(missions->_adTimer);
    _timerLabel->SetText(FormatText("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void Screen_Missions::OnBack() { ClickAndFollow("Back"); }
void Screen_Missions::OnAdvertPressed() { Follow("Advert"); }

void Screen_Missions::SetCurrentStateToTimer() {
    _currentState = ScreenState::TIMER;
    ClearButtons();
    CreateButtons();
}

void Screen_Missions::CreateButtons() {
    float delay = 0;
    for (const auto mission : ActiveMissions()) {
        NewMissionButton(_missionButtonPrefab, _missionsGrid)->Init(mission, true, delay);
        delay += MissionButton::ANIMATE_IN_TIME_OFFSET__MISSIONS;
        if (_currentState == ScreenState::REPLACING) continue;
        Show(_timerObject, _currentState == ScreenState::TIMER);
        Show(_advertObject, _currentState == ScreenState::DEFAULT);
    }
    NotifyLayoutChanged(true);
}

void Screen_Missions::ClearButtons() { Extensions::DestroyChildren(_missionsGrid); }
