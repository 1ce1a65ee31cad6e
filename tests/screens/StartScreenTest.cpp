/*
 * Drives the garage screen by taps, keys and swipes: choosing and buying a bike, setting off,
 * quitting, and the look of the bags button and the module slots. The tests open it with
 * OpenGarage, which wipes the store, so each begins on the first bike with the wallet it asks for.
 * Moving to another bike takes time, so the tests wait after "Next" before they try its price or
 * buy it. Bags and levels given directly are shown once the garage comes up anew, which the tests
 * bring about by going to the missions and back.
 */
#include <set>

#include "actors/bike/BikeDataDefinitions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/gui/Image.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "progression/experience/ExperienceManager.h"
#include "ride/cameras/VehicleSelectionCamera.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "screens/ScreenActions.h"
#include "screens/ScreensFixture.h"
#include "screens/menu/Screen_Start.h"

using namespace engine;
using StartScreenTest = ScreensFixture;

TEST_F(StartScreenTest, ABikeIsBoughtAtItsPriceAndRiddenOnTheNextPress) {
    OpenGarage();
    Tap("Next");
    StepSeconds(2);
    std::string priceText = TextOf("Purchase/Price");
    // With the comma left in, stoi would stop at it and read "1,500" as 1.
    std::erase(priceText, ',');
    const int price = std::stoi(priceText);
    StudsManager::_pInstance()->RewardStuds(price - 1, false);
    Tap("Ride");
    EXPECT_EQ(Wallet(), price - 1);
    EXPECT_TRUE(IsVisible("Purchase"));

    // One short plus eight is seven over, so the purchase leaves 7.
    StudsManager::_pInstance()->RewardStuds(8, false);
    Tap("Ride");
    EXPECT_EQ(TextOf("Wallet/Amount"), "7");
    EXPECT_FALSE(IsVisible("Purchase"));
    // The press that buys does not also set off; riding takes the next one.
    EXPECT_EQ(Game()->CurrentState(), GameController::EState::BikeSelect);

    Tap("Ride");
    EXPECT_TRUE(Reaches("Game"));
    EXPECT_NE(Game()->_currentBike, GameDefines::ePlayerVehicleType::ORRIN_BIKE);
}

TEST_F(StartScreenTest, TheBagsButtonWigglesOnlyWhileABagIsWaiting) {
    for (const bool hasBag : {true, false}) {
        SCOPED_TRACE(hasBag ? "a bag" : "no bag");
        // Wiping the store again keeps the first round's bag out of the second.
        OpenGarage();
        if (hasBag) ExperienceManager::_pInstance()->AwardABlindBag();
        Tap("Missions");
        Press(Key::Escape);
        ASSERT_TRUE(Reaches("StartScreen"));
        StepSeconds(0.5f);
        EXPECT_EQ(Widget("Bags")->GetComponent<ClipPlayer>()->IsPlaying("BlindBagNotification"), hasBag);
    }
}

TEST_F(StartScreenTest, ASwipeAcrossTheBikeNeitherRidesNorBuysIt) {
    OpenGarage(100000);
    const Vector2 middle = *Widgets::TapPoint(Widget("Bike"));
    for (const float length : {-150, -150, 150, 150, 150}) {
        Input::Inject(FingerEvent{FingerEvent::Action::Down, middle - Vector2(length / 2, 0)});
        for (int i = -2; i <= 3; i++) {
            // A step before each move gives the finger a frame at each place. At a length of 150
            // it goes down at -75 from the middle, passes -50, -25, 0, 25 and 50, and lifts at 75.
            Step();
            Input::Inject(FingerEvent{FingerEvent::Action::Move, middle + Vector2(length * i / 6, 0)});
        }
        Input::Inject(FingerEvent{FingerEvent::Action::Up, middle + Vector2(length / 2, 0)});
        StepSeconds(2);
        EXPECT_EQ(Game()->CurrentState(), GameController::EState::BikeSelect);
    }
    // The wallet could pay for the next bike, so an unchanged sum means that none was bought.
    EXPECT_EQ(Wallet(), 100000);
}

TEST_F(StartScreenTest, EachBikeIsNamedAndTheArrowsStopAtTheEndsOfTheRow) {
    OpenGarage(1500);
    const auto isEnabled = [](std::string_view path) { return Widget(path)->GetComponent<Button>()->IsInteractable(); };
    const int count = std::ssize(Game()->_parkedVehiclesController->_bikes);
    std::set<std::string> names;
    std::vector<Color> prices;
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE(i);
        // Ends the test when the row is out of step, as the checks below would then judge the
        // wrong bike.
        ASSERT_EQ(Screen_Start::_pInstance()->_pCurrentVehicleSelectionIndex(), i);
        EXPECT_TRUE(IsVisible("Nameplate"));
        names.insert(TextOf("Nameplate/Name"));
        EXPECT_THAT(TextOf("Nameplate/Name") + TextOf("Nameplate/Tagline"), testing::Not(testing::HasSubstr("Bikes")));
        EXPECT_EQ(isEnabled("Previous"), i > 0);
        EXPECT_EQ(isEnabled("Next"), i < count - 1);
        prices.push_back(Widget("Purchase/Price")->GetComponent<Text>()->GetColor());
        if (i == count - 1) break;
        Tap("Next");
        EXPECT_FALSE(IsVisible("Nameplate"));  // while the valet runs to the next bike
        StepSeconds(2);
    }
    // The set drops repeats, so equal sizes mean that no two bikes share a name.
    EXPECT_EQ(std::ssize(names), count);
    // The second bike costs what the wallet holds; the later ones cost more, and say so.
    EXPECT_NE(prices[1], prices[2]);
    EXPECT_EQ(prices[2], prices.back());
}

TEST_F(StartScreenTest, EachBayNamesItsOwnBikeWhereTheBaysAndTheTypesDifferInOrder) {
    OpenGarage();
    const int count = std::ssize(Game()->_parkedVehiclesController->_bikes);
    // The last two lie just outside the row at either end: with six bays, 6 and -1.
    const std::pair<int, std::string> cases[] = {{0, "ORRIN_BIKE"}, {1, "SMALL_BIKE"},  {3, "LARGE_BIKE"},
                                                 {5, "TURBO_BIKE"}, {count, "INVALID"}, {-1, "INVALID"}};
    for (const auto& [bay, name] : cases) EXPECT_EQ(ScreenActions::BikeName(bay), name) << "bay " << bay;
}

TEST_F(StartScreenTest, AnOpeningSlotSpreadsOverItsNeighboursAndShowsNoClosedLock) {
    OpenGarage();
    ExperienceManager::_pInstance()->ForceNextLevel();
    Tap("Missions");
    Press(Key::Escape);
    StepSeconds(1);
    const Ref<SceneObject> unlock = Widget("Slot1/Unlock");
    ASSERT_TRUE(unlock->IsActiveInHierarchy());
    const auto depth = [](Ref<SceneObject> object) { return object->GetComponent<Graphic>()->Depth(); };
    // A greater depth is drawn later, so the wave lies over the next slot's frame.
    EXPECT_GT(depth(unlock->FindDescendant("Wave")), depth(Widget("Slot2/Frame")));
    const Ref<Sprite> closed = Resources::Load<Sprite>("sprites/icons/lock");
    for (const Ref<Image> image : Widget("Slot1")->GetComponentsInChildren<Image>())
        EXPECT_NE(image->GetSprite(), closed) << image->Owner()->Name();
}

TEST_F(StartScreenTest, BackAtTheGarageAsksBeforeTheGameQuits) {
    OpenGarage();
    // Yes comes last, so the quit it asks for cannot be taken for one from Escape or No.
    for (const std::string_view answer : {"Escape", "No", "Yes"}) {
        Press(Key::Escape);
        ASSERT_TRUE(Reaches("QuitGame")) << answer;
        EXPECT_TRUE(IsVisible("Yes") && IsVisible("No"));
        answer == "Escape" ? Press(Key::Escape) : Tap(answer);
        // For Escape and No this runs its full two seconds, to see that no request comes late.
        EXPECT_EQ(StepUntil(Application::IsQuitRequested, 2), answer == "Yes") << answer;
        EXPECT_TRUE(Reaches("StartScreen")) << answer;
    }
}

TEST_F(StartScreenTest, BackWhileTheBikeSetsOffAsksNothingAndTheRideStartsWithItsHud) {
    OpenGarage();
    Tap("Ride");
    Press(Key::Escape);
    EXPECT_NE(Location(), "QuitGame");
    ASSERT_TRUE(Reaches("Game"));
    Press(Key::Escape);
    EXPECT_TRUE(Reaches("Pause"));
}

TEST_F(StartScreenTest, ABoughtBikeIsKeptWithItsPriceAtOnce) {
    OpenGarage(100000);
    Tap("Next");
    StepSeconds(2);
    Tap("Ride");
    ASSERT_FALSE(IsVisible("Purchase"));
    const int wallet = Wallet();
    // Nothing in the files is changed, and the test asks for no save of its own, so what comes
    // back was stored on account of the purchase.
    KillAndStartAgain([](StoreFile&) {});
    Tap("Next");
    StepSeconds(2);
    EXPECT_FALSE(IsVisible("Purchase"));
    EXPECT_EQ(Wallet(), wallet);
}

TEST_F(StartScreenTest, TheGarageCameraWidensForAnUprightWindowAndNarrowsBack) {
    OpenGarage();
    const auto camera = FindComponent<VehicleSelectionCamera>()->GetComponent<Camera>();
    // Upright first and wide second, so the second round shows the way back.
    for (const auto& [width, height, fieldOfView] : {std::tuple(720, 1280, 80.0f), {1280, 720, 52.0f}}) {
        Display::Resize(width, height);
        StepSeconds(3);
        // Matched to within float rounding, so the three seconds must cover the whole change of
        // view.
        EXPECT_FLOAT_EQ(camera->FieldOfView(), fieldOfView) << width << "x" << height;
    }
}
