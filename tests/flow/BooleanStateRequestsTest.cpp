/*
 * Checks how requests for a boolean, ranked by priority, combine into one state. The setter and
 * getter given to the requests work on the fixture's own state, and the setter logs its calls, so
 * a test can check both the outcome and the number of changes.
 */
#include "debug/pages/TavrinDebugMenu.h"
#include "flow/BooleanStateRequests.h"
#include "support/EngineTest.h"

class BooleanStateRequestsTest : public EngineTest {
protected:
    BooleanStateRequests Make(BooleanStateRequests::ERequestField idFields) {
        return {[this](bool value) { changes += (state = value) ? "T" : "F"; }, [this] { return state; }, false,
                idFields};
    }

    bool state = true;
    std::string changes;
    BooleanStateRequests::Context a{"a"}, b{"b"};
};

TEST_F(BooleanStateRequestsTest, HighestPriorityDecidesAndAConflictGivesTheDefault) {
    auto requests = Make(BooleanStateRequests::ERequestField::SOURCE);
    requests.AddStateRequest(&a, INT32_MIN, true);
    EXPECT_TRUE(state);
    requests.AddStateRequest(&b, INT32_MIN, false);
    EXPECT_FALSE(state);
    requests.AddStateRequest(&a, 1, true);
    EXPECT_TRUE(state);
    requests.RequestState(false, &a, 0, false);
    requests.RequestState(false, &b, 0, false);
    requests.AddStateRequest(nullptr, 0, true);
    EXPECT_EQ(TakeErrors("Can not add request with null source!"), 1);
    // The first F is the default replacing the initial true. Then a gives T, the conflict at equal
    // priority F, a at priority 1 T, and the next call for a F.
    EXPECT_EQ(changes, "FTFTF");
}

TEST_F(BooleanStateRequestsTest, IdentifiesByTheChosenFieldsAndDropsDeadSources) {
    using enum BooleanStateRequests::ERequestField;
    auto requests = Make(SOURCE | PRIORITY);
    requests.AddStateRequest(&a, 1, true);
    // Priority is part of the identity here, so this stands beside the request at 1 instead of
    // replacing it.
    requests.AddStateRequest(&a, 0, false);
    EXPECT_TRUE(state);
    {
        BooleanStateRequests::Context brief;
        requests.AddStateRequest(&brief, 2, false);
    }
    // The end of brief changes nothing by itself: its false stays until GetDesiredState looks
    // again.
    EXPECT_FALSE(state);
    EXPECT_TRUE(requests.GetDesiredState());
    EXPECT_TRUE(state);
}

TEST_F(BooleanStateRequestsTest, DebugPageListsAndResetsTheRequests) {
    auto requests = Make(BooleanStateRequests::ERequestField::SOURCE);
    requests.AddStateRequest(&a, 3, true);
    const auto page = requests.CreateDebugMenu("Input");
    page->RefreshText();
    EXPECT_EQ(page->_pInfoText(), "Current State: True\nDesired State: True\nRequests:\na: True (3)\n");
    // The last button resets: a still asked for true, but the default is false.
    page->_pButtons().back()->_onPress();
    EXPECT_FALSE(state);
}
