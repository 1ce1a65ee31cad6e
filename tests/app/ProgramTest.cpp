/*
 * Starts the built programs in a shell and judges them by exit code and printed output, with
 * standard error merged in. Run does the work for all the tests: it learns the process id, can
 * wait for a line of output, lets the test act on the running program, and then reads to the end.
 * The tests that start the game with a display end it by a signal, which must lead to exit code 0.
 */
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/storage/Folders.h"
#include "support/EngineTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Runs the built programs as a person would.
class ProgramTest : public EngineTest {
protected:
    struct Result {
        int exitCode = -1;  // stays so when a signal killed it
        std::string output;
    };

    /// `meanwhile` is given the process's id, once it has written a line that holds `awaited` when that is given.
    static Result Run(const std::string& environment, const std::string& command,
                      const std::function<void(pid_t)>& meanwhile = {}, std::string_view awaited = {}) {
        // The shell prints its own id and is then replaced through exec, so that id becomes the
        // program's. Without exec, a signal could reach the shell instead of the program.
        const std::string line = fmt::format("echo $$; exec env ALSOFT_DRIVERS=null {} '{}'/{} 2>&1", environment,
                                             engine::Folders::Executable().string(), command);
        FILE* stream = popen(line.c_str(), "r");
        char text[4096] = {};
        // The first line is the id and stays out of the output. With nothing to read the id is 0,
        // and `meanwhile` is not called.
        const pid_t process = std::fgets(text, sizeof(text), stream) ? std::stoi(text) : 0;
        Result result;
        while (!awaited.empty() && std::fgets(text, sizeof(text), stream)) {
            result.output += text;
            if (std::string_view(text).find(awaited) != std::string_view::npos) break;
        }
        // Must come before the rest is read, since that lasts until the program closes its output,
        // and a game waiting for a signal would not get it. The id still belongs to the process,
        // as it is reaped in pclose.
        if (process && meanwhile) meanwhile(process);
        while (std::fgets(text, sizeof(text), stream)) result.output += text;
        if (const int status = pclose(stream); WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        return result;
    }

    std::filesystem::path Profile() const { return DataFolder() / "profile"; }
    std::string Game() const { return fmt::format("roadblade --profile '{}'", Profile().string()); }
};

TEST_F(ProgramTest, HelpNeedsNoDisplayButTheGameSaysThatItDoes) {
    const Result help = Run("SDL_VIDEODRIVER=none", "roadblade --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--profile"));

    const Result game = Run("SDL_VIDEODRIVER=none", Game());
    EXPECT_EQ(game.exitCode, 1);
    // MatchesRegex compares the whole output, so the complaint must be one single line.
    EXPECT_THAT(game.output, testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

TEST_F(ProgramTest, SignalsTakeTheQuitPath) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // The folder's appearance tells that the game is under way, so one left by the previous
        // signal would end the wait at once.
        remove_all(Profile());
        const Result game = Run("SDL_VIDEODRIVER=offscreen", Game(), [&](pid_t process) {
            // Waits at most 3000 times 10 ms, or 30 seconds, and then sends the signal regardless.
            for (int tries = 0; tries < 3000 && !exists(Profile()); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            kill(process, number);
        });
        EXPECT_EQ(game.exitCode, 0) << game.output;
    }
}

TEST_F(ProgramTest, ADesktopInALanguageThatIsNotOfferedStartsWithoutAnError) {
    for (const auto& [locale, language] : {std::pair{"de_DE.UTF-8", "German"}, {"tr_TR.UTF-8", "Turkish"}}) {
        remove_all(Profile());
        const Result game = Run(
            fmt::format("SDL_VIDEODRIVER=offscreen LANG={}", locale), Game(),
            [](pid_t process) { kill(process, SIGTERM); }, fmt::format("No valid language for: {}", language));
        EXPECT_EQ(game.exitCode, 0) << game.output;
        EXPECT_THAT(game.output, Not(HasSubstr("Error"))) << locale;
    }
}

TEST_F(ProgramTest, PlaytestSumsUpAndFailsOnALoggedError) {
    const Result fine = Run("", "playtest monkey --seconds 2");
    EXPECT_EQ(fine.exitCode, 0);
    EXPECT_THAT(fine.output, HasSubstr(R"({"ok":true,"game_seconds":2.)"));

    // A folder of that name cannot be written as a file, which provokes the logged error. The call
    // also creates the profile folder that --shots points to.
    create_directories(Profile() / "001-end.png");  // in the way of the picture
    const Result failed =
        Run("", fmt::format("playtest monkey --seconds 0 --render 64x64 --shots '{}'", Profile().string()));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.output, HasSubstr(R"({"ok":false)"));
}

TEST_F(ProgramTest, TheBotRidesTheSameWayWithAndWithoutADisplay) {
    const auto ride = [](const std::string& options) {
        const Result result = Run("", "playtest ride --seconds 16 " + options);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        const size_t from = result.output.find(R"("rides")");
        // Keeps the text from "rides" up to "frames_timed", so what follows, which may differ
        // between runs, stays out of the comparison.
        return result.output.substr(from, result.output.find(R"("frames_timed")") - from);
    };
    const std::string headless = ride("");
    EXPECT_THAT(headless, testing::MatchesRegex(R"("rides":1,"distance":[0-9]{3}\..*"errors":0,"warnings":0,)"));
    EXPECT_EQ(ride("--render 128x72"), headless);
}

}  // namespace
