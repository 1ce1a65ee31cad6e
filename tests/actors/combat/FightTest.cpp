/*
 * Starts the whole game through its own screens and hands combat tests a running ride. SetUp
 * stores the saved values, restarts the game and steers it with injected taps from the splash
 * screen to the garage and into the ride; _player is set only once the ride reports Running, and
 * the helpers that place actors or wait for moves read it. Placement comes in layers: Place takes
 * an actor from its pool, Partner gives it plain input and the player's velocity, and Opponent
 * adds a squad and enemy input. The Watch helpers step the game through StepUntil and can save
 * pictures on the way.
 */
#include "actors/combat/FightTest.h"

#include <cstdlib>

#include "ai/driving/InputEnemy.h"
#include "ai/squads/SquadBikers.h"
#include "ai/tactics/TacticTriangleMRO.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "core/pools/ObjectPoolProject.h"
#include "core/pools/PrefabPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/Widgets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/cards/ModuleManager.h"
#include "ride/GameController.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/menu/Screen_Start.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

// Null while the variable is not set, which the code below uses as the switch that turns picture
// saving off.
const char* ShotsFolder() { return std::getenv("COMBAT_SHOTS"); }

}  // namespace

void FightTest::Configure(Options& options) {
    GameTest::Configure(options);
    if (!ShotsFolder()) return;
    options.display = DisplayKind::Offscreen;
    options.width = 640;
    options.height = 360;
}

void FightTest::SetUp() {
    GameTest::SetUp();
    // These values are stored before Restart, so that the game it starts finds them already saved.
    KeyValueStore::SetInt(GlobalDefines::SAVE_KEY_AGE, GlobalDefines::AGE_MAX);
    KeyValueStore::SetInt(GlobalDefines::SAVE_KEY_NEWV, 1);
    KeyValueStore::SetInt(ControllerFtue::SAVE_KEY, static_cast<int>(eStateFtue::DONE));
    Restart();
    StartRide();
}

void FightTest::StartRide() {
    if (ShotsFolder()) Frame::On(FramePhase::Draw).Remove(&Graphics::DrawFrame);  // only the pictures are drawn
    // At most ten rounds of a second each. The instance is asked for again after the second,
    // because it can appear during it, and then the round steps on without tapping.
    for (int second = 0; second < 10 && !GameController::_pInstance(); ++second) {
        StepSeconds(1);
        // The splash screen; a tap more would land on the garage, which comes sooner at a higher frame rate.
        GameController::_pInstance() ? StepPastPress() : Tap();
    }
    ASSERT_TRUE(StepUntil([] { return bool(Screen_Start::_pInstance()); }));
    StepSeconds(2);
    const auto rideButton = [] {
        // Looked up anew at each call; the optional stays empty until the button offers a point to
        // tap, so the tap below waits for that.
        return Widgets::TapPoint(Screen_Start::_pInstance()->Owner()->FindDescendant("Ride"));
    };
    ASSERT_TRUE(StepUntil([&] { return rideButton().has_value(); }));
    const auto ride = GameController::_pInstance();
    // The list is emptied before BeforeRide runs, so an override can still put enemies of its own
    // into it. _player is not set for this ride until later, so an override cannot rely on it.
    ride->_startingAreaEnemies.clear();
    BeforeRide();
    Input::InjectTap(rideButton().value());
    ASSERT_TRUE(StepUntil([&] { return ride->CurrentState() == GameController::EState::Running; }));
    _player = ride->Player;
    StepSeconds(3);
}

Ref<ActorLogicBase> FightTest::Place(const std::string& blueprintName, Vector3 offset) {
    const DataBlueprint* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(blueprintName);
    // The blueprint names its own pool, so a caller gives only the blueprint's name. The offset is
    // added to the player's position at this moment, along the world's axes, and does not follow
    // the player afterwards.
    const auto pool = GlobalDefines::ParseEnum<ePooledObjects>(blueprint->GetString(GlobalDefines::BPPARAM_POOL_NAME));
    const auto actor = ActorDataProject::CreateActor(pool, _player->_pPosition() + offset, blueprint);
    if (const auto vehicle = actor.As<ActorLogicVehicle>()) vehicle->Reset(true);
    return actor;
}

Ref<ActorLogicBike> FightTest::Partner(Vector3 offset, const std::string& blueprintName) {
    const auto bike = Place(blueprintName, offset).As<ActorLogicBike>();
    bike->_pUserInput(std::make_shared<InputBase>());
    // With the player's velocity the bike holds its offset instead of dropping behind at once.
    bike->_pRigidbody()->SetVelocity(_player->_pVelocity());
    StepSeconds(5 / 60.0f);  // in time, not frames, so that it is the same at any frame rate
    return bike;
}

Ref<ActorLogicBike> FightTest::Opponent(Vector3 offset, const std::string& blueprintName) {
    const auto bike = Partner(offset, blueprintName);
    const auto squad = Add<SquadBikers>();
    squad->_pTactic(std::make_unique<TacticTriangleMRO>(squad));
    squad->AddMember(bike);
    // Takes the place of the plain input that Partner gave, and has to be told its bike anew.
    bike->_pUserInput(std::make_shared<InputEnemy>());
    bike->_pUserInput()->_pOwnerBike(bike);
    return bike;
}

// At 120 frames a second this steps 4 frames; at 30 the sum gives 1, which the lower bound raises
// to 2.
void FightTest::StepPastPress() {
    // A press and its release take two frames, and at least as long as they do at 60 frames a second.
    Step(std::max(2, static_cast<int>(std::lround(2.0 / 60 / FrameSeconds()))));
}

void FightTest::Tap() {
    Input::InjectTap(Vector2(Screen::Width(), Screen::Height()) / 2);
    StepPastPress();
}

void FightTest::Press(Key key) {
    Input::InjectKeyPress(key);
    StepPastPress();
}

void FightTest::FinishMove() {
    EXPECT_TRUE(WatchUntil([&] { return !_player->_pMoveSysBike()->_pIsPlayingAnyMove(); }));
}

void FightTest::Watch(float seconds) {
    // The condition is never met, so the full time passes and the result says nothing.
    WatchUntil([] { return false; }, seconds);
}

bool FightTest::WatchUntil(const std::function<bool()>& condition, float maxSeconds) {
    const auto film = [&] {
        // The count is tested before it grows but named after, so pictures are numbered 0001,
        // 0005, 0009. It runs on through all the watching of one test, which keeps a later call
        // from overwriting earlier pictures. Without a folder it stands still.
        if (ShotsFolder() && _watchedFrames++ % 4 == 0) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            Graphics::SaveScreenshot(fmt::format("{}/{}-{:04}.png", ShotsFolder(), test, _watchedFrames));
        }
        return condition();
    };
    return StepUntil(film, maxSeconds);
}

int FightTest::InUse(ePooledObjects pool) {
    // Relies on each pool being a child object that bears the enum value's name.
    return ObjectPoolProject::_pInstance()
        ->Owner()
        ->FindChild(EnumName(pool))
        ->GetComponent<PrefabPool>()
        ->_pActiveCount();
}

bool FightTest::IsHeard(const std::string& soundGroup) {
    const auto sound = SoundFacade::_pInstance();
    const auto group =
        std::ranges::find(sound->soundEffectGroups, soundGroup, &SoundFacadeSoundEffectInfo::soundGroupName);
    // One playing clip of the group is enough. The group's name has to be among the facade's sound
    // groups, as the entry found is used directly.
    return std::ranges::any_of(group->audioClips,
                               [&](auto clip) { return bool(sound->GetPlayingAudioSourceByClipName(clip->Name())); });
}

// A reference, so tests change the card values of the running game in place.
ModuleData& FightTest::Cards() { return ModuleManager::_pInstance()->_data; }
