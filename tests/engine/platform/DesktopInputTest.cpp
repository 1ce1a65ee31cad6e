/*
 * Pushes SDL events at a game that runs in a real window and checks which of the engine's keys
 * they hold down. One virtual X server is started for the whole suite, and DISPLAY points to it
 * before the engine is set up, so that SDL connects there. Each test is skipped when the server
 * has no name. Events go in through Push, take effect at the next Step and are read back through
 * HeldKeys.
 */
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A virtual display of its own, which ends with the test program however that ends.
class VirtualDisplay {
public:
    // Starts the server as a child process and waits until it has written its display number to a
    // pipe. A failure at any stage leaves the name empty.
    VirtualDisplay() {
        int numbers[2];
        if (pipe(numbers) != 0) return;
        _server = fork();
        if (_server == 0) {
            // The kernel sends this signal when the parent dies, and the setting outlasts exec, so
            // the server ends even if the destructor never runs.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(numbers[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            // With -displayfd the server picks a free display and writes the number to this
            // descriptor, which stays open across exec because pipe sets no close-on-exec flag.
            const std::string fd = std::to_string(numbers[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   nullptr);
            // Reached only when exec fails, as when Xvfb is not installed. _exit leaves out the
            // exit handlers and buffered output that fork copied from the parent.
            _exit(127);
        }
        // The parent's own write end must be closed before reading, or a child that fails would
        // never cause an end of file and the loop would wait forever.
        close(numbers[1]);
        // The number and its line's end come in two writes, and the server stops should the second find no reader.
        std::string number;
        // Reads up to the line's end, so "99" and a newline give the name ":99". An end of file
        // stops it too, and after a failed fork it does not read at all.
        for (char letter = 0; _server > 0 && read(numbers[0], &letter, 1) == 1 && letter != '\n';) number += letter;
        close(numbers[0]);
        if (!number.empty()) _name = ":" + number;
    }
    // A copy would stop and wait for the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        // After a failed pipe or fork the id is -1, and kill would take that as every process it
        // may signal.
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        // Collects the ended child, which would otherwise stay as a zombie until the test program
        // ends.
        waitpid(_server, nullptr, 0);
    }

    /// Empty when Xvfb could not be started.
    const std::string& Name() const { return _name; }

private:
    pid_t _server = -1;
    std::string _name;
};

/// The game in a window on a desktop, where SDL's events are what a player does.
class DesktopInputTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        // Copied, because setenv may overwrite what getenv points to. The optional tells a
        // variable that was not set from one that was set to nothing.
        if (const char* display = std::getenv("DISPLAY")) _outerDisplay = display;
        _display = std::make_unique<VirtualDisplay>();
    }
    // The tests after these in the same program see the display they were given, not one that has ended.
    static void TearDownTestSuite() {
        _display.reset();
        if (_outerDisplay) {
            setenv("DISPLAY", _outerDisplay->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }

    void SetUp() override {
        // The skip returns from here, so without a server the engine is not set up and the test's
        // body does not run.
        if (_display->Name().empty()) GTEST_SKIP() << "Xvfb is needed for a window on a desktop";
        setenv("DISPLAY", _display->Name().c_str(), 1);
        EngineTest::SetUp();
        Step(3);  // the window's own arrival
    }

    void Configure(Options& options) override {
        options.display = DisplayKind::Window;
        options.width = 640;
        options.height = 360;
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Goes through every key the engine knows, so comparing the whole list also catches a key that
    // should not be held.
    static std::vector<std::string> HeldKeys() {
        std::vector<std::string> held;
        for (const Key key : EnumValues<Key>()) {
            if (Input::GetKey(key)) held.push_back(EnumName(key));
        }
        return held;
    }

    static std::unique_ptr<VirtualDisplay> _display;
    static std::optional<std::string> _outerDisplay;
};

std::unique_ptr<VirtualDisplay> DesktopInputTest::_display;
std::optional<std::string> DesktopInputTest::_outerDisplay;

// Only the scancode is filled in and the key's symbol stays zero, so the engine has to go by the
// place on the keyboard.
SDL_Event KeyboardKey(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    return event;
}

SDL_Event MouseButton(int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.button = static_cast<Uint8>(button);
    event.button.x = 160;
    event.button.y = 90;
    return event;
}

SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

TEST_F(DesktopInputTest, KeysGoByTheirPlaceAndButtonsByTheirNumber) {
    struct Case {
        std::function<SDL_Event(bool)> event;
        const char* key;
    };
    // The outer function fixes the scancode and returns the one that makes the event for down or
    // up, which lets keyboard, mouse and pad share one table.
    const auto keyboard = [](SDL_Scancode code) { return [code](bool down) { return KeyboardKey(code, down); }; };
    const Case cases[] = {
        {keyboard(SDL_SCANCODE_A), "A"},
        {keyboard(SDL_SCANCODE_W), "W"},
        {keyboard(SDL_SCANCODE_Z), "Z"},
        {keyboard(SDL_SCANCODE_1), "Alpha1"},
        {keyboard(SDL_SCANCODE_0), "Alpha0"},
        {keyboard(SDL_SCANCODE_F1), "F1"},
        {keyboard(SDL_SCANCODE_F12), "F12"},
        {keyboard(SDL_SCANCODE_RETURN), "Return"},
        {keyboard(SDL_SCANCODE_KP_ENTER), "Return"},
        {keyboard(SDL_SCANCODE_ESCAPE), "Escape"},
        {keyboard(SDL_SCANCODE_AC_BACK), "Escape"},
        {keyboard(SDL_SCANCODE_SPACE), "Space"},
        {keyboard(SDL_SCANCODE_LEFT), "LeftArrow"},
        {keyboard(SDL_SCANCODE_DOWN), "DownArrow"},
        {keyboard(SDL_SCANCODE_RALT), "RightAlt"},
        {[](bool down) { return MouseButton(SDL_BUTTON_LEFT, down); }, "MouseLeft"},
        {[](bool down) { return MouseButton(SDL_BUTTON_RIGHT, down); }, "MouseRight"},
        {[](bool down) { return MouseButton(SDL_BUTTON_MIDDLE, down); }, "MouseMiddle"},
        {[](bool down) { return PadButton(SDL_CONTROLLER_BUTTON_A, down); }, "PadA"},
        {[](bool down) { return PadButton(SDL_CONTROLLER_BUTTON_START, down); }, "PadStart"},
        {[](bool down) { return PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, down); }, "PadRight"},
    };
    for (const Case& each : cases) {
        // Each key is let go again before the next row, so that every row starts with nothing
        // held.
        Push(each.event(true));
        Step();
        EXPECT_THAT(HeldKeys(), ElementsAre(each.key));
        Push(each.event(false));
        Step();
        EXPECT_THAT(HeldKeys(), IsEmpty()) << "after " << each.key;
    }
    // Keys that the game has no name for press nothing.
    Push(KeyboardKey(SDL_SCANCODE_CAPSLOCK, true));
    Push(KeyboardKey(SDL_SCANCODE_F13, true));
    Step();
    EXPECT_THAT(HeldKeys(), IsEmpty());
    // The mouse buttons above were pressed at (160, 90), counted from the top. The engine counts
    // from the bottom, so in a window 360 high y becomes 360 - 90 = 270.
    EXPECT_EQ(Input::MousePosition(), Vector2(160, 270));
}

}  // namespace
