/// Per-frame callbacks for code that has no component of its own.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace TavrinEngine {

class StaticFrameMessages {
public:
    class FrameMessagesImpl : public engine::Component {
        void OnFrame() override;
    };

    /// The load hook.
    static void Init();
    static engine::Event<>& _OnUpdate();
    /// Its listeners are called once, in the next frame.
    static engine::Event<>& _OnNextUpdate();
};

}  // namespace TavrinEngine

/// Calls one function each frame, across scene loads.
class UpdateForwarder : public engine::Component {
public:
    std::function<void()> OnUpdateFunction;

private:
    void OnWake() override { Owner()->KeepAcrossScenes(); }
    void OnFrame() override;
};
