/*
 * Walks the flow chart once the splash screen is up and checks that each location names a screen
 * that can be found and that its links lead to locations in the chart.
 */
#include "screens/ScreensFixture.h"

using FlowTest = ScreensFixture;

TEST_F(FlowTest, EveryLocationHasItsScreenAndEveryLinkItsLocation) {
    ASSERT_TRUE(Reaches("Splash"));
    const JsonPtr chart = Facades<FlowFacade>::Instance()->Chart()->_pJson();
    for (const auto& [name, location] : chart->Members()) {
        if (!location->IsObject() || name == "Global") continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(Facades<ScreenFacade>::Instance()->FindScreen(location->Get("screen")->AsString()));
        for (const JsonPtr& link : location->Get("links")->Elements()) {
            const std::string target = link->Get("location")->AsString();
            // ".." and "!" are accepted although they name no location.
            EXPECT_TRUE(target == ".." || target == "!" || chart->ContainsKey(target)) << target;
        }
    }
}
