/*
 * Runs the game in steps of fixed game time and feeds it input as a player would. Launch builds
 * the engine, attaches the handlers that fill the summary, loads the first scene and then sets up
 * the referees and other observers. Waits and gestures all advance the game through Step, which
 * times each frame, adds to the game clock and runs the watchers. A watcher or a wait fails a
 * scenario by throwing Stuck, which passes up through whichever call was stepping.
 */
#include "playtest/Driver.h"

#include <chrono>

#include "app/GameOptions.h"
#include "app/RegisterGame.h"
#include "app/StartUpCheck.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "playtest/Ending.h"
#include "playtest/Figures.h"
#include "playtest/Lessons.h"
#include "playtest/Referee.h"
#include "playtest/ShownReferee.h"
#include "playtest/Tally.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

std::filesystem::path NewTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "roadblade-playtest-XXXXXX";
    // Replaces the six X's in place, which is why the path is a writable string and is returned
    // afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the folder " + path);
    return path;
}

// Every drawn frame takes longer than this, and a headless ride pays nothing that shows for the reading.
constexpr std::chrono::milliseconds MemorySampleInterval{10};

// Rounds to the nearest frame but never below one: 0.15 s gives 9 frames, and 0.001 s gives 1.
int FramesIn(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / Driver::FrameSeconds))); }

}  // namespace

// The flag is taken from the member, as the parameter has been moved from by then. It must also be
// set before the body fills in the profile, or a temporary folder could not be told from a given
// one.
Driver::Driver(PlaytestOptions options, Summary& summary)
    : _options(std::move(options)), _summary(summary), _isProfileTemporary(_options.profile.empty()) {
    // A bot plays only what a player could start.
    if (const auto refusal = StartUpCheck::Refusal(GameOptions().resourceFolders)) throw std::runtime_error(*refusal);
    if (!_options.shots.empty()) std::filesystem::create_directories(_options.shots);
    // Comes last because a constructor that throws runs no destructor, and the folder would then
    // be left behind.
    if (_isProfileTemporary) _options.profile = NewTemporaryFolder();
}

Driver::~Driver() {
    // The engine has the profile as its data folder, so it must be gone before the folder is
    // removed.
    _game.reset();
    // Chooses the form of remove_all that reports failure instead of throwing, as an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    if (_isProfileTemporary) std::filesystem::remove_all(_options.profile, ignored);
}

engine::Options Driver::Devices() const {
    engine::Options devices = GameOptions();
    devices.seed = _options.seed;
    devices.dataFolder = _options.profile;
    // Read only when an engine is built, so asking to listen does not change a game that is
    // already running.
    if (_isListening) devices.audio = AudioKind::Loopback;
    if (_options.width > 0) {
        devices.display = DisplayKind::Offscreen;
        devices.width = _options.width;
        devices.height = _options.height;
    }
    return devices;
}

void Driver::CountProblems() {
    Log::OnMessage().Add([this](const LogEntry& entry) {
        // Whatever is neither information nor a warning counts as an error.
        if (entry.type != LogType::Info) ++(entry.type == LogType::Warning ? _summary.warnings : _summary.errors);
    });
}

void Driver::RecordScreens() {
    // On the show itself: a screen that passes straight on is never up at the end of a frame.
    ScreenFacade::_pOnRegisterScreen().Add([this](Ref<ScreenBase> screen) {
        screen->_pOnShowScreen().Add([this, name = screen->_pScreenName()] { _summary.screens.insert(name); });
    });
    // And when it is up, for one whose show does not raise that event.
    ScreenFacade::_pOnActiveScreensChanged().Add([this] {
        for (const auto screen : Facades<ScreenFacade>::Instance()->GetCurrentlyActiveScreens()) {
            if (screen) _summary.screens.insert(screen->_pScreenName());
        }
    });
}

void Driver::Launch(const std::function<void()>& prepare) {
    // Watchers may hold state from the game that is about to end. Those added before the first
    // launch are kept.
    if (_game) _watchers.clear();
    // Assigning the new engine alone would build it while the old one still ran on the same
    // profile.
    _game.reset();
    _game = std::make_unique<Engine>(Devices(), [this](Registry& registry) {
        // Both handlers are attached before the game registers itself, so that messages and
        // screens from the registration are counted too.
        CountProblems();
        RecordScreens();
        RegisterGame(registry);
    });
    if (!Display::Failure().empty()) throw std::runtime_error(Display::Failure());
    if (_options.drawsShotsOnly) Frame::On(FramePhase::Draw).Remove(&Graphics::DrawFrame);
    if (prepare) prepare();
    Graphics::OnOverlay().Add([this](DrawList&) { _isFrameDrawn = true; });
    if (!_game->Start(FirstSceneName)) throw Stuck("the first scene did not load");
    TallyRides(*this);
    Referee(*this);
    RefereeWhatIsShown(*this);
    WatchRideEnds(*this);
    WatchLessons(*this);
    WatchFigures(*this);
}

bool Driver::HasQuit() const { return Application::IsQuitRequested(); }

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        _game->Step(FrameSeconds);
        // Taken before the memory sample and the watchers, so that their cost is not charged to
        // the frame.
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<float, std::milli> taken = end - start;
        if (end - _memorySampledAt >= MemorySampleInterval) {
            _summary.SampleAnonymousMemory();
            _memorySampledAt = end;
        }
        _summary.frameMilliseconds.push_back(taken.count());
        // Clears the flag as it reads it, so a frame in which nothing is drawn enters only the
        // list above.
        if (std::exchange(_isFrameDrawn, false)) _summary.drawnFrameMilliseconds.push_back(taken.count());
        // Counts frames, not real time, so limits and durations come out the same on a slow
        // machine.
        _summary.gameSeconds += FrameSeconds;
        // Watchers run in the order they were added, and one that throws skips the rest. A watcher
        // must not add another, since the list may move in memory during this loop.
        for (const auto& watcher : _watchers) watcher();
    }
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the limit, so it gets a last chance after the final frame: 30
    // s allows 1800 steps and 1801 tests. One that already holds costs no frame.
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (HasQuit()) throw Stuck("the game quit while waiting for " + what);
        if (framesLeft == 0) throw Stuck(fmt::format("waited {} s for {}", maxSeconds, what));
        Step();
    }
}

void Driver::RequireProgress(std::string what, std::function<double()> measure, double maxSeconds) {
    Watch([=, this, last = measure(), since = GameSeconds()]() mutable {
        // Any change restarts the clock, a fall as well as a rise.
        if (const double value = measure(); std::exchange(last, value) != value) since = GameSeconds();
        if (GameSeconds() - since > maxSeconds) throw Stuck(fmt::format("{} stood still for {} s", what, maxSeconds));
    });
}

void Driver::Tap(Vector2 point) {
    Input::InjectTap(point);
    Step(2);
}

void Driver::Swipe(Vector2 from, Vector2 to, double seconds) {
    const auto touch = [this](FingerEvent::Action action, Vector2 point) {
        Input::Inject(FingerEvent{action, point});
        Step();
    };
    touch(FingerEvent::Action::Down, from);
    const int frames = FramesIn(seconds);
    // Starts at 1 because the finger already went down at the start point, and the last move lands
    // exactly on the end. With the default 0.15 s that is 9 moves, or 11 frames with the touch and
    // the release.
    for (int i = 1; i <= frames; ++i) touch(FingerEvent::Action::Move, Lerp(from, to, static_cast<float>(i) / frames));
    touch(FingerEvent::Action::Up, to);
}

void Driver::Press(Key key) {
    Input::InjectKeyPress(key);
    Step(2);
}

void Driver::Interrupt() {
    // No frame is stepped between these events, so the game goes through the whole interruption
    // before its next one.
    for (const WindowEvent event :
         {WindowEvent::LoseFocus, WindowEvent::Minimise, WindowEvent::Restore, WindowEvent::GainFocus}) {
        Input::Inject(event);
    }
    Step();
}

void Driver::Turn() {
    // Height is passed as width and the reverse, so 1280 by 720 becomes 720 by 1280, and a second
    // turn restores it.
    Display::Resize(Display::Height(), Display::Width());
    Step();
}

float Driver::Loudness(const std::function<void()>& action) {
    Expect(Audio::HasDevice(), "a sound device to listen to");
    // Throws away what was recorded before the action, which would otherwise count towards the
    // loudest sample.
    Audio::TakeRecording();
    action();
    Wait(0.5);
    float loudest = 0;
    // Samples swing to both sides of zero, so their size is compared without the sign.
    for (const float sample : Audio::TakeRecording()) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

void Driver::Shot(const std::string& name) {
    if (_options.shots.empty() || !_game) return;
    // The number rises with each attempt, even if saving fails, and keeps the files in the order
    // taken: the third begins with "003-".
    const std::filesystem::path file = _options.shots / fmt::format("{:03}-{}.png", ++_shotCount, name);
    if (!Graphics::SaveScreenshot(file)) Log::Error("Cannot save the picture " + file.string());
}
