/*
 * Sends touches and size changes to the engine and then steps frames, so that a test can check the
 * outcome as soon as the call returns.
 */
#include "support/GuiTest.h"

#include "engine/platform/Display.h"

using namespace engine;

Ref<SceneObject> GuiTest::SpawnCanvas(const std::string& children, const std::string& components) {
    return _canvas = Spawn(
               fmt::format(R"({{"components": {{"Canvas": {{}}, "EventDispatcher": {{}}{}{}}}, "children": [{}]}})",
                           components.empty() ? "" : ",", components, children));
}

void GuiTest::Finger(FingerEvent::Action action, Vector2 position, int finger) {
    Input::Inject(FingerEvent{action, position, finger});
    Step();
}

void GuiTest::Tap(Vector2 position) {
    Input::InjectTap(position);
    Step(3);
}

void GuiTest::Drag(Vector2 from, Vector2 to, int frames) {
    Finger(FingerEvent::Action::Down, from);
    // Four frames move the finger to 1/4, 2/4, 3/4 and the end; with none it goes from down to up
    // in two steps.
    for (int i = 1; i <= frames; ++i) Finger(FingerEvent::Action::Move, Lerp(from, to, static_cast<float>(i) / frames));
    Finger(FingerEvent::Action::Up, to);
}

void GuiTest::Resize(int width, int height) {
    Display::Resize(width, height);
    Step();
}
