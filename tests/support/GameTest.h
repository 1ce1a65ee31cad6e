/// Fixtures that run the registered game. Header-only, so that the engine's tests need not link it.
#pragma once

#include "app/GameOptions.h"
#include "app/RegisterGame.h"
#include "support/EngineTest.h"

/// Every class and load hook of the game, in an empty scene.
class GameClassesTest : public EngineTest {
protected:
    void Register(engine::Registry& registry) override { RegisterGame(registry); }
};

/// The whole game as it ships, started from its first scene on an empty profile.
class GameTest : public GameClassesTest {
protected:
    void Configure(engine::Options& options) override { options.resourceFolders = GameOptions().resourceFolders; }
    std::string FirstScene() override { return FirstSceneName; }
};
