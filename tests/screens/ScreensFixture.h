/// The whole game as it ships, with short ways to its screens.
#pragma once

#include "actors/bike/ActorLogicBike.h"
#include "engine/gui/Text.h"
#include "engine/gui/Widgets.h"
#include "engine/platform/Input.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreFile.h"
#include "flow/FlowFacade.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"
#include "support/GameTest.h"
#include "ui/screens/ScreenFacade.h"

// The ways in build on one another: StartRide goes through OpenGarage, which goes through Launch,
// which ends in LeaveTheSplash. An ASSERT inside one of them returns from that helper alone, so a
// failed launch is recorded while the caller runs on.
class ScreensFixture : public GameTest {
protected:
    using Profile = std::vector<std::pair<std::string, int>>;

    static engine::Ref<GameController> Game() { return GameController::_pInstance(); }
    static int Wallet() { return StudsManager::_pInstance()->_pStuds(); }
    static std::string Location() { return Facades<FlowFacade>::Instance()->CurrentLocation(); }
    template <class T>
    static engine::Ref<T> ScreenOf() {
        return Facades<ScreenFacade>::Instance()->FindScreenOfType<T>();
    }
    /// "Name" or "Name/Child" on the screen that was shown last, visible or not.
    static engine::Ref<engine::SceneObject> Widget(std::string_view path) {
        // Without a slash, find gives npos and substr(0, npos) is the whole path. "Purchase/Price"
        // looks for "Purchase" among the screen's descendants, then for "Price" from there.
        const size_t slash = path.find('/');
        const auto screen = Facades<ScreenFacade>::Instance()->GetCurrentlyActiveScreens().back();
        const auto object = screen->Owner()->FindDescendant(path.substr(0, slash));
        return slash == path.npos ? object : object->FindChild(path.substr(slash + 1));
    }
    static bool IsVisible(std::string_view path) { return Widget(path)->IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Widget(path)->GetComponent<engine::Text>()->GetText(); }

    bool Reaches(const std::string& location, float maxSeconds = 20) {
        // The facade is tested first because Location() dereferences it, so a wait may begin
        // before it exists.
        return StepUntil([&] { return Facades<FlowFacade>::Instance() && Location() == location; }, maxSeconds);
    }
    void Press(engine::Key key) {
        engine::Input::InjectKeyPress(key);
        Step(3);
    }
    void Tap(std::string_view path) {
        Step();
        // value() throws when the widget has no tap point, so a control that cannot be tapped
        // fails the test here.
        engine::Input::InjectTap(engine::Widgets::TapPoint(Widget(path)).value());
        Step(3);
    }

    /// Starts again with just these values stored, and leaves the splash screen.
    void Launch(const Profile& profile) {
        engine::KeyValueStore::DeleteAll();
        for (const auto& [key, value] : profile) engine::KeyValueStore::SetInt(key, value);
        // The restart comes after the writes, so the game starts up on these values and none from
        // before.
        Restart();
        LeaveTheSplash();
    }
    void LeaveTheSplash() {
        ASSERT_TRUE(Reaches("Splash"));
        StepSeconds(0.5f);
        Press(engine::Key::Return);
    }
    void OpenGarage(int studs = 0) {
        Launch({{"UserAge", 21}, {"NEWV", 1}, {"FTUE", 8}, {"STUDS", studs}});
        ASSERT_TRUE(Reaches("StartScreen"));
        Step(2);
    }
    void StartRide(int studs = 0) {
        OpenGarage(studs);
        Tap("Ride");
        ASSERT_TRUE(Reaches("Game"));
        StepSeconds(0.5f);
    }
    /// Starts the game again on the files as a kill would leave them once the saves asked for have been written,
    /// changed by `tamper`, and goes to the garage.
    void KillAndStartAgain(const std::function<void(engine::StoreFile&)>& tamper) {
        // The copies are taken while the engine still runs, so whatever stopping it writes is not
        // among them. Flush first sees to the saves already asked for.
        engine::KeyValueStore::Flush();
        const std::filesystem::path kept = DataFolder() / "killed";
        std::filesystem::create_directory(kept);
        // SQLite keeps committed changes in the -wal file until they are folded into the database,
        // so the two travel together. The -shm file can be rebuilt from the log and is just
        // removed below.
        for (const char* file : {"store.db", "store.db-wal"}) {
            std::filesystem::copy(DataFolder() / file, kept / file, std::filesystem::copy_options::overwrite_existing);
        }
        StopEngine();
        for (const char* file : {"store.db", "store.db-wal", "store.db-shm"})
            std::filesystem::remove(DataFolder() / file);
        for (const char* file : {"store.db", "store.db-wal"}) std::filesystem::copy(kept / file, DataFolder() / file);
        {
            // The inner scope closes the store before the engine opens the same file.
            engine::StoreFile store(DataFolder() / "store.db");
            tamper(store);
        }
        StartEngine();
        LeaveTheSplash();
        ASSERT_TRUE(Reaches("StartScreen"));
    }
};
