/*
 * Runs flow charts without a game around them: each test writes a small chart as JSON, follows
 * links and compares the history, the log or the values that result. The fixture is itself the
 * flow manager that the chart asks for sub-flows, and it knows just "shop". Start must come before
 * any use of the chart, and reading the history empties it, so that comes last or is followed by a
 * new Start.
 */
#include "flow/chart/FlowChart.h"

#include "core/json/JsonExtensions.h"
#include "support/EngineTest.h"

using namespace engine;
using Extensions::LoadJson;
using testing::ElementsAre;

namespace {

// A listener that notes what it is told as "priority:previous>current" and then lets react change
// the target. Handlers share one list by reference, which shows the order among them.
struct Handler : Object, ILocationHandler {
    Handler(int priority, std::vector<std::string>& heard) : priority(priority), heard(heard) {}

    void ChangeLocation(const std::string& previous, std::string& current, const std::string&, const JsonPtr&,
                        const JsonPtr&) override {
        // Noted before react runs, so the entry holds the location as it was announced, not as
        // this handler changed it.
        heard.push_back(fmt::format("{}:{}>{}", priority, previous, current));
        if (react) react(current);
    }
    int locationChangePriority() const override { return priority; }

    int priority;
    std::vector<std::string>& heard;
    std::function<void(std::string&)> react;
};

class FlowChartTest : public EngineTest, public IFlowManager {
protected:
    // The members follow a comma inside the object, so they must not be empty, and they must
    // define "A", where the chart starts. A chart from an earlier call is destroyed first.
    FlowChart& Start(const std::string& members) {
        chart.emplace("Test", LoadJson(R"({"StartLocation": "A", )" + members + "}"), this);
        chart->SetStartLocation();
        return *chart;
    }

    JsonPtr FindFlowData(const std::string& flowId) override {
        return flowId != "shop" ? nullptr : LoadJson(R"({"StartLocation": "Door",
            "Global": {"links": [{"link": "Home", "location": "Door"}]},
            "Door": {"links": [{"link": "In", "location": "Till"}]},
            "Till": {"links": [{"link": "Pay", "location": "^Done"}, {"link": "Leave", "location": "^"}]}})");
    }

    /// Takes the history apart, oldest first.
    std::string TakeHistory() {
        // PopLocation gives the newest location first, so each one is put in front of the text so
        // far: popping C, B, A gives "A B C".
        std::string text;
        while (!chart->PeekLocation().empty()) text = chart->PopLocation() + (text.empty() ? "" : " ") + text;
        return text;
    }

    std::optional<FlowChart> chart;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(FlowChartTest, LinksBlocksAndSubFlowsLeaveTheRightHistory) {
    const std::string document = R"(
        "Global": {"links": [{"link": "Both", "location": "C"}, {"link": "Far", "location": "C"}]},
        "A": {"links": [{"link": "Both", "location": "B"}, {"link": "*", "location": "C"}, {"link": "*", "location": "B"},
                        {"link": "Mark", "location": "B", "flow": {"bookmark": true}}, {"link": "Stay", "location": "!"},
                        {"link": "Shop", "location": "H"}, {"link": "Thru", "location": "P"},
                        {"link": "Again", "location": "F"}, {"link": "Fresh", "location": "R"}]},
        "B": {"links": [{"link": "On", "location": "C"}, {"link": "<<", "location": "C"}]},
        "C": {"links": [{"link": "Top", "location": "..A"}, {"link": "Recall", "location": "*"}]},
        "F": {"flow": {"followLink": {"link": "*", "forgetThisLocation": true}}, "links": [{"link": "Again", "location": "C"}]},
        "P": {"flow": {"passThru": "B", "subflow": "shop"}},
        "R": {"flow": {"clearHistory": ["B", 5, "C"]}},
        "H": {"flow": {"subflow": "shop"}, "links": [{"link": "Done", "location": "B"}, {"link": "Leave", "location": "C"}]})";
    // A location's own link beats a global one: "Both" leads from A to B, "Far" to C. Of two "*"
    // links the later one counts. B has a "<<" link and goes on to C, while C has none, so "<<"
    // there steps back. "..A" cuts the history back to A, but "*" adds the bookmarked A at its
    // end. Within the shop, "^Done" leaves through H's link "Done" and "^" through the link of the
    // same name, and H then stands in the history without its inner location.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Both"}, "A B"},
        {{"Far"}, "A C"},
        {{"Anything"}, "A B"},
        {{"Stay"}, "A"},
        {{"Both", "<<"}, "A B C"},
        {{"Both", "On", "<<"}, "A B"},
        {{"Both", "On", "Top"}, "A"},
        {{"Mark", "On", "Recall"}, "A B C A"},
        {{"Again"}, "A C"},
        {{"Thru"}, "A B"},
        {{"Fresh"}, "B C R"},
        {{"Shop", "In", "Home"}, "A H.Door H.Till H.Door"},
        {{"Shop", "Far"}, "A H.Door C"},
        {{"Shop", "In", "Pay"}, "A H B"},
        {{"Shop", "In", "Leave"}, "A H C"},
        {{"Shop", "<<", "Fresh"}, "B C R"},
    };
    for (const auto& [links, history] : cases) {
        Start(document);
        for (const std::string& link : links) chart->FollowLink(link);
        EXPECT_EQ(TakeHistory(), history) << testing::PrintToString(links);
    }
}

TEST_F(FlowChartTest, FailedMovesSayWhyAndCyclesStop) {
    // No case fits the value "x", so the default goes to case a and that to case b, which does not
    // exist and falls to the default again: a circle that must be noticed.
    Start(R"("A": {"links": [{"link": "Recall", "location": "*"}, {"link": "Loop", "location": "L"},
        {"link": "Cases", "switchLink": {"switchVar": "PLATFORM", "locationCase_a": {"gotoCase": "b"},
                                         "locationDefault": {"gotoCase": "a"}}}]},
        "L": {"flow": {"passThru": "L"}})");
    chart->SetFlowVariable("PLATFORM", MakeJson("x"));
    // Each move must return false for the next to be tried, so all four run just when all fail.
    EXPECT_FALSE(chart->FollowLink("Nope") || chart->GoBack() || chart->FollowLink("Recall") ||
                 chart->FollowLink("Cases"));
    EXPECT_EQ(TakeWarnings("From location 'A', cannot follow unknown link: Nope"), 1);
    EXPECT_EQ(TakeErrors("No previous location") + TakeErrors("no pushed location") + TakeErrors("lead back"), 3);
    chart->FollowLink("Loop");
    EXPECT_EQ(TakeErrors("stopping at L"), 1);
}

TEST_F(FlowChartTest, HandlersMayRedirectOrFollowALinkWhileBeingTold) {
    Start(R"("A": {"links": [{"link": "Go", "location": "B"}]}, "B": {"links": [{"link": "On", "location": "C"}]},
             "C": {"x": 1}, "D": {"x": 1})");
    Handler high(500, heard), middle(1, heard), low(-1, heard), rival(1, heard);
    // Added out of order, with middle twice and rival at the same priority: one error results, and
    // one handler of priority 1 is told later.
    for (Handler* handler : {&low, &high, &middle, &middle, &rival}) chart->AddLocationChangeHandler(handler);
    EXPECT_EQ(TakeErrors("priority 1 as one already exists"), 1);

    high.react = [&](std::string& current) { current == "B" && chart->FollowLink("On"); };
    middle.react = [](std::string& current) { current = current == "C" ? "D" : "Nowhere"; };
    EXPECT_TRUE(chart->FollowLink("Go"));
    // High follows "On" while it is told of B, so the others never hear of B and a new round
    // starts with C. Middle turns C into D, which starts another round; its "Nowhere" is then
    // refused and low hears D. A stays the previous location throughout, so B and C do not enter
    // the history.
    EXPECT_THAT(heard, ElementsAre("500:A>B", "500:A>C", "1:A>C", "500:A>D", "1:A>D", "-1:A>D"));
    EXPECT_EQ(TakeErrors("unknown location [Nowhere], reverting to [D]"), 1);
    EXPECT_EQ(TakeHistory(), "A D");

    // C becomes D and D becomes C, so the rounds would never end by themselves.
    middle.react = [](std::string& current) { current = current == "C" ? "D" : "C"; };
    chart->RehandleCurrentLocation();
    EXPECT_EQ(TakeErrors("keep redirecting"), 1);
}

TEST_F(FlowChartTest, ExpressionsAreStrictAboutKinds) {
    Start(R"("A": {"flow": {"setFlowVariable": [{"key": "n", "value": 3}, {"value": 1}],
                            "setFlowCondition": {"key": "on", "value": true}}})");
    // The type and the function name may be written in either case. An integer comparison refuses
    // 2.0 and gives null. AND stops at the first false, so the unknown function after it does no
    // harm, and a condition that was never set counts as false.
    const std::pair<std::string, std::string> cases[] = {
        {R"("gei", "args": [{"type": "variable", "name": "n"}, 2])", "True"},
        {R"("GEI", "args": [3, 2.0])", "null"},
        {R"("LTF", "args": [1.5, 2.5])", "True"},
        {R"("LEI", "args": [2, 2])", "True"},
        {R"("GEF", "args": [0.5, 0.5])", "True"},
        {R"("GTI", "args": [2, 2])", "False"},
        {R"("NEF", "args": [0.1, 0.10000000001])", "False"},  // both narrowed to the same float
        {R"("EQS", "args": ["a", "A"])", "False"},
        {R"("AND", "args": [false, {"type": "FUNCTION", "name": "unknown"}])", "False"},
        {R"("AND", "args": [true, "text"])", "null"},
        {R"("OR", "args": [{"type": "CONDITION", "name": "unset"}, {"type": "CONDITION", "name": "on"}])", "True"},
        {R"("NOT", "args": [])", "null"},
    };
    for (const auto& [call, expected] : cases) {
        const JsonPtr result = chart->EvaluateFlowExpression(LoadJson(R"({"type": "FUNCTION", "name": )" + call + "}"));
        EXPECT_EQ(result ? result->ToString() : "null", expected) << call;
    }
}

TEST_F(FlowChartTest, VariablesChooseBranchesAndFillLocationData) {
    // "unset" is false, so the switch decides: "Mid" goes to case 3, which names B.
    Start(R"("A": {"screen": ["[ STATE ]"], "links": [{"link": "Go", "conditionalLink": {"condition": "unset",
        "locationTrue": "A", "locationFalse": {"switchLink": {"switchVar": "STATE",
            "locationCase_Mid": {"gotoCase": 3}, "locationCase_3": "B", "locationDefault": "A"}}}}]},
        "B": {"flow": {"followLink": "<<", "frameDelay": 0.5}, "links": [{"link": "<<", "location": ".."}]})");
    const auto screen = [&] { return chart->_pCurrentLocationData()->Get("screen")->At(0)->AsString(); };
    EXPECT_EQ(screen(), "missing variable 'STATE'");
    chart->SetFlowVariable("STATE", MakeJson("Mid"));
    // The placeholder is filled in when the data is read, so the same location shows the new value
    // without being entered again.
    EXPECT_EQ(screen(), "Mid");

    chart->_pCoroutineHandler(Add<Component>());
    EXPECT_TRUE(chart->FollowLink("Go"));
    // The delay is in seconds: after 0.4 the chart is still at B, and after 0.6 "<<" has led back
    // to A.
    StepSeconds(0.4f);
    EXPECT_EQ(chart->_pCurrentLocation(), "B");
    StepSeconds(0.2f);
    EXPECT_EQ(TakeHistory(), "A");
}
