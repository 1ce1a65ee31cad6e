/*
 * Runs one engine per test in a temporary data folder, advances it by frames on request and
 * records its log. SetUp makes the folder and starts the engine; Restart replaces the engine but
 * keeps folder and log, so saved data and untaken errors carry over. TearDown turns the errors
 * still in the log into failures and deletes the folder.
 */
#include "support/EngineTest.h"

#include "engine/assets/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool IsError(LogType type) { return type != LogType::Info && type != LogType::Warning; }

}  // namespace

void EngineTest::SetUp() {
    // mkdtemp writes the unique name over the six X's, so it needs a buffer that it may change.
    std::string folder = fs::temp_directory_path() / "roadblade-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    _dataFolder = folder;
    StartEngine();
}

void EngineTest::TearDown() {
    // Stopping first lets errors from the shutdown reach the log before it is checked.
    StopEngine();
    for (const LogEntry& entry : _log) {
        if (IsError(entry.type)) ADD_FAILURE() << "Unexpected error: " << entry.message << "\n" << entry.trace;
    }
    std::error_code ignored;
    fs::remove_all(_dataFolder, ignored);
}

void EngineTest::StartEngine() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    Options options;
    options.dataFolder = _dataFolder;
    options.resourceFolders = {build / "test-data", build / "data", build / "data/resources", build / "art"};
    Configure(options);
    _engine = std::make_unique<Engine>(options, [this](Registry& registry) {
        Log::SetConsole(false, false);
        // The listener goes in before Register, so errors logged while the classes register are
        // caught too.
        Log::OnMessage().Add([this](const LogEntry& entry) { _log.push_back(entry); });
        Register(registry);
    });
    EXPECT_TRUE(_engine->Start(FirstScene()));
}

void EngineTest::StopEngine() { _engine.reset(); }

void EngineTest::Restart() {
    StopEngine();
    StartEngine();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Step(_frameSeconds);
}

void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / _frameSeconds))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // At 0 s the condition is still tried once, before any frame.
    for (double frames = maxSeconds / _frameSeconds; !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

Ref<SceneObject> EngineTest::Spawn(const std::string& json) {
    // A new name each time keeps Load from finding an earlier object.
    const std::string name = fmt::format("spawned/Object{}", ++_spawnCount);
    Resources::AddText(name + ".json", json);
    const Ref<SceneObject> source = Resources::Load<SceneObject>(name);
    if (!source) throw std::runtime_error("The object was refused: " + (_log.empty() ? "" : _log.back().message));
    const Ref<SceneObject> object = Instantiate(source);
    if (object) object->SetName(source->Name());
    return object;
}

int EngineTest::TakeLog(LogType type, std::string_view text) {
    return static_cast<int>(std::erase_if(_log, [&](const LogEntry& entry) {
        const bool isOfType = type == LogType::Error ? IsError(entry.type) : entry.type == type;
        return isOfType && entry.message.find(text) != std::string::npos;
    }));
}
