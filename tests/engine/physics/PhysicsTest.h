/// What the physics tests share: a component that writes down what it hears, and ways to set a stage.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {

// These are bit positions in a query's mask, as in 1 << BikeLayer, and must agree with the layer
// numbers written in the tests' JSON.
inline constexpr int GroundLayer = 8, BikeLayer = 12, RampLayer = 13, TrafficLayer = 15;

class Witness : public Component, public ContactListener, public TriggerListener {
public:
    void OnContactEnter(const Contact& contact) override {
        // Stored before Note(), whose handler may destroy this component.
        contacts.push_back(contact);
        Note("touch", contact.collider);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { Note("part", contact.collider); }
    void OnTriggerEnter(Ref<Collider> other) override { Note("enter", other); }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { Note("exit", other); }

    // Entries are a verb and the other object's name, such as "touch Ramp", in the order they were
    // heard.
    std::vector<std::string> heard;
    std::vector<Contact> contacts;
    // Counts contacts and triggers together.
    int stays = 0;
    // Hooks for a test's own code; an empty one is skipped, so setting it to nullptr ends it.
    std::function<void()> onHeard, onFixedStep, onFrame;

private:
    void Note(const std::string& what, Ref<Collider> other) {
        heard.push_back(what + " " + other->Owner()->Name());
        // Comes last because the handler may destroy the owner, and this component with it.
        if (onHeard) onHeard();
    }
    void OnFixedStep() override {
        if (onFixedStep) onFixedStep();
    }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

// Takes anything with x, y and z. The bound itself passes, so a tolerance of 0 asks for an exact
// match.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) <= tolerance;
}

class PhysicsTest : public EngineTest {
protected:
    /// The game's own gravity is a matter of tuning.
    static constexpr Vector3 EarthGravity{0, -9.81f, 0};

    void SetUp() override {
        EngineTest::SetUp();
        Physics::SetGravity(EarthGravity);
    }
    // Hides the base's Restart() so that tests which restart midway get the same gravity again as
    // from SetUp().
    void Restart() {
        EngineTest::Restart();
        Physics::SetGravity(EarthGravity);
    }

    /// Frames of exactly one step, after which the objects are left at their true poses.
    void FixedSteps(int count = 1) {
        for (int i = 0; i < count; ++i) Frame::Run(Time::FixedStep());
        // Without this, Position() could give a pose blended for drawing between two steps.
        Frame::On(FramePhase::BeforeFixedSteps)();
    }

    static Ref<SceneObject> Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        const auto object = SceneObject::Create(name);
        object->SetPosition(position);
        object->SetLayer(layer);
        // The size is the full edge length. Without a Rigidbody the box stays where it is put.
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }
    // Centered at -1 and 2 high, so its surface is at height 0.
    static Ref<SceneObject> Floor() { return Box("Floor", {0, -1, 0}, {400, 2, 400}, GroundLayer); }
    static Ref<Rigidbody> Crate(const std::string& name, Vector3 position) {
        return Box(name, position, {1, 1, 1})->AddComponent<Rigidbody>();
    }
    static Ref<Rigidbody> Floating(const std::string& name, Vector3 position = {}) {
        const auto body = Crate(name, position);
        body->SetUseGravity(false);
        // With neither gravity nor angular drag, speeds can be compared with worked-out values.
        body->SetAngularDrag(0);
        return body;
    }
};

}  // namespace engine
