/*
 * Holds the one installed SDK in a global and writes the local one's app events, purchases and
 * tracking switches to the journal.
 */
#include "services/sdk/SocialSdk.h"

#include "engine/base/Global.h"
#include "services/sdk/EventJournal.h"

namespace {

constexpr const char* Service = "social";

struct Installed {
    // Starts out filled, so Current() has an object to return before anything is installed.
    std::unique_ptr<ISocialSdk> sdk = std::make_unique<LocalSocialSdk>();
};

}  // namespace

ISocialSdk& ISocialSdk::Current() { return *engine::Global<Installed>().sdk; }

// Destroys the SDK it replaces, so references obtained earlier from Current() dangle. Do not pass
// null, because Current() dereferences the pointer untested.
void ISocialSdk::Install(std::unique_ptr<ISocialSdk> sdk) { engine::Global<Installed>().sdk = std::move(sdk); }

void LocalSocialSdk::Initialise(Callback onDone) {
    // Set before the callback, which may ask IsInitialised() straight away, as
    // FacebookBackend_FacebookSDK does.
    _state = State::Initialised;
    onDone();
}

void LocalSocialSdk::ActivateApp() { EventJournal::Append(Service, "activate"); }

void LocalSocialSdk::SetAdvertiserTrackingEnabled(bool isEnabled) {
    EventJournal::Append(Service, "advertiser tracking", {{"value", isEnabled}});
}

void LocalSocialSdk::LogAppEvent(const std::string& name, const EventData& parameters) {
    EventJournal::Append(Service, "event", {{"name", name}}, parameters);
}

void LocalSocialSdk::LogPurchase(double amount, const std::string& currency, const EventData& parameters) {
    EventJournal::Append(Service, "purchase", {{"amount", amount}, {"currency", currency}}, parameters);
}
