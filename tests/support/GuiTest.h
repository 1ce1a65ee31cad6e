/// A fixture with a canvas and an event dispatcher, and the means to touch them.
#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

class GuiTest : public EngineTest {
protected:
    /// An overlay canvas whose units are pixels, holding the objects of a JSON list.
    engine::Ref<engine::SceneObject> SpawnCanvas(const std::string& children, const std::string& components = {});
    engine::Ref<engine::SceneObject> Find(std::string_view name) const { return _canvas->FindDescendant(name); }
    template <class T>
    engine::Ref<T> Get(std::string_view name) const {
        return Find(name)->GetComponent<T>();
    }
    engine::Rect ScreenRectOf(std::string_view name) const { return Get<engine::RectTransform>(name)->ScreenRect(); }

    /// Each takes the frames that it needs.
    void Finger(engine::FingerEvent::Action action, engine::Vector2 position, int finger = 0);
    void Tap(engine::Vector2 position);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames);
    void Resize(int width, int height);

    engine::Ref<engine::SceneObject> _canvas;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << fmt::format("which is {}, {}, {}, {}", arg.x, arg.y, arg.width, arg.height);
    return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.width - width) + std::abs(arg.height - height) <
           0.2;
}
