/// A component that records its callbacks, and the fixture of the scene tests.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/math/Color.h"
#include "engine/reflection/Binding.h"
#include "engine/reflection/Registry.h"
#include "support/EngineTest.h"

namespace probe {

// One list, reached through engine::Global, takes the lines of all probes, so the order of
// callbacks between different objects can be checked too.
struct Journal {
    std::vector<std::string> lines;
};

class Probe : public engine::Component {
public:
    // The strings are the names by which the engine finds these members: Invoke("SetSpeed", 0.25f)
    // relies on the last one. onHook is left out, being for test code alone.
    static void Describe(engine::Type<Probe>& type) {
        type.Field("other", &Probe::other).Field("objects", &Probe::objects).Field("speed", &Probe::speed);
        type.Field("tint", &Probe::tint).Field("onClick", &Probe::onClick).Method("SetSpeed", &Probe::SetSpeed);
    }

    void SetSpeed(float value) { speed = value; }

    engine::Ref<Probe> other;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    float speed = 0;
    engine::Color tint;
    engine::Binding onClick;
    std::function<void(const std::string&)> onHook;

private:
    // Writes the line before it calls onHook, so a hook that destroys the probe still leaves its
    // trace. An owner named "Box" that wakes gives "Box.wake".
    void Note(const std::string& hook) {
        engine::Global<Journal>().lines.push_back(Owner()->Name() + "." + hook);
        if (onHook) onHook(hook);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }
};

class SceneTest : public EngineTest {
protected:
    void Register(engine::Registry& registry) override { registry.Add<Probe>(); }

    /// The callbacks since the last call, joined by blanks.
    static std::string TakeJournal() {
        std::string text;
        // The exchange empties the shared list as it hands over the old lines, so a second call
        // straight after gives "".
        for (const auto& line : std::exchange(engine::Global<Journal>().lines, {}))
            text += (text.empty() ? "" : " ") + line;
        return text;
    }
};

}  // namespace probe
