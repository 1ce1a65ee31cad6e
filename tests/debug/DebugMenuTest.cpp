/*
 * Tests a menu page on its own, then the manager that stacks pages and holds back the game's input
 * while the menu is open.
 */
#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/assets/Resources.h"
#include "engine/gui/input/EventDispatcher.h"
#include "engine/platform/Display.h"
#include "support/GameTest.h"

using namespace engine;
using Manager = TavrinDebugMenuManager;
using DebugMenuTest = GameClassesTest;

TEST_F(DebugMenuTest, APageWorksWithoutAManager) {
    TavrinDebugMenu page("X");
    page.AddInfoTextFunction([] { return "own"; }, true);
    page._pOverrideBackButtonText("Close");
    page.Show(0);
    EXPECT_EQ(page._pButtons()[0]->_buttonText, "Close");
    page._pInfoText("written");
    EXPECT_EQ(page.ShownText(), "written");
    // The flag given with the text function added this button. It runs the function again and
    // replaces the written text.
    page._pButtons()[1]->Press();
    EXPECT_EQ(page.ShownText(), "own");

    // The pressed button removes itself while its action is running. A new back button follows,
    // and its number 3 shows that numbers 0 to 2 are not used again.
    page.AddButton("Rebuild", [&] { page.RemoveAllButtons(); });
    page._pButtons()[2]->Press();
    ASSERT_EQ(page._pButtons().size(), 1u);
    EXPECT_EQ(page._pButtons()[0]->_pButtonId(), "X_Button_3");
}

TEST_F(DebugMenuTest, OpeningListsThePagesAndBlocksInputUntilTheLastIsClosed) {
    const auto page = std::make_shared<TavrinDebugMenu>("CHEATS");
    Manager::RegisterRootDebugMenu(page);
    // A repeated registration adds nothing: the two roots are this page and CORE TECH.
    Manager::RegisterRootDebugMenu(page);
    const auto dispatcher = Add<EventDispatcher>();
    // Set before the menu is created, as the sizes checked below depend on the display.
    Display::Resize(2048, 1536);
    Instantiate(Resources::Load<SceneObject>("boot/DebugMenu"));
    Step();
    const auto manager = Manager::_pInstance();
    EXPECT_EQ(Manager::RootMenus().size(), 2u);
    EXPECT_TRUE(Manager::HasRootDebugMenu("CORE TECH"));
    EXPECT_EQ(manager->_pScrollBarWidth(), 40);
    EXPECT_EQ(manager->_titleTextStyle.fontSize, 64);
    EXPECT_EQ(manager->GetButtonPosition(6, nullptr).x, 5);

    manager->OnShow();
    manager->NavigateTo(page);
    manager->NavigateTo(page);
    EXPECT_EQ(page->_pDepth(), 1);
    EXPECT_FALSE(dispatcher->IsEnabled());
    // The surplus step must do no harm, and input must come back.
    for (int i = 0; i < 4; i++) Manager::NavigateBack();  // once more than there are pages
    EXPECT_FALSE(manager->_pIsShowing());
    EXPECT_TRUE(dispatcher->IsEnabled());
}
