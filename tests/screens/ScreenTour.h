/// A walk through every screen as a player meets them, at one display size, stopping for a look at each.
#pragma once

#include <string>

#include "screens/ScreensFixture.h"

struct Size {
    int width, height;
};
void PrintTo(const Size& size, std::ostream* out);

/// Landscape, portrait, a small wide screen and two squarer monitors.
inline const auto TourSizes =
    testing::Values(Size{1280, 720}, Size{720, 1280}, Size{800, 480}, Size{1024, 768}, Size{1280, 1024});
std::string TourSizeName(const testing::TestParamInfo<Size>& info);

class ScreenTour : public ScreensFixture, public testing::WithParamInterface<Size> {
protected:
    /// Called once the screens have settled at each stop, with the stop's name.
    virtual void Look(const std::string& stop) = 0;

    void Tour();

private:
    /// A restart opens the display at its first size again.
    void Resize();
    void Stop(const std::string& stop, float seconds = 1);
    void Visit(const std::string& button, const std::string& stop);
    /// A control that cannot be pressed ends the test with its name.
    void Push(const std::string& button);
};
