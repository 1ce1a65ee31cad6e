/// The game's own version.
#pragma once

#include <compare>
#include <string>

/// Numbers that the text does not give are 0.
struct AppVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    auto operator<=>(const AppVersion&) const = default;
};

class AppVersionFacade {
public:
    static std::string _pAppVersionString();
    /// All zero unless the text is up to four numbers joined by dots.
    static AppVersion _pAppVersion();
};
