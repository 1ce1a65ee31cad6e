#include "flow/utility/FrameMessages.h"

#include "engine/base/Global.h"

using namespace engine;
using TavrinEngine::StaticFrameMessages;

namespace {

struct Statics {
    Event<> onUpdate;
    Event<> onNextUpdate;
};

}  // namespace

void StaticFrameMessages::Init() {
    const Ref<SceneObject> object = SceneObject::Create("StaticFrameMessages");
    object->AddComponent<FrameMessagesImpl>();
    object->KeepAcrossScenes();
}

Event<>& StaticFrameMessages::_OnUpdate() { return Global<Statics>().onUpdate; }

Event<>& StaticFrameMessages::_OnNextUpdate() { return Global<Statics>().onNextUpdate; }

void StaticFrameMessages::FrameMessagesImpl::OnFrame() {
    std::exchange(_OnNextUpdate(), {})();
    _OnUpdate()();
}

void UpdateForwarder::OnFrame() {
    if (const auto function = OnUpdateFunction) function();  // a copy, because it may replace itself
}
