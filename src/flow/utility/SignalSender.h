/// A list of named messages, set up in data, that a component sends to scene objects.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

struct ReceiverItem {
    ENGINE_NESTED_ENUM(ArgType, None, String);

    static void Describe(engine::Type<ReceiverItem>& type);

    void SendSignal(engine::Ref<engine::Component> sender) const;
    engine::Routine SendWithDelay(engine::Ref<engine::Component> sender) const;

    engine::Ref<engine::SceneObject> receiver;
    std::string action = "OnSignal";
    float delay = 0;  // scaled seconds
    bool receiveSender = false;
    ArgType altArgType = ArgType::None;
    std::string stringArg;
};

struct SignalSender {
    static void Describe(engine::Type<SignalSender>& type);

    void SendSignals(engine::Ref<engine::Component> sender);
    void EnsureReceivers();

    bool onlyOnce = false;
    std::optional<std::vector<ReceiverItem>> receivers;
    bool _hasFired = false;
};
