/*
 * Drives the garage's menus and a ride's pause with injected taps, fingers, keys and pad buttons,
 * then checks what shows, where the focus is and what was spent, unlocked or saved. Injected input
 * is read as frames are stepped, so the tests alternate between the two. They also reach past the
 * screens to the game's singletons, to award bags, unlock cards or set timers, and to read the
 * results back. Two rules shape many of the sequences: an offer that has just appeared takes no
 * payment until SpendHold::HOLD_TIME has passed, and a key pressed while the focus is hidden only
 * brings it back. A press that is meant to count therefore comes after a wait or after ShowFocus.
 */
#include <sys/stat.h>

#include <thread>

#include "core/defines/GlobalDefines.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/platform/Display.h"
#include "engine/platform/InputState.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/achievements/AchievementsChain.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/bags/BlindBagController.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/AchievementButton.h"
#include "progression/widgets/MissionButton.h"
#include "progression/widgets/ModuleButton.h"
#include "progression/widgets/ShinyCardController.h"
#include "screens/ScreensFixture.h"
#include "screens/SpendHold.h"
#include "screens/menu/Screen_Start.h"
#include "screens/menu/ScrollComponent.h"
#include "screens/settings/PromptScreens.h"
#include "support/StoreFaults.h"
#include "ui/navigation/DpadNavLayer.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

// The helpers look up the singletons, widgets and focus anew on each call and keep nothing, so
// their answers follow the screens as they change and stay right when a test stops and starts the
// engine.
class MenusTest : public ScreensFixture {
protected:
    static int Bags() { return ExperienceManager::_pInstance()->_pBlindBagsCount(); }
    static Ref<ModuleManager> Cards() { return ModuleManager::_pInstance(); }
    static bool IsEnabled(std::string_view path) { return Widget(path)->GetComponent<Button>()->IsInteractable(); }
    // Needs an element to have the focus, since it goes straight on to the owner. A test that
    // expects no focus asks ScreenElementLinks itself.
    static Ref<SceneObject> Focused() { return ScreenElementLinks::_pFocusElement()->Owner(); }
    static Ref<Graphic> Mark() {
        return FindComponent<DpadNavLayer>()->Owner()->FindChild("Arrow")->GetComponent<Graphic>();
    }

    /// After a tap the first key only brings back the focus.
    void ShowFocus() { Type({Key::Return}); }
    // Each key gets 0.7 seconds to take effect, so that the next one acts on the screen or focus
    // it led to. That is still shorter than the hold on a new offer, so a key that is to spend on
    // one needs a further wait.
    void Type(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            Press(key);
            StepSeconds(0.7f);
        }
    }
};

// The open callback is also called directly, past the button, because the rule must hold whatever
// the screen allows. With no bag it must unlock nothing. Then one bag is bought and one awarded,
// which makes two; the tap opens one, and the callback, coming while that card is still on show,
// must not open the other. So one bag and one card are left.
TEST_F(MenusTest, ABagPaysOneCardAndNoBagPaysNothing) {
    OpenGarage(3000);
    Tap("Bags");
    BlindBagController::_onOpen()();
    EXPECT_THAT(Cards()->GetUnlockedModules(), testing::IsEmpty());

    Tap("Buy");
    ExperienceManager::_pInstance()->AwardABlindBag();
    Tap("Open");
    BlindBagController::_onOpen()();
    EXPECT_EQ(Bags(), 1);
    EXPECT_EQ(Cards()->GetUnlockedModules().size(), 1u);

    // The first tap only lands the card. Leaving by a slot then must not leave the buttons off.
    Tap("Keep");
    EXPECT_TRUE(IsVisible("Won"));
    // The card has landed but has not been put away, and until then the header's back button stays
    // off. The slot is the way out that skips the second tap on Keep, so coming back by it is what
    // shows whether the button is turned on again.
    EXPECT_FALSE(IsEnabled("Header/Back"));
    Tap("Slot4");
    ASSERT_EQ(Location(), "Upgrade");
    Press(Key::Escape);
    EXPECT_TRUE(IsEnabled("Header/Back") && IsVisible("Open"));
}

TEST_F(MenusTest, TheLastBagLeavesTheSlotsShownHoweverQuicklyItsCardIsPutAway) {
    OpenGarage();
    ExperienceManager::_pInstance()->AwardABlindBag();
    Tap("Bags");
    Tap("Open");
    // The only bag is already spent by the tap, so this second opening has nothing to take: the
    // count must end at 0.
    BlindBagController::_onOpen()();
    Step(3);
    // Put away in the very frame that the card comes to rest, before the slots have been brought back.
    FindComponent<ShinyCardController>()->SkipToEndOfAnimation();
    Widget("Keep")->GetComponent<Button>()->Click();
    Step(3);
    EXPECT_EQ(Bags(), 0);
    EXPECT_TRUE(IsVisible("Slot4"));
}

// Each change ends with a button that costs studs standing where the player was about to press for
// something else. The same press is made twice: at once, when the wallet must not move, and after
// the hold, when it must go down. The second press proves that the first was refused for its
// timing and not for want of studs or a wrong widget.
TEST_F(MenusTest, APressThatComesAsTheOfferChangesUnderItSpendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> change;  // what brings the offer under the press
        const char* press;
    };
    // An ASSERT inside one of these changes returns from its lambda alone, so the loop below still
    // goes on to the presses. The trace then names the case that failed.
    const Case cases[] = {
        {"EQUIP gives way to LEVEL UP",
         [&] {
             Cards()->_allModules.back()->Unlock();
             Tap("Slot4");
             Tap("Equip");
         },
         "LevelUp"},
        {"the carousel stops at a locked bike",
         [&] {
             Tap("Next");
             ASSERT_TRUE(StepUntil([] { return IsVisible("Purchase"); }, 3));
         },
         "Ride"},
        {"the last bag gives way to BUY ONE",
         [&] {
             // With a single bag, opening it leaves none. The first Keep lands the card and the
             // second puts it away, and only then does the offer to buy take the place of the one
             // to open.
             ExperienceManager::_pInstance()->AwardABlindBag();
             Tap("Bags");
             Tap("Open");
             StepSeconds(1);
             Tap("Keep");
             Tap("Keep");
             ASSERT_TRUE(IsVisible("Buy"));
         },
         "Buy"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OpenGarage(100000);
        test.change();
        // Read after the change, as the change may itself have moved the wallet; only the two
        // presses are measured.
        const int wallet = Wallet();
        Tap(test.press);
        EXPECT_EQ(Wallet(), wallet);
        StepSeconds(SpendHold::HOLD_TIME);
        Tap(test.press);
        EXPECT_LT(Wallet(), wallet);
    }
}

TEST_F(MenusTest, ABagAndTheCardOrStudsItGivesAreSavedInOneTransaction) {
    OpenGarage();
    for (int bags = 0; bags < 2; ++bags) ExperienceManager::_pInstance()->AwardABlindBag();
    Tap("Bags");
    // The values are the bags left after each opening. The first goes from two to one and gives a
    // new card. Before the second every card is unlocked, so the bag can only hold a duplicate and
    // pays studs instead. Each pass checks that one of the two rewards came and the other did not.
    for (const int bags : {1, 0}) {
        SCOPED_TRACE(bags);
        const bool isDuplicate = bags == 0;
        if (isDuplicate) {
            for (const Ref<Module> card : Cards()->_allModules) card->Unlock();
        }
        const int studs = Wallet();
        const size_t cards = Cards()->GetUnlockedModules().size();
        // Clicked outside a frame, so that the achievements' own periodic save cannot fall among what is counted.
        const int before = CommittedTransactions(DataFolder() / "store.db");
        Widget("Open")->GetComponent<Button>()->Click();
        // With two commits there would be a moment between them when the store held the spent bag
        // without its reward, or the reward with the bag unspent, and a game that stopped there
        // would start again from that.
        EXPECT_EQ(CommittedTransactions(DataFolder() / "store.db") - before, 1);
        EXPECT_EQ(Bags(), bags);
        EXPECT_EQ(Wallet() > studs, isDuplicate);
        EXPECT_EQ(Cards()->GetUnlockedModules().size() > cards, !isDuplicate);
        // Once to land the card and once to put it away, so that the next pass finds the Open
        // button ready.
        Tap("Keep");
        Tap("Keep");
    }
}

TEST_F(MenusTest, TheGarageSaysWhileProgressIsNotBeingSaved) {
    OpenGarage();
    EXPECT_FALSE(IsVisible("SaveTrouble/Banner"));
    {
        // The disk counts as full for as long as this object lives, so the end of the block is
        // what lets the next try succeed. The checks of the banner must stay inside it.
        const FullDisk full;
        KeyValueStore::SetInt("STUDS", 7);
        KeyValueStore::Save();
        EXPECT_FALSE(KeyValueStore::Flush());
        Step();
        EXPECT_TRUE(IsVisible("SaveTrouble/Banner"));
        EXPECT_THAT(TextOf("SaveTrouble/Banner/Text"), testing::StartsWith("Progress is not being saved"));
        EXPECT_EQ(TakeErrors("Cannot save"), 1);
    }
    // Tried again four times a second, on the store's own thread.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Stepping frames would not hurry the store's thread, so this waits in real time. The limit of
    // five seconds turns a save that never recovers into a failed check on the banner instead of a
    // test that hangs.
    while (KeyValueStore::Trouble() != KeyValueStore::SaveTrouble::None && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Step();
    EXPECT_FALSE(IsVisible("SaveTrouble/Banner"));
}

TEST_F(MenusTest, TheGarageSaysWhenAnotherCopyCouldWriteOverItsProgress) {
    StopEngine();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (entry.path().filename() != "profile.lock") remove_all(entry);  // for the player to make anew
    }
    // The lock file is the one thing kept from the old folder, so that it can be there with no
    // permissions before the engine starts. Mode 0300 lets the owner create and reach files in the
    // folder but not open the folder itself for reading, so the game can still save while both
    // ways to a lock are shut.
    chmod((DataFolder() / "profile.lock").c_str(), 0);
    chmod(DataFolder().c_str(), 0300);  // neither the folder nor its lock file can be opened to be locked
    const int outcome = AsPlayer(DataFolder(), [this] {
        StartEngine();
        OpenGarage();
        return IsVisible("SaveTrouble/Banner") && TextOf("SaveTrouble/Banner/Text").starts_with("Play in one copy");
    });
    // The folder must be readable again before the engine is started on it below, which leaves the
    // test with a running engine, as it began.
    chmod(DataFolder().c_str(), 0755);
    EXPECT_EQ(outcome, 0);
    StartEngine();
}

TEST_F(MenusTest, ACardMovesBetweenSlotsAndLevelsUpOnlyAtItsPrice) {
    OpenGarage();
    ExperienceManager::_pInstance()->ForceNextLevel();
    Tap("Missions");  // the garage opens slots when it is shown
    Press(Key::Escape);
    const Ref<Module> card = Cards()->_allModules.back();
    card->Unlock();
    // One stud short of the price, so the first tap on the card must leave it at level 0. The
    // single stud added later makes the wallet exactly enough, and the level must take it to 0.
    StudsManager::_pInstance()->RewardStuds(card->_pCostToLVLUp() - 1, false);
    Tap("Slot4");
    Tap("Equip");
    Tap("Slot1");
    Tap("Equip");
    // Without this wait the tap on the card would be refused by the hold on a new offer, and the
    // test could not tell that from a refusal for the missing stud.
    StepSeconds(SpendHold::HOLD_TIME);
    // Equipping in Slot1 must also empty Slot4, as a card can be in one slot at a time. The first
    // element is Slot1 and the last is Slot4.
    EXPECT_THAT(Cards()->_equippedModules, testing::ElementsAre(card, nullptr, nullptr, nullptr));
    EXPECT_TRUE(IsVisible("Slot1/Invitation") && !IsVisible("Slot4/Invitation"));

    Tap("Card");
    EXPECT_EQ(card->_pCurrentLVL(), 0);
    StudsManager::_pInstance()->RewardStuds(1, false);
    Tap("Card");
    EXPECT_EQ(card->_pCurrentLVL(), 1);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(MenusTest, TheCardInTheSlotSaysWhatItsNextLevelAddsAndThenWhatItGives) {
    OpenGarage(100000);
    const Ref<Module> card = *std::ranges::find(Cards()->_allModules, "SteelPlating", &Module::_id);
    card->Unlock();
    // Finds the card by its module, as the strip holds a button for each of several cards. If none
    // matches it returns an empty string, which fails the text checks instead of following a null.
    const auto description = [&] {
        for (const Ref<ModuleButton> button : Widget("Strip")->GetComponentsInChildren<ModuleButton>()) {
            if (button->_mod == card) return button->Owner()->FindChild("Description")->GetComponent<Text>()->GetText();
        }
        return std::string();
    };
    Tap("Slot4");
    // The angle brackets belong to the markup around the value and pin both its ends: \">+15<\"
    // cannot match \">+15 → +20<\". So this also checks that a card not yet equipped shows no next
    // level, and the last check of the test does the same for a card with no level left to gain.
    EXPECT_THAT(description(), testing::HasSubstr(">+15<"));
    Tap("Equip");
    StepSeconds(SpendHold::HOLD_TIME);
    EXPECT_THAT(description(), testing::HasSubstr(">+15 → +20<"));
    Tap("Card");
    ASSERT_EQ(card->_pCurrentLVL(), 1);
    EXPECT_THAT(description(), testing::HasSubstr(">+20 → +25<"));
    while (!card->_pIsMaxOut()) Tap("Card");
    EXPECT_THAT(description(), testing::HasSubstr(">+40<"));
}

TEST_F(MenusTest, TheCarouselSettlesOnACardAfterAFlingAndSpringsBackAtItsEnd) {
    OpenGarage();
    Tap("Slot4");
    const auto carousel = Widget("Carousel")->GetComponent<ScrollComponent>();
    // Moves the finger by the same amount in each of ten frames and lifts it while that speed is
    // fresh: -40 takes it from 640 to 240. Five seconds let the strip come to rest before its
    // position is read, so the result is where it settled and not where it was let go.
    const auto fling = [&](float pixelsPerFrame) {
        Vector2 finger{640, 300};
        Input::Inject(FingerEvent{FingerEvent::Action::Down, finger});
        for (int i = 0; i < 10; i++) {
            Step();
            Input::Inject(FingerEvent{FingerEvent::Action::Move, finger += Vector2(pixelsPerFrame, 0)});
        }
        Step();
        Input::Inject(FingerEvent{FingerEvent::Action::Up, finger});
        StepSeconds(5);
        return Widget("Strip")->LocalPosition().x;
    };
    const float position = fling(-40);
    EXPECT_GT(carousel->_pCurrentIndex(), 1);
    // The strip moves left as the index grows, by 616 for each card: at index 2 it should rest at
    // -1232.
    EXPECT_NEAR(position, -616 * carousel->_pCurrentIndex(), 2);  // a card and the gap beside it
    // Each of these drags goes 600 pixels to the right. The first takes the strip back towards its
    // start, and the second pulls against that end, from which it must return to 0.
    fling(60);
    EXPECT_NEAR(fling(60), 0, 2);
}

TEST_F(MenusTest, ADraggedCardStaysUnderTheFinger) {
    OpenGarage();
    Tap("Slot4");
    const auto strip = RectTransform::Of(Widget("Strip"));
    // Measured on the screen and not in the strip's own units, since the finger moves in pixels:
    // from 640 to 440 is -200 for both. The finger is never lifted, so no settling on a card can
    // shift the result.
    const float start = strip->ScreenRect().x;
    Input::Inject(FingerEvent{FingerEvent::Action::Down, {640, 300}});
    Step();
    Input::Inject(FingerEvent{FingerEvent::Action::Move, {440, 300}});
    Step(2);
    EXPECT_NEAR(strip->ScreenRect().x - start, -200, 2);
}

TEST_F(MenusTest, ThePadAloneBuysOpensEquipsAndLevelsUpACard) {
    using enum Key;
    OpenGarage(2500);
    Tap("Bags");
    ShowFocus();
    Type({PadA, PadA, PadA});  // buy, open, land the card
    ASSERT_EQ(Cards()->GetUnlockedModules().size(), 1u);
    const Ref<Module> card = Cards()->GetUnlockedModules().front();
    // Up from the card's button to the row of slots, then along to the last one, which the check
    // on slot index 3 confirms further down.
    Type({PadUp, PadRight, PadRight, PadRight, PadA});
    ASSERT_EQ(Location(), "Upgrade");

    const auto carousel = Widget("Carousel")->GetComponent<ScrollComponent>();
    Type({PadRight, PadRight});
    EXPECT_EQ(carousel->_pCurrentIndex(), 2);
    // Back to the card won from the bag, at index 0, then down to its button. The first press
    // equips it; the second comes 0.7 seconds later, within the hold.
    Type({PadLeft, PadLeft, PadDown, PadA, PadA});
    EXPECT_EQ(card->_pCurrentSlot(), 3);
    EXPECT_EQ(card->_pCurrentLVL(), 0);  // the second press was meant for EQUIP, which LEVEL UP replaced
    StepSeconds(SpendHold::HOLD_TIME);
    Type({PadA});
    EXPECT_EQ(card->_pCurrentLVL(), 1);
    // One step back from the upgrade screen to the bags, and one more to the garage.
    Type({PadB, PadB});
    EXPECT_EQ(Location(), "StartScreen");
}

TEST_F(MenusTest, TheKeysReachTheEndsOfTheListsAndActThere) {
    using enum Key;
    OpenGarage();
    const auto achievements = AchievementsFacade::_pInstance();
    // Sorted before the screen is opened, so that back() names the chain at the foot of the list.
    // Its last achievement is then marked complete, which gives the keys a reward to take there.
    achievements->SortList();
    const auto last = achievements->_chains.back()->_achievements.back();
    last->_isComplete = true;
    Tap("Achievements");
    ShowFocus();
    Type({RightArrow});
    // One press for each row is enough to reach the foot from wherever in the list the focus came
    // in.
    for (int i = 0; i < Widget("Content")->ChildCount(); i++) Type({DownArrow});
    Type({Return});
    EXPECT_EQ(Wallet(), last->_reward);
    EXPECT_FALSE(IsVisible("NextReward"));
    Type({Escape});

    Tap("Missions");
    StepSeconds(1);
    const auto before = MissionManager::_pInstance()->_activeMissions;
    ShowFocus();
    Type({RightArrow, DownArrow, DownArrow, Return});
    // The mission in the last row must be gone. Its swap button goes out of use as the countdown
    // starts, so the focus must also have moved to something that still shows.
    EXPECT_THAT(MissionManager::_pInstance()->_activeMissions, testing::Not(testing::Contains(before.back())));
    EXPECT_TRUE(Focused()->IsActiveInHierarchy());
}

TEST_F(MenusTest, TheKeysScrollThroughAchievementsThatHaveNothingToPress) {
    OpenGarage();
    Tap("Achievements");
    StepSeconds(1);
    ShowFocus();
    const auto list = FindComponent<ScrollView>();
    ASSERT_GT(list->VerticalNormalizedPosition(), 0.99f);
    // More presses than the list needs, so the test does not depend on how many achievements there
    // are. The position is 1 at the top and 0 at the foot.
    for (int i = 0; i < 20; i++) Press(Key::DownArrow);
    EXPECT_LT(list->VerticalNormalizedPosition(), 0.01f);
    for (int i = 0; i < 20; i++) Press(Key::UpArrow);
    EXPECT_GT(list->VerticalNormalizedPosition(), 0.99f);
    EXPECT_EQ(Focused()->Name(), "Back");
}

TEST_F(MenusTest, OnASquarerScreenTheKeysGoAcrossIntoTheAchievementsFromTheTopAndTheFootOfTheSide) {
    // The taller side leaves rows too far below the back button and above the next reward button to be found across
    // from either, as they lie above one another; the list brings the waiting row level with each.
    OpenGarage();
    Display::Resize(1280, 1024);
    // Enough damage to complete the first two steps of the chain. Once the first reward is claimed
    // the second is the one that waits, and it is the row that the keys must find.
    AchievementsFacade::_pInstance()->_data->RegisterPlayerDamage(12000);
    StepSeconds(0.5f);
    const auto chain = Resources::Load<AchievementsChain>("achievements/Damage");
    chain->_achievements[0]->GetReward();
    const auto waiting = chain->_achievements[1];
    ASSERT_TRUE(waiting->IsRewardWaiting());
    Tap("Achievements");
    StepSeconds(1);
    ShowFocus();
    const Rect view = RectTransform::Of(FindComponent<ScrollView>()->Viewport()->Owner())->ScreenRect();
    // The list is left scrolled by each pass, so the third one tries the back button again from
    // where the next reward button brought the list.
    for (const char* control : {"Back", "NextReward", "Back"}) {
        const auto widget = Widget(control)->GetComponent<Graphic>();
        ASSERT_TRUE(widget->Owner()->GetComponentInParent<ScreenElementLinks>()->TakeFocus(widget));
        Step();  // keys act on a focus that has been seen
        Type({Key::RightArrow});
        const auto row = Focused()->GetComponent<AchievementButton>();
        ASSERT_TRUE(row) << control;
        EXPECT_EQ(row->_pAchievement(), waiting) << control;
        const Rect rect = RectTransform::Of(row->Owner())->ScreenRect();
        // The row must lie wholly inside the list's viewport: focus on a row that is partly cut
        // off would be hard to see.
        EXPECT_TRUE(rect.y >= view.y && rect.YMax() <= view.YMax()) << control;
    }
    // Read after the first reward was claimed, so the rise is the second reward alone. The last
    // pass left the focus on its row, where Return takes it.
    const int wallet = Wallet();
    Type({Key::Return});
    EXPECT_EQ(Wallet(), wallet + waiting->_reward);
}

TEST_F(MenusTest, TheAchievementsListCallsAttentionToFullBarsAndFindsAWaitingRewardFromTheBottom) {
    OpenGarage();
    AchievementsFacade::_pInstance()->_data->RegisterPlayerDamage(12000);
    StepSeconds(0.5f);
    const auto chain = Resources::Load<AchievementsChain>("achievements/Damage");
    chain->_achievements[0]->GetReward();
    ASSERT_TRUE(chain->_achievements[1]->IsRewardWaiting());
    Tap("Achievements");
    // Step 0 has been claimed and step 1 still waits, so the two rows must play different
    // animations.
    for (const auto& [step, animation] :
         {std::pair(0, AchievementButton::ANIM_NAME_COMPLETE), std::pair(1, AchievementButton::ANIM_NAME_REWARD)}) {
        const auto rows = Widget("Content")->GetComponentsInChildren<AchievementButton>();
        const auto row = *std::ranges::find(rows, chain->_achievements[step], &AchievementButton::_pAchievement);
        EXPECT_TRUE(row->Owner()->GetComponentInChildren<ClipPlayer>()->IsPlaying(animation)) << animation;
    }
    // Only a row whose reward waits has anything to press, so only such a row takes the keys' focus.
    for (const auto row : Widget("Content")->GetComponentsInChildren<AchievementButton>()) {
        EXPECT_EQ(row->GetComponent<Button>()->AcceptsInput(), row->_pAchievement()->IsRewardWaiting())
            << row->_pAchievement()->_pDescription();
    }

    const auto list = FindComponent<ScrollView>();
    // Starts from the foot, at position 0, so that any rise above 0.05 can only come from the
    // button scrolling up to the waiting row.
    list->SetVerticalNormalizedPosition(0);
    Step();
    Tap("NextReward");
    StepSeconds(5);
    EXPECT_GT(list->VerticalNormalizedPosition(), 0.05f);
}

TEST_F(MenusTest, AKeyActsOnlyOnAFocusThatCanBeSeen) {
    OpenGarage();
    // After a tap the first key only brings the focus back, once the notice has come in.
    Tap("Slot3");
    StepSeconds(0.5f);
    Press(Key::Return);
    ASSERT_EQ(Location(), "SlotLocked");
    EXPECT_TRUE(Mark()->IsActiveAndEnabled());
    Press(Key::Return);
    ASSERT_EQ(Location(), "StartScreen");

    // The back key brings it too, and a question that it asks is first on its safe answer.
    Tap("Slot3");
    Press(Key::Escape);
    ASSERT_EQ(Location(), "StartScreen");
    EXPECT_TRUE(Mark()->IsActiveAndEnabled());
    Press(Key::Escape);
    ASSERT_EQ(Location(), "QuitGame");
    EXPECT_EQ(Focused()->Name(), "No");
    StepSeconds(0.5f);
    Press(Key::Return);
    EXPECT_EQ(Location(), "StartScreen");

    // The garage fades out as the ride begins, and its focus goes with it, as nothing there can be pressed any more.
    OpenGarage();
    // No tap has come since the garage was opened, so the focus is already shown and this first
    // key starts the ride.
    Press(Key::Return);
    StepSeconds(0.5f);
    EXPECT_FALSE(ScreenElementLinks::_pFocusElement());
    EXPECT_FALSE(Mark()->IsActiveAndEnabled());
}

TEST_F(MenusTest, NoToTheQuitQuestionGivesTheFocusBackToWhereItWas) {
    OpenGarage();
    for (const char* control : {"Achievements", "Ride"}) {
        const auto widget = Widget(control)->GetComponent<Graphic>();
        // Focus is set directly, so the test does not depend on the path the arrows would take.
        // Two controls are tried because a question that always gave the focus to the same default
        // would pass with one.
        ASSERT_TRUE(widget->Owner()->GetComponentInParent<ScreenElementLinks>()->TakeFocus(widget));
        Step(2);
        Press(Key::Escape);
        ASSERT_EQ(Location(), "QuitGame");
        StepSeconds(0.5f);
        Press(Key::Return);
        ASSERT_EQ(Location(), "StartScreen");
        StepSeconds(0.5f);
        EXPECT_EQ(Focused()->Name(), control);
    }
}

TEST_F(MenusTest, AKeyPressedAsTheScreensChangeActsOnNeitherAndShowsItCame) {
    // Tells whether the mark has just sprung out, by its width now against its width a second
    // later, when it has settled. More than 20 units of difference counts as a spring. It steps
    // frames, so it has to be called before anything else lets that second go by.
    const auto springs = [this] {
        // From when it shows: a key that came before there was any mark to see springs it out once there is.
        StepUntil([] { return Mark()->IsActiveAndEnabled(); }, 1);
        Step();
        const float width = Mark()->GetRectTransform()->Size().x;
        StepSeconds(1);
        return width > Mark()->GetRectTransform()->Size().x + 20;
    };

    // Held down from the loading screen into the garage.
    Launch({{"UserAge", 21}, {"NEWV", 1}, {"FTUE", 8}});
    // The key has to go down before the garage shows, or the test would press it on the garage
    // itself.
    ASSERT_NE(Location(), "StartScreen");
    Input::Inject(KeyEvent{Key::Return, true});
    ASSERT_TRUE(Reaches("StartScreen"));
    EXPECT_TRUE(springs()) << "the mark shows that the key came";
    Input::Inject(KeyEvent{Key::Return, false});
    Step(2);
    EXPECT_EQ(Location(), "StartScreen");

    // Pressed as the back key brought up the question, in a frame long enough for the next one to see it.
    const double pressed = Clock::RealSeconds();
    Input::InjectKeyPress(Key::Escape);
    Step();
    ASSERT_EQ(Location(), "QuitGame");
    // Stamps the Return with a time from before the Escape, though it arrives after the question
    // is up. It was thus meant for the garage and must not answer the question. The override is
    // reset at once, or later keys would carry the old time too and be ignored as well.
    Global<InputState>().deviceTime = pressed;
    Input::InjectKeyPress(Key::Return);
    Global<InputState>().deviceTime.reset();
    EXPECT_TRUE(springs());
    EXPECT_EQ(Location(), "QuitGame");
    Press(Key::Return);
    EXPECT_EQ(Location(), "StartScreen");

    // Nor does a later press of another kind, in the frame that sees such a key, let it through: a key, or a stick
    // pushed half way.
    const std::pair<InputEvent, InputEvent> laterPresses[] = {
        {KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}},
        {StickEvent{true, 0.6f}, StickEvent{true, 0}},
    };
    // The late Return and the later press are injected with no step between them, so one frame
    // sees both. Each later press has its release, sent before the final Return so that nothing is
    // still held when that one has to act.
    for (const auto& [later, letGo] : laterPresses) {
        SCOPED_TRACE(later.index());
        const double beforeQuestion = Clock::RealSeconds();
        Input::InjectKeyPress(Key::Escape);
        StepSeconds(0.5f);
        ASSERT_EQ(Location(), "QuitGame");
        Global<InputState>().deviceTime = beforeQuestion;
        Input::InjectKeyPress(Key::Return);
        Global<InputState>().deviceTime.reset();
        Input::Inject(later);
        EXPECT_TRUE(springs());
        EXPECT_EQ(Location(), "QuitGame");
        Input::Inject(letGo);
        Press(Key::Return);
        ASSERT_EQ(Location(), "StartScreen");
    }

    // Pressed while nothing is marked, as when a slow load holds the screen back: the mark springs once it is there.
    const auto garage = ScreenOf<Screen_Start>()->GetComponent<CanvasGroup>();
    garage->SetAlpha(0);
    Step();
    Press(Key::Return);
    StepSeconds(1);
    garage->SetAlpha(1);
    EXPECT_TRUE(springs());
    EXPECT_EQ(Location(), "StartScreen");
}

TEST_F(MenusTest, EachLockedSlotNamesItsOwnLevel) {
    OpenGarage();
    // The bracket after the number closes it, so that \"level 10<\" could not be met by a level of
    // 100.
    for (const auto& [slot, level] : {std::pair("Slot2", "level 10<"), std::pair("Slot3", "level 20<")}) {
        Tap(slot);
        EXPECT_THAT(TextOf("Message/Text"), testing::HasSubstr(level));
        Press(Key::Escape);
    }
    EXPECT_EQ(Location(), "StartScreen");
}

TEST_F(MenusTest, TheSwapHintGivesWayToATimerThatNeverShowsSixtySeconds) {
    OpenGarage();
    Tap("Missions");
    StepSeconds(1);
    EXPECT_TRUE(IsVisible("SwapHint"));
    EXPECT_FALSE(IsVisible("Timer"));
    Tap("Swap");
    EXPECT_FALSE(IsVisible("SwapHint"));
    EXPECT_TRUE(IsVisible("Timer"));
    // The time has to be rounded to whole seconds before it is split: 119.8 becomes 120 and so
    // 02:00. Split first, it would be one minute and 59.8 seconds, which rounds to 01:60.
    for (const auto& [seconds, shown] : {std::pair(119.8f, "02:00"), std::pair(124.8f, "02:05")}) {
        MissionManager::_pInstance()->_adTimer = seconds;
        Step(2);
        EXPECT_EQ(TextOf("Clock/Amount"), shown);
    }
}

TEST_F(MenusTest, ASwapWaitsForItsCountdownAndAsksBeforeItThrowsProgressAway) {
    OpenGarage();
    const auto manager = MissionManager::_pInstance();
    const Ref<AMission> begun = manager->_activeMissions.front();
    // Progress on this mission is what makes its swap ask first. The last mission is left
    // untouched, to show a swap with no question.
    begun->_pProgress(0.4f);
    Tap("Missions");
    StepSeconds(1);
    // Every row has a widget named Swap, so the row is found by its mission. The result is null if
    // no row shows that mission.
    const auto swapOf = [](Ref<AMission> mission) {
        for (const Ref<MissionButton> row : Widget("List")->GetComponentsInChildren<MissionButton>()) {
            if (row->_pMission() == mission) return row->Owner()->FindDescendant("Swap");
        }
        return Ref<SceneObject>();
    };
    const auto tapSwapOf = [&](Ref<AMission> mission) {
        Step();
        Input::InjectTap(Widgets::TapPoint(swapOf(mission)).value());
        Step(3);
    };

    tapSwapOf(begun);
    ASSERT_TRUE(IsVisible("SwapQuestion"));
    EXPECT_THAT(TextOf("SwapQuestion/Panel/Body/Text"),
                testing::HasSubstr(begun->GetCompletionStatus(begun->_pProgress())));
    Press(Key::Escape);
    EXPECT_FALSE(IsVisible("SwapQuestion"));
    EXPECT_EQ(Location(), "Missions");
    EXPECT_EQ(manager->_activeMissions.front(), begun);
    EXPECT_EQ(manager->_adTimer, 0);

    tapSwapOf(begun);
    Tap("SwapQuestion/Panel/Body/Answers/Yes");
    EXPECT_NE(manager->_activeMissions.front(), begun);
    // The countdown starts from its maximum and has already run for the few frames stepped since,
    // hence the second of leeway.
    EXPECT_GT(manager->_adTimer, MissionManager::MAX_TIMEOUT - 1);
    EXPECT_TRUE(IsVisible("Timer"));

    // While the countdown runs no row offers a swap, and none takes place.
    const Ref<AMission> next = manager->_activeMissions.back();
    EXPECT_FALSE(swapOf(next)->GetComponent<Button>()->IsInteractable());
    // Calls the row's handler directly, past the button that is turned off, to show that the
    // handler too refuses while the countdown runs.
    swapOf(next)->GetComponentInParent<MissionButton>()->OnRemovePressed();
    EXPECT_EQ(manager->_activeMissions.back(), next);

    // Leaves so little time that the next few frames run it out, in place of waiting for the whole
    // countdown.
    manager->_adTimer = 0.01f;
    Step(3);
    EXPECT_TRUE(IsVisible("SwapHint") && !IsVisible("Timer"));
    tapSwapOf(next);  // nothing done yet: swapped at once
    EXPECT_NE(manager->_activeMissions.back(), next);
}

TEST_F(MenusTest, MutedMusicStaysMutedAfterAPause) {
    OpenGarage();
    Tap("Settings");
    Tap("Music");
    Press(Key::Escape);
    Tap("Ride");
    ASSERT_TRUE(Reaches("Game"));
    Tap("Pause");
    Tap("Continue");
    EXPECT_TRUE(SoundFacade::_pInstance()->_pMusicMuted());
}

TEST_F(MenusTest, ThePausesSteeringChoiceOpensOnTheSteeringInUseAndIsMadeAndLeftByKeys) {
    using enum Key;
    for (const bool hasTilt : {false, true}) {
        SCOPED_TRACE(hasTilt);
        StartRide();
        // A single tilt reading is what makes the game take the device to have a sensor; the pass
        // without it must refuse the choice of tilt.
        if (hasTilt) Input::Inject(TiltEvent{{0, -1, 0}});
        Press(Escape);
        Type({DownArrow, Return});
        ASSERT_TRUE(IsVisible("Choice"));
        EXPECT_FALSE(IsVisible("Continue"));
        EXPECT_EQ(Focused()->Name(), "Touch");
        EXPECT_EQ(TextOf("Tilt/Hint"), hasTilt ? "Lean your device left and right" : "This device has no tilt sensor");
        Type({LeftArrow, Return});
        // Without a tilt sensor the steering stays with touch.
        EXPECT_EQ(IsVisible("Tilt/On"), hasTilt);
        EXPECT_EQ(IsVisible("Touch/On"), !hasTilt);
        if (hasTilt) {
            // Leaves the choice and opens it again, since the focus returns to the Steering button
            // that opened it. It must now open on Tilt, the steering in use, where the first time
            // it opened on Touch.
            Type({DownArrow, Return, Return});
            ASSERT_TRUE(IsVisible("Choice"));
            EXPECT_EQ(Focused()->Name(), "Tilt");
            Type({RightArrow, Return});
            EXPECT_TRUE(IsVisible("Touch/On"));
        }
        Type({DownArrow, Return});
        EXPECT_FALSE(IsVisible("Choice"));
        EXPECT_EQ(Focused()->Name(), "Steering");
        Type({UpArrow, Return});
        EXPECT_EQ(Location(), "Game");
    }
}

TEST_F(MenusTest, ThePromptsComeOnceEachInTheirOrder) {
    using enum GameDefines::ePromptPlayer;
    OpenGarage();
    const auto prompts = Add<PromptPlayerController>();
    for (const auto expected : {SLOTS, STARS, LEADERBOARD}) {
        // Each call both picks the next prompt and says whether there was one, so the panel has to
        // be read before the next call. The fourth call finds none left.
        EXPECT_TRUE(prompts->GetCorrectPrompt());
        EXPECT_EQ(GameDefines::GlobalDefines::_pPromptPanel(), expected);
    }
    EXPECT_FALSE(prompts->GetCorrectPrompt());
}

TEST_F(MenusTest, TheNotificationQuestionWaitsBeforeItLetsThePlayerConfirm) {
    OpenGarage();
    Facades<ScreenFacade>::Instance()->ManualShowScreen(ScreenOf<Screen_Notifications>());
    ScreenOf<Screen_Notifications>()->OnCrossPressed();
    // The two waits add up to 2.1 seconds, so the checks at 1.9 and 2.1 place the change from
    // spinner to button at about two seconds.
    StepSeconds(1.9f);
    EXPECT_TRUE(IsVisible("Spinner") && !IsVisible("Confirm"));
    StepSeconds(0.2f);
    EXPECT_TRUE(IsVisible("Confirm") && !IsVisible("Spinner"));
}
