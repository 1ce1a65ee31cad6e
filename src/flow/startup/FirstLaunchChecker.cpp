/*
 * Decides on first use whether this is the first launch, and keeps the answer for the rest of the
 * run. The getters go through Decided, which makes the decision if it is still open. The cached
 * answer is needed because a first launch stores its mark at once, and asking the store again
 * would then say no.
 */
#include "flow/startup/FirstLaunchChecker.h"

#include "engine/base/Clock.h"
#include "engine/reflection/Type.h"
#include "flow/FlowHooks.h"
#include "savedata/prefs/PlayerPrefsValue.h"

using namespace engine;

namespace TavrinEngine {
namespace {

struct Statics {
    std::optional<bool> _isFirstLaunch;
    PlayerPrefsValue<bool> _hasDoneFirstLaunch{"FLC_HDFL", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false};
    PlayerPrefsValue<std::string> _firstLaunchTime{"FLC_FiLaTi", KeyValueStore::GetString, KeyValueStore::SetString,
                                                   std::string()};
    PlayerPrefsValue<std::string> _firstLaunchVersion{"FLC_FiLaVe", KeyValueStore::GetString, KeyValueStore::SetString,
                                                      std::string()};
};

Statics& Decided() {
    FirstLaunchChecker::CheckSetFirstLaunchValue();
    return Global<Statics>();
}

}  // namespace

void FirstLaunchChecker::Settings::Describe(Type<Settings>& type) {
    type.Field("_altCheckPlayerPrefsKey", &Settings::_altCheckPlayerPrefsKey);
}

bool FirstLaunchChecker::_pIsFirstLaunch() { return *Decided()._isFirstLaunch; }

std::string FirstLaunchChecker::_pFirstLaunchTime() { return Decided()._firstLaunchTime._pValue(); }

std::string FirstLaunchChecker::_pFirstLaunchVersion() { return Decided()._firstLaunchVersion._pValue(); }

void FirstLaunchChecker::CheckSetFirstLaunchValue() {
    if (!Global<Statics>()._isFirstLaunch) SetFirstLaunchValue();
}

// Decides afresh at each call, so a second call during a first launch turns the answer to false;
// CheckSetFirstLaunchValue guards against that.
void FirstLaunchChecker::SetFirstLaunchValue() {
    Statics& state = Global<Statics>();
    const Settings* settings = FirstLaunchCheckerSettings::_pSettings();
    // Without settings the key is empty, which leaves the stored mark as the only test.
    const std::string altKey = settings ? settings->_pAltCheckPlayerPrefsKey() : "";
    state._isFirstLaunch = !state._hasDoneFirstLaunch._pValue() && (altKey.empty() || !KeyValueStore::HasKey(altKey));
    // Nothing is written here, so an earlier launch's time and version survive. If only the other
    // key was found, they stay at their defaults.
    if (!*state._isFirstLaunch) return;

    const auto& appVersion = FlowHooks::Get().appVersion;
    state._hasDoneFirstLaunch._pValue(true);
    state._firstLaunchTime._pValue(ToText(Clock::Now()));
    state._firstLaunchVersion._pValue(appVersion ? appVersion() : "");
}

}  // namespace TavrinEngine
