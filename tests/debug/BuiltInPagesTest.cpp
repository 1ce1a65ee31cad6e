/*
 * Walks through the debug menu's pages by button text and checks both what they show and what they
 * do to the engine or the game. The menu keeps its place between presses, so each path starts
 * where the last one ended and "..." steps back a page. The first tests add the menu to a bare
 * engine; the last runs the real game and its registered pages.
 */
#include "core/defines/GlobalDefines.h"
#include "debug/DebugToolsTest.h"
#include "debug/assets/AssetLogger.h"
#include "debug/profiling/DebugProfilerBase.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/cards/Module.h"
#include "progression/cards/ModuleManager.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreensFixture.h"

using namespace engine;
using namespace testing;
using BuiltInPagesTest = DebugToolsTest;
using RegisteredPagesTest = ScreensFixture;

TEST_F(BuiltInPagesTest, TheCoreHubListsThemAndTheirButtonsAct) {
    AddMenu();
    EXPECT_THAT(Press({}).ShownText(), EndsWith(" (FIRST LAUNCH)\n"));
    // The texts are read after the press, so the profiler's button already carries its new mark.
    EXPECT_THAT(ButtonTexts(Press({"CORE TECH", "PROFILER [ ]"})),
                ElementsAre("...", "PROFILER [X]", "SYSTEM INFO", "BUILD INFO", "SCENE HIERARCHY", "SCENE LOADER",
                            "ASSET REPORT"));
    EXPECT_TRUE(TavrinEngine::MainProfiler::_pInstance()->_pIsEnabled());

    EXPECT_THAT(Split(Press({"BUILD INFO"}).ShownText(), "\n\r"),
                AllOf(SizeIs(16), testing::Contains("AppName: Roadblade")));
    EXPECT_EQ(Press({"...", "SYSTEM INFO", "QUALITY", "Low", "Refresh Info"}).ShownText(), "Level:\tLow");
    // The menu is still on QUALITY, so one step back reaches SYSTEM INFO, which holds this button.
    EXPECT_THAT(Press({"...", "DEVICE ANALYSER"}).ShownText(), EndsWith("\n\rGraphics RAM Score: 1000"));
    Press({"...", "...", "SCENE LOADER", "Empty"});
    // The press starts the load, and frames have to run until the new scene is current.
    EXPECT_TRUE(StepUntil([] { return Scenes::Current() == "Empty"; }));

    // The second run finds what the first one stored, so the first-launch mark gives way to the
    // version of that launch.
    Restart();
    AddMenu();
    EXPECT_THAT(Press({}).ShownText(), HasSubstr("\nFirst Launch Version: "));
}

TEST_F(BuiltInPagesTest, TheInspectorReadsRealObjectsAndOutlivesThem) {
    AddMenu();
    const auto apple = Spawn(R"({"name": "apple", "children": [{"name": "Pip", "components": {
        "TimeController": {"difference": 0.25},
        "MeshRenderer": {"materials": ["materials/Lit", "materials/Glow"]}}}]})");
    // The button texts and paths below contain this name and need it exactly.
    apple->SetName("apple");
    const auto roots = ButtonTexts(Press({"CORE TECH", "SCENE HIERARCHY"}));
    EXPECT_EQ(roots.at(1), "apple");  // before the capitals

    // Pressing "[ON]" switches Pip off and relabels the button. The reference is to the live page,
    // so it is read before the next press.
    const TavrinDebugMenu& tree = Press({"apple", "Pip", "[ON]"});
    EXPECT_EQ(tree._debugMenuName, "SCENE HIERARCHY: /apple/Pip");
    EXPECT_THAT(ButtonTexts(tree), ElementsAre("...", "[OFF]", "^", "# TimeController", "# MeshRenderer"));
    EXPECT_FALSE(apple->Child(0)->IsActive());

    const TavrinDebugMenu& inspector = Press({"# TimeController", "difference"});
    EXPECT_EQ(inspector._debugMenuName, "/apple/Pip/TimeController.difference (float)");
    EXPECT_EQ(inspector.ShownText(), "0.25");
    // "..." leaves the inspector for Pip's page, however deep the inspected member is, while "<--"
    // climbs one member. Two of them lead from blend over Element 1 to the materials list.
    EXPECT_EQ(Press({"...", "# MeshRenderer", "materials", "Element 1", "blend"}).ShownText(), "Additive");
    EXPECT_THAT(ButtonTexts(Press({"<--", "<--"})),
                ElementsAre("...", "Refresh Info", "<--", "Element 0", "Element 1"));

    // The object goes while the inspector is still inside its materials. The element then reads
    // "null", the list above it is empty, and the tree no longer has the root.
    DestroyNow(apple);
    EXPECT_EQ(Press({"Element 0"}).ShownText(), "null");
    EXPECT_THAT(ButtonTexts(Press({"<--"})), ElementsAre("...", "Refresh Info", "<--"));
    EXPECT_THAT(ButtonTexts(Press({"..."})), Not(testing::Contains("apple")));
}

TEST_F(BuiltInPagesTest, TheAssetReportListsWhatIsLoadedAndWhatHasChanged) {
    AddMenu();
    // Equal size, equal format and no name put both textures in one row, counted as "2 x".
    auto first = std::make_unique<Texture>(16, 8), second = std::make_unique<Texture>(16, 8);
    Resources::Load<Material>("materials/Lit");
    const std::string report = Press({"CORE TECH", "ASSET REPORT", "Show asset report"}).ShownText();
    EXPECT_THAT(report,
                ContainsRegex("  2 x .* Texture          16\\*8    format: RGBA32         name: \\[no name\\]\n"));
    EXPECT_THAT(report, ContainsRegex("passCount: 1  name: Lit +shader: Lit"));

    // A slot with nothing saved in it gives an empty text. After saving, an unchanged type shows
    // ±0 and no rows for single assets.
    EXPECT_EQ(Press({"Diff with snapshot 2"}).ShownText(), "");
    const std::string same = Press({"Save snapshot 2", "Diff with snapshot 2"}).ShownText();
    EXPECT_THAT(same, AllOf(StartsWith("Texture:     <color=#7F7F7F>    ±0</color>"), Not(HasSubstr("name:"))));

    // One texture fewer and one sound more give a row of each sign: -1 for the unnamed pair, +1
    // for ramp.
    second.reset();
    Resources::Load<Object>("sounds/ramp");
    const std::string changed = Press({"Diff with snapshot 2"}).ShownText();
    EXPECT_THAT(changed, ContainsRegex("<color=#FF0000>  \\+1 x</color> [^\n]*name: ramp\n"));
    EXPECT_THAT(changed, ContainsRegex("<color=#FFFFFF>  -1 x</color> [^\n]*no name"));
    EXPECT_FALSE(AssetLogger::GetDiffWithSavedSnapshot(-1));
}

TEST_F(BuiltInPagesTest, SavingTheAssetReportSaysWhetherItWorked) {
    AddMenu();
    // The name goes down to the second, so it matches as long as the clock stays within that
    // second until the press.
    const auto file = DataFolder() / FormatText("asset_report_{0:dd-MM-yy_HH.mm.ss}.txt", Clock::Now());
    EXPECT_EQ(Press({"CORE TECH", "ASSET REPORT", "Save asset report to file"}).ShownText(),
              "File saved to \"" + file.string() + "\"");
    EXPECT_GT(file_size(file), 0u);

    std::filesystem::remove(file);
    // A folder of the same name makes opening the file fail, so the page has to report it. The
    // file saved before must be gone first.
    create_directory(file);
    EXPECT_THAT(Press({"Save asset report to file"}).ShownText(), StartsWith("Could not save"));
    TakeErrors();
}

TEST_F(RegisteredPagesTest, TheGamesOwnPagesActOnTheRunningGame) {
    using GameDefines::GlobalDefines;
    OpenGarage();
    // The leading colons pick the free function, since the fixture has a Press of its own that
    // takes a key and hides it.
    EXPECT_THAT(ButtonTexts(::Press({})), IsSupersetOf({"CORE TECH", "QA CHEATS", "AUDIO", "AGE"}));

    const auto cards = ModuleManager::_pInstance();
    const int studs = StudsManager::_pInstance()->_pStuds();
    ::Press({"QA CHEATS", "UNLOCK CARDS TEMP", "MAX CARDS TEMP", "10k STUDS", "GOD MODE"});
    EXPECT_EQ(cards->GetUnlockedModules().size(), cards->_allModules.size());
    EXPECT_TRUE(cards->_allModules.back()->_pIsMaxOut());
    EXPECT_EQ(StudsManager::_pInstance()->_pStuds(), studs + 10000);
    EXPECT_TRUE(ControllerGameFeatures::_pGodModePlayer());
    // Puts the tutorial back to its start, so that the skip has something to change.
    KeyValueStore::SetInt("FTUE", 0);
    ControllerFtue::LoadState();
    ::Press({"SKIP TUTORIAL"});
    EXPECT_EQ(KeyValueStore::GetInt("FTUE"), static_cast<int>(eStateFtue::DONE));

    ::Press({"...", "AUDIO", "MUSIC OFF/ON", "SFX OFF/ON"});
    EXPECT_TRUE(SoundFacade::_pInstance()->_pMusicMuted());
    EXPECT_TRUE(SoundFacade::_pInstance()->GetSFXChannelMute("SFXMaster"));

    ::Press({"...", "AGE", "YOUNG"});
    // Both answers are tried, so neither check can pass on the starting value alone.
    EXPECT_TRUE(GlobalDefines::_pIsAgeRestricted());
    ::Press({"OLD"});
    EXPECT_FALSE(GlobalDefines::_pIsAgeRestricted());

    // The TEMP buttons change the running game and leave nothing stored, so after a restart the
    // last card is back to neither saved nor maxed. The SAVE buttons then have to change both.
    Restart();
    ASSERT_TRUE(Reaches("Splash"));
    StepSeconds(0.5f);
    Press(Key::Return);
    ASSERT_TRUE(Reaches("StartScreen"));
    // Fetched anew, because the pointers taken above belong to the run that ended.
    const auto card = ModuleManager::_pInstance()->_allModules.back();
    EXPECT_FALSE(card->_pHasSavedData() || card->_pIsMaxOut());
    ::Press({"QA CHEATS", "UNLOCK CARDS SAVE", "MAX CARDS SAVE"});
    EXPECT_TRUE(card->_pHasSavedData() && card->_pIsMaxOut());
}
