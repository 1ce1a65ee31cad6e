/// The fixture for the core library: its classes, and resources written in the test itself.
#pragma once

#include "core/RegisterCore.h"
#include "engine/assets/Resources.h"
#include "engine/reflection/Registry.h"
#include "support/EngineTest.h"

/// `Classes` are the test's own. The game's data is out of reach, so that it cannot change a result.
template <class... Classes>
class CoreTest : public EngineTest {
protected:
    void Configure(engine::Options& options) override { options.resourceFolders.clear(); }
    void Register(engine::Registry& registry) override {
        RegisterCore(registry);
        if constexpr (sizeof...(Classes) > 0) registry.Add<Classes...>();
        AddJson("BlueprintManager", R"({"class": "BlueprintManager"})");
    }

    static void AddJson(const std::string& name, std::string text) {
        engine::Resources::AddText(name + ".json", std::move(text));
    }
};
