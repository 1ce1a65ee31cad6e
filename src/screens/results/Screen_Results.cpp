/*
 * Settles a finished ride and then plays the payment back as a count-up. The money is handed over
 * before the animation starts, so skipping it or leaving early costs the player nothing.
 * CountRewards runs studs, distance and missions in turn, while WatchForSkip waits beside it for a
 * press and jumps to the same final numbers. Both ends lead to ShowButtons. The missions of the
 * ride stay active until OnScreenExitComplete stops the routines and advances them.
 */
#include "screens/results/Screen_Results.h"

#include "actors/framework/ActorDataProject.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/AnimationExtensions.h"
#include "core/extensions/TimingExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/MissionButton.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/AdvancedFtueController.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreenActions.h"
#include "screens/menu/Screen_Start.h"

using namespace engine;
using namespace Extensions_QXVPTM;
using namespace ScreenActions;
using GameDefines::GlobalDefines;

namespace {

// Speeds of the count-up: a ride of 1000 metres is counted in about half a second.
constexpr float StudsPerSecond = 400;
constexpr float MetresPerSecond = 2000;

struct AdvertFlags {
    bool cameFromWatchAd = false;
    bool isRewarded = false;
};

// Groups are a thousand metres wide and include their upper end: 3400 gives a limit of 4000 and so
// "3001-4000", while exactly 1000 is still "0-1000". The negated comparison also puts a distance
// that is not a number in the lowest group.
std::string DistanceGroup(float distance) {
    if (distance > 10000) return "10000+";
    if (!(distance > 1000)) return "0-1000";
    const int limit = CeilToInt(distance / 1000.0) * 1000;
    return FormatText("{0}-{1}", limit - 999, limit);
}

}  // namespace

void Screen_Results::Describe(Type<Screen_Results>& type) {
    type.Base<ScreenBase>()
        .Field("_distanceToStudsConversion", &Screen_Results::_distanceToStudsConversion)
        .Field("_layoutAdv", &Screen_Results::_layoutAdv)
        .Field("_darkOverLay", &Screen_Results::_darkOverLay)
        .Field("_globalStudsLabel", &Screen_Results::_globalStudsLabel)
        .Field("_earnedStudsLabel", &Screen_Results::_earnedStudsLabel)
        .Field("_distanceLabel", &Screen_Results::_distanceLabel)
        .Field("_animStudsEarned", &Screen_Results::_animStudsEarned)
        .Field("_animDistance", &Screen_Results::_animDistance)
        .Field("_animStudsEarnedAttention", &Screen_Results::_animStudsEarnedAttention)
        .Field("_animNextButton", &Screen_Results::_animNextButton)
        .Field("_animBlindBagButton", &Screen_Results::_animBlindBagButton)
        .Field("_missionButtonPrefab", &Screen_Results::_missionButtonPrefab)
        .Field("_missionContainers", &Screen_Results::_missionContainers);
    type.Method("OnNextPressed", &Screen_Results::OnNextPressed)
        .Method("OnBlindBagPressed", &Screen_Results::OnBlindBagPressed)
        .Method("OnDoubleStudsPressed", &Screen_Results::OnDoubleStudsPressed)
        .Method("SetActiveContainer", &Screen_Results::SetActiveContainer);
}

bool& Screen_Results::_cameFromWatchAd() { return Global<AdvertFlags>().cameFromWatchAd; }
bool& Screen_Results::_cameFromWatchAd_Reward() { return Global<AdvertFlags>().isRewarded; }

Color Screen_Results::ConvertColor(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

// Only adds up and pays nothing. With 30 studs collected, 1000 metres at 0.05 and a completed
// mission worth 100, the total is 30 + 50 + 100 = 180. Doubling applies to the whole sum, the
// collected studs included.
int Screen_Results::GetTotalStudsEarned(int studsCollected, const Missions& missions, float distance,
                                        bool doubleStuds) const {
    int total = studsCollected + ToInt(distance * _distanceToStudsConversion);
    for (const auto mission : missions) {
        if (mission->_pIsCompleted()) total += mission->_pStudReward();
    }
    return doubleStuds ? total * 2 : total;
}

void Screen_Results::OnNextPressed() {
    ClickAndFollow(ControllerFtue::_pFtueActive() ? "FtueContinue" : "Leaderboard");
}

void Screen_Results::OnBlindBagPressed() {
    // Restarted before the link is followed; without a game only the link is followed.
    if (const auto game = GameController::_pInstance()) game->Restart(false);
    Follow("BlindBag");
}

void Screen_Results::SetActiveContainer(int) { _layoutAdv->SetActive(true); }

void Screen_Results::CheckForFTUE() { AdvancedFtueController::_pInstance(); }

Routine Screen_Results::Anim_DoubleStuds(float) { co_await NextFrame(); }

void Screen_Results::OnShowScreen() {
    // Counted first, because the averages reported further down divide by it and must include this
    // ride.
    GlobalDefines::_totalRaces()++;
    Report("ENDGAME_BIKE", {{"bike", BikeName(Screen_Start::_pInstance()->_pCurrentVehicleSelectionIndex())}});
    Report("RACE_DURATION", {{"duration", static_cast<int>(GlobalDefines::_stopWatch().ElapsedMilliseconds() / 1000)}});
    ScreenBase::OnShowScreen();
    ActorDataProject::ReturnAllActors();
    if (_cameFromWatchAd()) {
        OnShowScreen_AfterAdvert();
    } else {
        OnShowScreen_Advanced();
    }
    ReportRide();
    Show(_darkOverLay, false);
}

// The studs collected on the way are already in the wallet. With 530 in it and 30 of them
// collected, the ride began at 500; an award of 180 then pays only the missing 150, which makes
// 680.
void Screen_Results::OnShowScreen_Advanced() {
    _layoutAdv->SetActive(true);
    const auto game = GameController::_pInstance();
    const int collected = game->_pStudsCollectedThisRun();
    // Must be read before RewardStuds changes the wallet, as the count-up starts from this number.
    const int studsAtStart = Wallet() - collected;
    const Missions missions = ActiveMissions();
    const int award = GetTotalStudsEarned(collected, missions, game->Distance, false);

    GlobalDefines::_totalStuds() += award;
    Report("AVERAGE_STUDS", {{"studs", GlobalDefines::_totalStuds() / GlobalDefines::_totalRaces()}});
    {
        // Paid in one transaction with the missions as they will be saved once this screen has closed, so that a game
        // that ends on this screen offers the completed missions again neither to play nor to pay.
        const KeyValueStore::Batch rewards;
        if (const auto missionManager = MissionManager::_pInstance()) missionManager->SaveRewarded();
        StudsManager::_pInstance()->RewardStuds(award - collected, false);
        // Experience is gained for the whole award, including the studs that were already in the
        // wallet.
        ExperienceManager::_pInstance()->GainXp(award);
    }
    StartCoroutine(this, CountRewards(ToInt(game->Distance), studsAtStart, collected, missions), _countingRoutine);
}

// Pays the number last shown as the award, which is still in _studsAwardedLabelValue from the
// earlier show. Clearing the flags makes the next show an ordinary settlement again.
void Screen_Results::OnShowScreen_AfterAdvert() {
    StudsManager::_pInstance()->RewardStuds(_studsAwardedLabelValue, false);
    Global<AdvertFlags>() = {};
    CreateMissionButtons(ActiveMissions());
    for (const auto button : _missionButtons) button->AnimateIn();
}

// Must run before the screen closes, since ActiveMissions() has to return the missions of this
// ride and they are advanced on exit.
void Screen_Results::ReportRide() {
    const float distance = GameController::_pInstance()->Distance;
    // The record is raised before it is reported, so a new best distance is sent with the ride
    // that set it.
    GlobalDefines::_maxDistance() = std::max(GlobalDefines::_maxDistance(), distance);
    GlobalDefines::_totalDistance() += distance;

    ProjectAnalyticsFacade::LegacyEventData completed;
    for (const auto mission : ActiveMissions()) {
        if (!mission->_pIsCompleted()) continue;
        completed.emplace_back(mission->_localId + "_" + ToText(mission->_targetValue), mission->_targetValue);
    }
    Report("COMPLETED_MISSIONS", completed);
    Report("AVERAGE_DISTANCE", {{"avgDistance", GlobalDefines::_totalDistance() / GlobalDefines::_totalRaces()}});
    Report("MAX_DISTANCE", {{"maxDistance", GlobalDefines::_maxDistance()}});
    Report("DISTANCE_GROUP", {{"grouped", DistanceGroup(distance)}});
    Report("FTUE2.0_1", {{"ResultsScreen", true}});
}

void Screen_Results::OnScreenExitComplete() {
    ScreenBase::OnScreenExitComplete();
    // The routines touch the labels and mission buttons, so they are stopped before the buttons
    // are destroyed.
    for (RoutineHandle* slot : {&_countingRoutine, &_skipRoutine, &_buttonRoutine}) StopCoroutine(this, *slot);

    const auto missions = MissionManager::_pInstance();
    missions->AdvanceMissions();
    missions->CleanUpPostMission();
    // Saved last, so that the advanced and cleaned-up missions are the ones stored.
    missions->Save();
    // The list is emptied as well, because CreateMissionButtons appends to it on the next show.
    for (const auto button : std::exchange(_missionButtons, {})) Destroy(button->Owner());
    _earnedStudsLabel->SetText("");
}

// Button, mission and container share an index, and missions beyond the number of containers get
// no button. A bar starts at the progress from before the ride, so that CountMissions can fill it
// up to the present value.
void Screen_Results::CreateMissionButtons(const Missions& missions) {
    for (size_t i = 0; i < std::min(missions.size(), _missionContainers.size()); i++) {
        const auto button = NewMissionButton(_missionButtonPrefab, _missionContainers[i]);
        button->Init(missions[i]);
        button->SetProgress(missions[i]->_pProgressOnStartRecording());
        button->ResetAnimateIn();
        _missionButtons.push_back(button);
    }
}

// Prepares the whole screen before its first wait, and then awaits one count after another. Each
// count starts from the award the last one left on the label, so their order sets what the player
// sees but not the final sum.
Routine Screen_Results::CountRewards(int distance, int studsAtStart, int studsCollected, Missions missions) {
    CreateMissionButtons(missions);
    const int award = GetTotalStudsEarned(studsCollected, missions, distance, false);
    // Given the final numbers now, so that a skip needs nothing from the sequence it stops.
    StartCoroutine(this, WatchForSkip(studsAtStart + award, award, distance, missions), _skipRoutine);

    for (const auto clip :
         {_animStudsEarned, _animDistance, _animStudsEarnedAttention, _animNextButton, _animBlindBagButton}) {
        Reset(clip);
    }
    // Must be set before the award label is first written, since that setter adds the award to
    // this base for the wallet label.
    _globalStudsBeforeRewards = studsAtStart;
    _pGlobalStudsLabelValue(studsAtStart);

    co_await Seconds(0.5f);
    _pStudsAwardedLabelValue(0);
    _animStudsEarned->Play();
    co_await Seconds(0.25f);
    co_await CountStuds(studsCollected);
    co_await Seconds(0.25f);
    co_await CountDistance(distance);
    co_await Seconds(0.5f);
    co_await CountMissions(missions);
    co_await Seconds(0.5f);
    // From here on a press must not count as a skip, which would start ShowButtons a second time.
    StopCoroutine(this, _skipRoutine);
    StartCoroutine(this, ShowButtons(), _buttonRoutine);
}

Routine Screen_Results::CountStuds(int amount) {
    const int start = _pStudsAwardedLabelValue();
    for (float counted = 0; counted < amount;) {
        counted = std::min<float>(counted + StudsPerSecond * Time::Delta(), amount);
        _pStudsAwardedLabelValue(start + ToInt(counted));
        co_await NextFrame();
    }
}

Routine Screen_Results::CountDistance(int distance) {
    _pDistanceLabelValue(0);
    _animDistance->Play();
    // The counting waits until the label's entrance has finished playing.
    co_await Until([this] { return !_animDistance->IsAnyPlaying(); });
    co_await Seconds(0.25f);

    const int start = _pStudsAwardedLabelValue();
    for (float counted = 0; counted < distance;) {
        counted = std::min<float>(counted + MetresPerSecond * Time::Delta(), distance);
        _pDistanceLabelValue(ToInt(counted));
        // Derived from the metres counted so far and not added up frame by frame, so it ends on
        // the same conversion that the award used. With 30 shown before, 1000 metres lead to 80.
        _pStudsAwardedLabelValue(start + ToInt(counted * _distanceToStudsConversion));
        co_await NextFrame();
    }
}

Routine Screen_Results::CountMissions(Missions missions) {
    for (const auto button : _missionButtons) {
        button->AnimateIn();
        co_await Seconds(MissionButton::ANIMATE_IN_TIME_OFFSET__RESULTS);
    }
    co_await Seconds(0.3f);

    for (size_t i = 0; i < _missionButtons.size(); i++) {
        // A mission completed in a ride that was ended from the pause is paid now, its bar full from the start.
        const bool hasProgressed = missions[i]->_pHasMadeProgressSinceStartedRecording();
        // Missions that neither moved nor were completed are passed over without a pause.
        if (!hasProgressed && !missions[i]->_pIsCompleted()) continue;
        if (hasProgressed) co_await _missionButtons[i]->TweenProgress(missions[i]->_pProgress(), 0.75f);
        // A bar that moved but did not fill adds nothing to the award.
        if (_missionButtons[i]->_pBarFill() == 1) co_await CountStuds(missions[i]->_pStudReward());
    }
}

Routine Screen_Results::WatchForSkip(int finalWallet, int finalAward, int finalDistance, Missions missions) {
    // The sequence that started this must first have posed the screen, or it would undo a skip in this frame. Enter
    // and the pad's A skip as a touch does, before the button that they press next has come.
    do {
        co_await NextFrame();
    } while (!Input::GetMouseButton(0) && !Input::GetButton("Submit"));

    // Stopped first, or its next step would write a smaller number over the final ones.
    StopCoroutine(this, _countingRoutine);
    _pGlobalStudsLabelValue(finalWallet);
    // This writes the wallet label too, with the same sum as the line above: 500 at the start and
    // an award of 180 give 680 both times.
    _pStudsAwardedLabelValue(finalAward);
    SetToEnd(_animStudsEarned);
    _pDistanceLabelValue(finalDistance);
    SetToEnd(_animDistance);
    Reset(_animStudsEarnedAttention);
    for (size_t i = 0; i < std::min(_missionButtons.size(), missions.size()); i++) {
        // Jumps past the entrance and the filling of the bar to the state that CountMissions would
        // have reached.
        _missionButtons[i]->SetProgress(missions[i]->_pProgress());
        _missionButtons[i]->SetShownInstant();
    }
    StartCoroutine(this, ShowButtons(), _buttonRoutine);
    StopLoopingSounds();
}

Routine Screen_Results::ShowButtons() {
    _animNextButton->Play();
    co_await Seconds(0.3f);
}

void Screen_Results::_pDistanceLabelValue(int value) { _distanceLabel->SetText(FormatText("{0}m", value)); }

void Screen_Results::_pGlobalStudsLabelValue(int value) {
    _globalStudsLabelValue = value;
    _globalStudsLabel->SetText(StudsText(value));
}

// Moves both labels together, so the wallet on screen rises with the award. The real wallet was
// paid earlier and is not touched here.
void Screen_Results::_pStudsAwardedLabelValue(int value) {
    _studsAwardedLabelValue = value;
    _earnedStudsLabel->SetText(ToText(value));
    _pGlobalStudsLabelValue(_globalStudsBeforeRewards + value);
}
