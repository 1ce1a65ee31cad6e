/// Decides, once a run, whether this is the application's first launch, and records when that was.
#pragma once

#include <string>

#include "core/singletons/ResourceLoadedSettings.h"

namespace TavrinEngine {

class FirstLaunchChecker {
public:
    struct Settings {
        static void Describe(engine::Type<Settings>& type);

        const std::string& _pAltCheckPlayerPrefsKey() const { return _altCheckPlayerPrefsKey; }

        /// A key that an earlier version wrote: where it exists, this is not the first launch.
        std::string _altCheckPlayerPrefsKey;
    };

    static bool _pIsFirstLaunch();
    static std::string _pFirstLaunchTime();
    static std::string _pFirstLaunchVersion();
    static void CheckSetFirstLaunchValue();
    static void SetFirstLaunchValue();
};

class FirstLaunchCheckerSettings
    : public ResourceLoadedSettings<FirstLaunchCheckerSettings, FirstLaunchChecker::Settings> {
public:
    static const FirstLaunchChecker::Settings* _pSettings() { return GetSettings("FirstLaunchCheckerSettings"); }
};

}  // namespace TavrinEngine
