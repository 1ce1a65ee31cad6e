/// The fixture for progress: the shipped managers and catalogues, in an otherwise empty scene.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "ride/studs/StudsManager.h"
#include "support/GameTest.h"

class ProgressionTest : public GameClassesTest {
protected:
    // The managers need the world that the base fixture sets up, so its SetUp comes first.
    void SetUp() override {
        GameClassesTest::SetUp();
        WakeManagers();
    }

    static engine::Ref<engine::SceneObject> Make(std::string_view name, engine::Ref<engine::SceneObject> parent = {}) {
        return engine::Instantiate(engine::Resources::Load<engine::SceneObject>(name), parent);
    }

    void WakeManagers() { _managers = Make("boot/Progression"); }

    // Restarting does not bring the managers back, so they are woken again and read their progress
    // from the store.
    void RestartGame() {
        Restart();
        WakeManagers();
    }

    void RestartWith(std::string_view key, std::string_view record) {
        // Written before the restart, because the managers read their records as they wake.
        engine::KeyValueStore::SetString(key, record);
        RestartGame();
    }

    static std::string Stored(std::string_view key) { return engine::KeyValueStore::GetString(key); }
    static StudsManager& Wallet() { return *StudsManager::_pInstance(); }

    // The root of the managers woken last.
    engine::Ref<engine::SceneObject> _managers;
};
