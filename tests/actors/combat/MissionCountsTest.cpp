// Every mission of the shipped bags counts, in a ride, the quantity that its text names, towards the target it shows.
#include <map>
#include <regex>

#include "actors/combat/FightTest.h"
#include "actors/weapons/Weapon.h"
#include "engine/scene/Time.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using namespace GameDefines;

namespace {

/// The figures of a text as a player reads them, with their thousands separators: "Ride 12,000 m" gives 12000.
std::vector<float> NumbersIn(const std::string& text) {
    std::vector<float> numbers;
    // A digit, then digits and commas, then perhaps a decimal part: "1,234.5" is one number and
    // "300/1000" is two. The commas are taken out before the conversion, because stof would stop
    // at the first and read "12,000" as 12.
    const std::regex number(R"(\d[\d,]*(\.\d+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stof(std::regex_replace(it->str(), std::regex(","), "")));
    }
    return numbers;
}

/// What the missions screen shows as done: "300/1000" gives 300.
float Shown(const AMission& mission) {
    // The status has to hold exactly two figures, what is done and the target; the second is held
    // against the mission's own target value.
    const std::vector<float> figures = NumbersIn(mission.GetCompletionStatus());
    EXPECT_EQ(figures.size(), 2u) << mission.GetCompletionStatus();
    EXPECT_EQ(figures.back(), mission._targetValue) << mission.GetCompletionStatus();
    return figures.empty() ? 0 : figures.front();
}

}  // namespace

// Pairs each kind of mission with an action that makes it count. All missions are tried one after
// another in a single ride, so a deed has to leave the ride fit for the next: it returns the
// enemies it placed and gives back the star or the health it spent.
class MissionCountsTest : public FightTest {
protected:
    /// Does in the ride what a kind of mission counts, and says how much of it the ride did.
    std::map<std::string, std::function<float()>> Deeds() {
        // The keys have to equal what ClassName returns, since the test looks the deeds up by it;
        // a kind without an entry stops the test.
        return {
            {"MissionDistance",
             [this] {
                 const auto ride = GameController::_pInstance();
                 // Measured on the ride itself, as the way covered in two seconds depends on the
                 // speed.
                 const float start = ride->Distance;
                 StepSeconds(2);
                 return ride->Distance - start;
             }},
            {"MissionCollectStuds",
             [] {
                 StudsManager::_pInstance()->RewardStuds(17, true);
                 return 17.0f;
             }},
            {"MissionDefeatEnemies",
             [this] {
                 const auto enemy = Partner({4.9f, 0, 0});
                 enemy->_pHealth(1);
                 // The change is relative, so the negative of the present value empties the bar
                 // before the swipe.
                 ControllerSpecialMove::_pBarValueChange(-ControllerSpecialMove::_pBarValue());
                 Tap();
                 FinishMove();
                 EXPECT_TRUE(enemy->_pIsDead());
                 enemy->ReturnActor();
                 return 1.0f;
             }},
            {"MissionThrowShurikens",
             [this] {
                 // Taking away the player's x puts the enemy at x 0 whatever the lane: with the
                 // player at x 4 the offset is -4.
                 const auto enemy = Partner({-_player->_pPosition().x, 0, 40});
                 // The throw has to wait until the marker is in use, which shows that there is a
                 // target for the star.
                 EXPECT_TRUE(StepUntil([] { return TargetMarker::_pInstance()->_pInUse(); }, 3));
                 Press(Key::LeftAlt);
                 StepSeconds(1.5f);
                 enemy->ReturnActor();
                 // Gives back the star just thrown, so that several missions of this kind cannot
                 // run the player out.
                 _player->DeltaAmmoForWeapon(eWeaponType::STAR, 1);
                 return 1.0f;
             }},
            {"MissionReceiveDamage",
             [this] {
                 // Placed only so that the damage has an attacker with a real actor id.
                 const auto rider = Partner({9, 0, 0});
                 const float health = _player->_pHealth();
                 _player->TakeDamage(12, _player->_pPosition(), Vector3::Up(), rider->_pIdActor(), false,
                                     eDamageTypeCore::DEFAULT);
                 // The health really lost is returned, not the 12 that were dealt, so the
                 // comparison holds even if the hit is altered on its way.
                 const float lost = health - _player->_pHealth();
                 rider->ReturnActor();
                 _player->_pHealth(_player->_pHealthMax());
                 return lost;
             }},
            {"MissionEnergyUsed",
             [this] {
                 ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax());
                 // Read back after the filling, so that the energy burnt is measured from what the
                 // bar really holds.
                 const float full = ControllerSpecialMove::_pBarValue();
                 Press(Key::F);
                 EXPECT_TRUE(StepUntil([] { return !ControllerSpecialMove::_pSpecialActive(); }, 30));
                 const float burnt = full - ControllerSpecialMove::_pBarValue();
                 StepSeconds(1);
                 return burnt;
             }},
        };
    }
};

TEST_F(MissionCountsTest, EveryMissionCountsWhatItsTextNamesUpToTheTargetItShows) {
    const auto deeds = Deeds();
    // Inactive missions are included, so the loop reaches the whole stock and not just those dealt
    // for this ride; the size check makes sure of that.
    const std::vector<Ref<AMission>> missions =
        MissionManager::_pInstance()->Owner()->GetComponentsInChildren<AMission>(Inactive::Include);
    ASSERT_GT(missions.size(), static_cast<size_t>(MissionManager::MAX_MISSIONS_COUNT));
    for (const Ref<AMission> mission : missions) {
        SCOPED_TRACE(mission->Owner()->Name());
        // Comparing whole lists demands that the text names one number and no other, and that it
        // is the target.
        EXPECT_EQ(NumbersIn(mission->_pDescription()), std::vector{mission->_targetValue}) << mission->_pDescription();

        if (mission->_pIsRecording()) mission->StopRecording();  // one of the three that the ride deals
        mission->CleanUp();
        mission->StartRecording();
        const auto deed = deeds.find(mission->ClassName());
        ASSERT_NE(deed, deeds.end()) << "nothing here does what a " << mission->ClassName() << " counts";
        // Progress is judged by its growth from here, so a count that does not start at zero does
        // no harm.
        const float before = Shown(*mission);
        // A deed may overshoot, and growth is then expected only up to the target: 17 studs for a
        // mission of 10 should show 10 more.
        const float done = deed->second();
        // A deed that did nothing would let the comparison below pass without proving anything.
        ASSERT_GT(done, 0);
        // A distance is shown in whole metres.
        EXPECT_NEAR(Shown(*mission) - before, std::min(done, mission->_targetValue), 1) << mission->_pDescription();

        // A mission that the deed has already completed is left out, as damage is expected to wipe
        // only unfinished progress.
        if (mission->_endWhenPlayerTakesDamage && !mission->_pIsCompleted()) {
            _player->TakeDamage(1, _player->_pPosition(), Vector3::Up(), -1, false, eDamageTypeCore::DEFAULT);
            _player->_pHealth(_player->_pHealthMax());
            EXPECT_EQ(Shown(*mission), 0) << "a scratch leaves the progress of " << mission->_pDescription();
        }
        const float kept = Shown(*mission);
        mission->StopRecording();
        mission->CleanUpPostMission();
        const bool oneRide = mission->_period == AMission::EPeriod::InOneRun;
        // A mission for one ride that stops at 300 of 1000 falls back to 0, while a completed one
        // keeps its figure. Missions of other periods keep theirs either way.
        EXPECT_EQ(Shown(*mission), oneRide && !mission->_pIsCompleted() ? 0 : kept) << "after the ride";
        mission->CleanUp();
    }
}
