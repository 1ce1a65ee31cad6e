/*
 * Runs the debug scripts inside a stepped scene and checks what they do to the rest of the game.
 * Each test spawns or adds a script, sets its public flags or injects keys, steps some frames so
 * that the script can react, and then reads the result from shared state such as the shader
 * globals, the sound facade, the time scale or the log. The last two tests load real scenes, so
 * objects that must outlive a load are marked with KeepAcrossScenes.
 */
#include "actors/bike/ActorLogicBike.h"
#include "core/startup/InitialisationFacade.h"
#include "debug/DebugToolsTest.h"
#include "debug/scripts/FlowDebug.h"
#include "debug/scripts/TestCurveCameraShader.h"
#include "debug/scripts/TestSF.h"
#include "debug/scripts/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/experience/ExperienceDebugger.h"
#include "progression/experience/ExperienceManager.h"
#include "ride/arena/GameControllerCombatArena.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;
using TestScriptsTest = DebugToolsTest;
using RecordersTest = GameTest;

TEST_F(TestScriptsTest, CurvesAndStraightsAlternateAndNothingPreloadedMeansStraight) {
    const auto drive = [&](const std::string& preload) {
        const auto camera = Spawn(R"({"position": [0, 0, 1], "components": {"TestCurveCameraShader":
            {"_tranCamera": ".", "_pIsEnabled": true, "_preloadCurves": [)" +
                                  preload + "]}}}");
        Step();
        return camera->GetComponent<TestCurveCameraShader>();
    };
    const auto unprepared = drive("");
    EXPECT_EQ(unprepared->_currentCurve, eCurveType::STRAIGHT);
    // The bend is a global shader value, so the first camera has to go before a second one starts
    // to drive it.
    DestroyNow(unprepared);

    const auto driver = drive(R"("RIGHT_CURVE_LONG")");
    EXPECT_EQ(driver->_currentCurve, eCurveType::RIGHT_CURVE_LONG);
    // Moving 999 units ahead uses up the curve. The next choice is a straight, yet the bend is
    // still above zero in that frame, so the road does not snap to flat. Disabling the script is
    // what clears the bend to zero at once.
    driver->Owner()->SetPosition({0, 0, 1000});
    Step();
    EXPECT_GT(Shader::GetGlobalVector("_Curve_Bend").y, 0);
    EXPECT_EQ(driver->_currentCurve, eCurveType::STRAIGHT);
    driver->SetEnabled(false);
    EXPECT_TRUE(Shader::GetGlobalVector("_Curve_Bend") == Vector4::Zero());
}

TEST_F(TestScriptsTest, TheSoundPanelHandlesEveryFlagOfAFrameInOrder) {
    // The panel's clip is looked up by name further down, so this loaded clip is given the name
    // that the lookup uses.
    Resources::Load<AudioClip>("sounds/screech")->SetName("force_field");
    Add<InitialisationFacade>();
    const auto panel = Spawn(R"({"template": "debug/SoundPanel", "components": {"TestSF": {"enabled": false}}})")
                           ->GetComponent<TestSF>();
    // The panel starts disabled, which lets the sound system start up for five frames before any
    // flag can be handled.
    Step(5);
    const auto sound = SoundFacade::_pInstance();
    panel->SetEnabled(true);
    // The flags are raised together, before a frame runs, so one update has to deal with them all.
    // Two crossfades compete here, and Title is the group that ends up current.
    panel->crossfade1 = panel->crossfade2 = panel->testSound2 = panel->testLoop = panel->testSoundRetriggerPitch = true;
    Step(2);
    EXPECT_EQ(sound->_pCurrentMusicGroupName(), "Title");
    EXPECT_EQ(sound->GetSFXChannelVolumeDB("Game"), -6);
    for (const char* clip : {"ammo", "health", "force_field"})
        EXPECT_TRUE(sound->GetPlayingAudioSourceByClipName(clip)) << clip;

    // Raising testLoop a second time stops the loop that the first time started. Muting the music
    // leaves its group current, which the wait of 2.5 s below confirms.
    panel->testLoop = panel->testGameMute = panel->muteMusic = true;
    Step(2);
    EXPECT_FALSE(sound->GetPlayingAudioSourceByClipName("force_field"));
    EXPECT_TRUE(sound->GetSFXChannelMute("Game"));
    EXPECT_TRUE(sound->_pMusicMuted());

    StepSeconds(2.5f);
    EXPECT_EQ(sound->_pCurrentMusicGroupName(), "Title");  // nothing fades that was not asked to
    panel->fadeOut = true;
    StepSeconds(2.5f);
    EXPECT_EQ(sound->_pCurrentMusicGroupName(), "");
}

TEST_F(TestScriptsTest, KeysChangeTheTimeScale) {
    Add<TimeController>()->difference = 0.25f;
    // No release is injected, so A stays down for both frames: 1 - 2 * 0.25 = 0.5. D then gives 1
    // after a single frame, which is more than one step of 0.25 and happens with A still down.
    Input::Inject(KeyEvent{Key::A, true});
    Step(2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    Input::Inject(KeyEvent{Key::D, true});
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TestScriptsTest, TheTestScreenMovesTheFocusAndPresses) {
    // The general navigation manager is disabled so that the keys reach the test screen's own
    // input handling and a press is not handled twice. Upper lies 200 above Lower and has the
    // initial focus, so one press of the down arrow must land on Lower.
    const auto root = Spawn(R"({"template": "boot/Interface", "overrides": {
        "Navigation": {"components": {"ScreenDpadNavManager": {"enabled": false}}},
        "Screens": {"children": [{"name": "Test", "template": "ui/kit/Screen", "active": false,
            "components": {"ScreenElementLinksTestScreen": {"_enableHighlight": true, "_enableInput": true},
                           "ScreenElementLinks": {"_initialFocus": "#Upper"}},
            "children": [{"name": "Upper", "template": "ui/kit/Button", "components": {"RectTransform": {"offset": [0, 200]}}},
                         {"name": "Lower", "template": "ui/kit/Button"}]}]}}})");
    Step();
    Facades<ScreenFacade>::Instance()->ManualShowScreen(root->FindDescendant("Test")->GetComponent<ScreenBase>());
    const auto lower = root->FindDescendant("Lower")->GetComponent<Button>();
    int clicks = 0;
    lower->OnClick().Add([&] { clicks++; });
    // The order matters: the arrow moves the focus first, and Space then presses whatever has it.
    // Five frames after each key give the screen time to respond.
    for (const Key key : {Key::DownArrow, Key::Space}) {
        Input::InjectKeyPress(key);
        Step(5);
    }
    EXPECT_TRUE(lower->IsSelected());
    EXPECT_EQ(clicks, 1);
}

TEST_F(RecordersTest, TheyHearTheFlowAndExperience) {
    const auto flow = Add<FlowDebug>();
    flow->Owner()->KeepAcrossScenes();
    flow->Owner()->AddComponent<ExperienceDebugger>();
    // The flow moves on over several frames, so the test waits for the first record instead of a
    // fixed time. The last record must name the state that is current now.
    ASSERT_TRUE(StepUntil([&] { return !flow->_output.empty(); }));
    EXPECT_THAT(flow->_output, testing::EndsWith(" -> [" + flow->_current + "]"));

    // The event is raised directly, without a manager granting anything. The listener reports
    // through the error log, and taking the entry keeps it from counting as an unexpected error.
    ExperienceManager::_onExpGained()(7);
    EXPECT_EQ(TakeErrors("EXP GAINED: 7"), 1);
}

TEST_F(DebugPicturesTest, TheCombatArenaStandsAPlayerOnTheRoad) {
    Add<InitialisationFacade>()->Owner()->KeepAcrossScenes();
    ASSERT_TRUE(Scenes::Load("CombatArena"));
    // Two seconds let the bike spawn and settle on its wheels before its place and state are read.
    StepSeconds(2);
    Keep("arena");
    const auto bike = SceneObject::Find("Player")->GetComponent<ActorLogicBike>();
    EXPECT_TRUE(bike->_pIsPlayer() && bike->_pIsGrounded() && bike->_pIsAlive());
    EXPECT_LT(bike->Owner()->Position().Length(), 0.5f);
    EXPECT_TRUE(bike->Owner()->FindDescendant("Hips"));

    // The controller copies its own field to the global time scale while it updates, so one frame
    // is enough for the change to show.
    FindComponent<GameControllerCombatArena>()->_timeScale = 0.5f;
    Step();
    EXPECT_EQ(Time::Scale(), 0.5f);
}
