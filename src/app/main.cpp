#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/GameOptions.h"
#include "app/RegisterGame.h"
#include "app/StartUpCheck.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/storage/Folders.h"
#include "engine/storage/ProfileLock.h"

using namespace engine;

namespace {

/// The folder for saved games cannot be made.
struct NoProfileFolder : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options RealDevices(const std::string& profile, bool fullscreen) {
    Options options = GameOptions();
    options.display = DisplayKind::Window;
    options.title = "Roadblade";
    options.fullscreen = fullscreen;
    options.audio = AudioKind::Speakers;
    options.simulatedClock = false;
    options.internet = true;
    options.seed = std::random_device()();
    options.dataFolder = profile.empty() ? Folders::UserData("roadblade") : std::filesystem::absolute(profile);
    std::error_code failure;
    std::filesystem::create_directories(options.dataFolder, failure);
    if (failure) {
        throw NoProfileFolder(fmt::format("its folder for saved games, {}, cannot be made ({}).",
                                          options.dataFolder.string(), failure.message()));
    }
    return options;
}

/// Ends the log of this run in that profile's folder with the text. A run that ends before its log was opened leaves
/// a log of that line alone, in place of the last run's.
void WriteToLog(const std::filesystem::path& folder, const std::string& text,
                std::filesystem::file_time_type runBegan) {
    const std::filesystem::path file = folder / "MotivaLog.txt";
    std::error_code failure;
    const bool isThisRuns = std::filesystem::last_write_time(file, failure) >= runBegan;
    std::ofstream log(file, std::ios::binary | (isThisRuns ? std::ios::app : std::ios::trunc));
    log << text << "\r\n\r\n";  // as the log file writes its entries
}

/// Before any window: the desktop's own box is the only way to tell a player who started the game from a menu.
int Refuse(const std::string& title, const std::string& reason) {
    const std::string text = fmt::format("Roadblade cannot run: {}", reason);
    fmt::print(stderr, "{}\n", text);
    Display::ShowProblem(title, text);
    return 1;
}

void Play(Options options) {
    // Data that this program has passed before, in this profile, is not checked again.
    if (const auto refusal = StartUpCheck::RefusalOfNewData(options.resourceFolders, options.dataFolder)) {
        throw std::runtime_error(*refusal);
    }
    if (Application::IsQuitRequested()) return;  // while it checked
    Engine game(std::move(options), RegisterGame);
    if (!Display::CanDraw()) throw std::runtime_error(Display::Failure());
    if (Application::IsQuitRequested()) return;  // while start-up waited for the store
    if (!game.Start(FirstSceneName)) throw std::runtime_error("its first scene could not be loaded");

    auto lastFrame = std::chrono::steady_clock::now();
    while (!Application::IsQuitRequested()) {
        const auto now = std::chrono::steady_clock::now();
        game.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        Display::WaitForNextFrame();
    }
}

int Run(const std::string& profile, bool fullscreen) {
    const auto began = std::filesystem::file_time_type::clock::now();
    std::filesystem::path folder;
    try {
        Options options = RealDevices(profile, fullscreen);
        folder = options.dataFolder;
        Play(std::move(options));
        return 0;
    } catch (const ProfileInUse& error) {
        // The log is the other copy's.
        return Refuse("Roadblade is already running", error.what());
    } catch (const NoProfileFolder& error) {
        return Refuse("Roadblade cannot keep its saved game", error.what());
    } catch (const std::exception& error) {
        if (!folder.empty()) WriteToLog(folder, fmt::format("Roadblade cannot run: {}", error.what()), began);
        return Refuse("Roadblade cannot run", error.what());
    }
}

/// What main returns, once the engine has gone and with it every file the game writes. A sound device still closing
/// would have its library torn down under it by the ordinary exit, so the process then ends without that teardown.
int Leave(int status) {
    if (!Audio::IsDeviceStillClosing()) return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Roadblade: a motorbike action game on an endless city road.", "roadblade");
    std::string profile;
    commandLine.add_option("--profile", profile, "Keep the saved game in this folder instead of the user's own")
        ->type_name("DIR");
    bool fullscreen = false;
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the display; F11 or Alt+Enter switches at any time");
    CLI11_PARSE(commandLine, argc, argv);

    Application::QuitOnSignals();
    return Leave(Run(profile, fullscreen));
}
