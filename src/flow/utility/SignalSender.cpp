#include "flow/utility/SignalSender.h"

#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

void ReceiverItem::Describe(Type<ReceiverItem>& type) {
    type.Field("receiver", &ReceiverItem::receiver)
        .Field("action", &ReceiverItem::action)
        .Field("delay", &ReceiverItem::delay)
        .Field("receiveSender", &ReceiverItem::receiveSender)
        .Field("altArgType", &ReceiverItem::altArgType)
        .Field("stringArg", &ReceiverItem::stringArg);
}

void ReceiverItem::SendSignal(Ref<Component> sender) const {
    if (!receiver) {
        Log::Warning(fmt::format("No receiver of signal \"{}\" on object {} ({})", action, sender->Owner()->Name(),
                                 sender->ClassName()),
                     sender);
    } else if (receiveSender) {
        receiver->SendMessage(action, Value::Of(sender));
    } else {
        receiver->SendMessage(action, altArgType == ArgType::String ? Value::Of(stringArg) : Value());
    }
}

Routine ReceiverItem::SendWithDelay(Ref<Component> sender) const {
    const ReceiverItem item = *this;  // the list may change during the wait
    co_await Seconds(item.delay);
    item.SendSignal(sender);
}

void SignalSender::Describe(Type<SignalSender>& type) {
    type.Field("onlyOnce", &SignalSender::onlyOnce).Field("receivers", &SignalSender::receivers);
}

void SignalSender::SendSignals(Ref<Component> sender) {
    EnsureReceivers();
    if (_hasFired && onlyOnce) return;
    for (const ReceiverItem& item : std::vector(*receivers)) {
        sender->Owner()->SetActive(true);
        item.delay <= 0 ? item.SendSignal(sender) : void(sender->StartRoutine(item.SendWithDelay(sender)));
    }
    _hasFired = true;
}

void SignalSender::EnsureReceivers() {
    if (!receivers) receivers.emplace();
}
