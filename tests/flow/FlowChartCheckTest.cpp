/*
 * Checks the errors that a flow chart causes while it loads, with the file and line that they
 * name. Load stores the chart texts as resources, spawns a FlowFacade that names them, waits for
 * the chart and hands back the errors logged. The numbered file names are part of the expected
 * messages, so the order in which the texts are stored matters.
 */
#include "engine/assets/Resources.h"
#include "flow/FlowFacade.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Flow charts loaded as the game loads them: from a file that the flow facade names.
class FlowChartCheckTest : public GameClassesTest {
protected:
    /// The errors that loading the chart, and a sub-flow when one is given, caused.
    std::vector<std::string> Load(const std::string& chart, const std::string& subFlow = "") {
        // The chart is stored before the sub-flow, so in a test's first Load they are Chart1 and
        // Chart2. Without a sub-flow no second number is used up.
        const std::string name = Text(chart), subFlowName = subFlow.empty() ? "" : Text(subFlow);
        const auto flow = Spawn(
            fmt::format(R"({{"components": {{"FlowFacade": {{"_flowSourceData": "{}",
            "_subFlowSources": [{}]}}}}}})",
                        name, subFlow.empty() ? "" : R"({"_flowId": "shop", "_flowSrc": ")" + subFlowName + "\"}"));
        // The chart is not there at once after the spawn, so the log is read after the steps that
        // load it.
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(flow->GetComponent<FlowFacade>()->Chart()); }));
        std::vector<std::string> errors;
        for (const LogEntry& entry : Logged()) {
            if (entry.type == LogType::Error) errors.push_back(entry.message);
        }
        // Clears the errors just copied, so that the next Load in the same test reports its own
        // and the test does not end with errors left over.
        TakeErrors();
        Destroy(flow);
        return errors;
    }

private:
    std::string Text(const std::string& text) {
        const std::string name = fmt::format("flow/Chart{}", ++_files);
        Resources::AddText(name + ".json", text);
        return name;
    }

    // Starts at 0 for each test, as GoogleTest makes a new fixture object for each, so expected
    // file names count from 1.
    int _files = 0;
};

}  // namespace

TEST_F(FlowChartCheckTest, AStartThatIsNoLocationIsToldWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("StartLocation": 12345,)", R"(:2: "StartLocation" must be the name of a location)"},
        {R"("StartLocation": null,)", R"(:2: "StartLocation" must be the name of a location)"},
        {R"("StartLocation": "NoSuchPlace",)", R"(:2: "StartLocation" names no location of the chart: "NoSuchPlace")"},
        {R"("StartLocation": "",)", R"(:2: "StartLocation" names no location of the chart: "")"},
        {"", R"(:1: "StartLocation" is missing)"},
    };
    // Keeps pace with the fixture's counter, which is private: each Load here has no sub-flow and
    // so uses one number.
    int files = 0;
    for (const auto& [start, error] : cases) {
        const std::string file = fmt::format("flow/Chart{}.json", ++files);
        EXPECT_THAT(Load(std::string("{\n") + start + R"( "Menu": {"links": [{"link": "Play", "location": "Menu"}]}})"),
                    ElementsAre(file + error))
            << start;
    }
    EXPECT_THAT(Load(R"({"StartLocation": "Menu", "Menu": {}})"), IsEmpty());
}

TEST_F(FlowChartCheckTest, TargetsLoadingLocationsAndScreensThatDoNotExistAreToldWithTheirPlaces) {
    // Good and bad targets are mixed. "[NEXT]", "!", "..", "*" and "..Menu" must pass, as must
    // "Mall.Till", which lies in the sub-flow, and "Item", which is found beside "Shop.Item". The
    // entry that is no object and the link with an empty name cause no error. In the sub-flow, "^"
    // passes, and so does the loading location "Menu", which just the outer chart has.
    const auto errors =
        Load(R"({"StartLocation": "Menu",
        "Global": {"links": [{"link": "Go", "location": "Nowhere"}, {"link": "Home", "location": "Menu"}]},
        "Menu": {"screen": "Screen_Start", "links": [
            {"link": "Play", "location": "Game", "scene": {"name": "Ride", "loadingLocation": "Lobby"}},
            {"link": "Back", "location": "..Gone"},
            {"link": "Odd", "conditionalLink": {"condition": "c", "locationTrue": "Game", "locationFalse": {"location": "Lost"}}},
            {"link": "Pick", "switchLink": {"switchVar": "v", "locationCase_1": "Game", "locationDefault": "Void"}},
            {"link": "Later", "location": "[NEXT]"}, "no link", {"link": "", "location": "Unnamed"},
            {"link": "Stay", "location": "!"}, {"link": "Up", "location": ".."}, {"link": "Mark", "location": "*"},
            {"link": "Again", "location": "..Menu", "screen": "Screen_Pause"}]},
        "Game": {"screen": ["Screen_HUD", "Screen_Hud?tab=1", "Screen_Pause?a?b"], "flow": {"passThru": "Elsewhere"}},
        "Mall": {"flow": {"subflow": "shop"}, "links": [{"link": "In", "location": "Mall.Till"}]},
        "Shop.Item": {"links": [{"link": "Out", "location": "Counter"}, {"link": "Again", "location": "Item"}]}})",
             R"({"Till": {"links": [{"link": "Done", "location": "^"}, {"link": "Pay", "location": "Cash"},
            {"link": "Ride", "location": "Till", "scene": {"name": "Ride", "loadingLocation": "Menu"}}]}})");
    const auto at = [](int line, const std::string& problem) {
        return fmt::format("flow/Chart1.json:{}: {}", line, problem);
    };
    // The order counts: errors follow the lines of the chart, with a location's screens before its
    // pass-through, and the sub-flow's come last. "Screen_HUD" passes while "Screen_Hud?tab=1"
    // does not, so the case of a screen name matters.
    EXPECT_THAT(
        errors,
        ElementsAre(
            at(2, R"(link "Go" of the global links leads to "Nowhere", which is no location of the chart)"),
            at(4, R"(link "Play" of location "Menu" loads through "Lobby", which is no location of the chart)"),
            at(5, R"(link "Back" of location "Menu" leads to "..Gone", which is no location of the chart)"),
            at(6, R"(link "Odd" of location "Menu" leads to "Lost", which is no location of the chart)"),
            at(7, R"(link "Pick" of location "Menu" leads to "Void", which is no location of the chart)"),
            at(11, R"(location "Game" shows "Screen_Hud?tab=1", which is no screen)"),
            at(11, R"(location "Game" shows "Screen_Pause?a?b", which is no screen)"),
            at(11, R"(location "Game" leads to "Elsewhere", which is no location of the chart)"),
            at(13, R"(link "Out" of location "Shop.Item" leads to "Counter", which is no location of the chart)"),
            R"(flow/Chart2.json:1: link "Pay" of location "Till" leads to "Cash", which is no location of the chart)"));
}
