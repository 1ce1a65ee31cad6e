/*
 * Passes each analytics call to EventJournal::Append under one service name, with the kind of call
 * as its second argument, and keeps no state of its own.
 */
#include "services/sdk/GameAnalyticsSdk.h"

#include "services/sdk/EventJournal.h"

namespace {

constexpr const char* Service = "game";

}  // namespace

void LocalGameAnalyticsSdk::CustomEvent(const std::string& name, const EventValue& value) {
    EventJournal::Append(Service, "event", {{"name", name}, {"value", value}});
}

void LocalGameAnalyticsSdk::ProgressionEvent(Progression kind, const std::string& environment, const std::string& stage,
                                             const EventValue& value) {
    EventJournal::Append(
        Service, "progression",
        {{"kind", engine::EnumName(kind)}, {"environment", environment}, {"stage", stage}, {"value", value}});
}

void LocalGameAnalyticsSdk::SetUserAttribute(const std::string& key, const EventValue& value) {
    // The key goes under "name", just as an event's name does; the "call" member, "attribute" or
    // "event", tells the two lines apart.
    EventJournal::Append(Service, "attribute", {{"name", key}, {"value", value}});
}
