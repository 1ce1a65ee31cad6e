/// The test fixture: a headless engine with a fresh data folder, stepped by hand, with its log captured.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace engine {
class Registry;
}

/// A test fails on any logged error that it has not taken with TakeLog.
class EngineTest : public testing::Test {
protected:
    /// Change the devices or resource folders. By default: build/test-data (tests/data), then the game's own.
    virtual void Configure(engine::Options&) {}
    /// Add the classes and hooks that the test needs, beyond the engine's own.
    virtual void Register(engine::Registry&) {}
    /// The scene to start with; none by default.
    virtual std::string FirstScene() { return {}; }

    void SetUp() override;
    void TearDown() override;

    /// Quits and starts again on the same data folder.
    void Restart();
    void StopEngine();
    void StartEngine();

    /// Frames are 1/60 s, unless the test asks for another rate.
    void SetFrameRate(double framesPerSecond) { _frameSeconds = 1 / framesPerSecond; }
    double FrameSeconds() const { return _frameSeconds; }
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// False when the condition still fails after that much time.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    /// Puts an object written in the template format into the scene.
    engine::Ref<engine::SceneObject> Spawn(const std::string& json);
    /// A new root object with one component.
    template <class T>
    engine::Ref<T> Add(const std::string& name = "Object") {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }

    /// Removes the logged lines of that type that contain the text, and counts them. Error covers exceptions too.
    int TakeLog(engine::LogType type, std::string_view text = {});
    int TakeErrors(std::string_view text = {}) { return TakeLog(engine::LogType::Error, text); }
    int TakeWarnings(std::string_view text = {}) { return TakeLog(engine::LogType::Warning, text); }
    const std::vector<engine::LogEntry>& Logged() const { return _log; }

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _dataFolder;
    std::vector<engine::LogEntry> _log;
    int _spawnCount = 0;
    double _frameSeconds = 1.0 / 60;
};
