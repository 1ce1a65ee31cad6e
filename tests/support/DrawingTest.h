/// The fixture for tests that look at pixels: an engine with an offscreen display.
#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

MATCHER_P(IsColor, expected, "is close to " + engine::ToHex(expected)) {
    const engine::Color d = arg - expected;
    *result_listener << "which is " << engine::ToHex(arg);
    return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) < 0.04f;
}

class DrawingTest : public EngineTest {
protected:
    void Configure(engine::Options& options) override {
        options.display = engine::DisplayKind::Offscreen;
        options.width = 200;
        options.height = 100;
    }

    /// Draws the scene as it stands. Pixels count from the bottom left.
    static engine::Color PixelAt(int x, int y) { return engine::Graphics::Capture()->GetPixel(x, y); }
};
