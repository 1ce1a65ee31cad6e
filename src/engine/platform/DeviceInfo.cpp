/*
 * Describes the machine from SDL, uname and the system's files, but only when there is a desktop
 * window; otherwise the defaults stand. It also turns locale codes into languages, for the device
 * itself and for other callers.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>

#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/base/Global.h"
#include "engine/platform/Window.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

/// In the order of SystemLanguage.
constexpr std::string_view LanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                              "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                              "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                              "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

SystemLanguage PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // An empty list ends at once with a null language. That and the "C" locale, which names no
    // language, count as English.
    const bool isPlain = !locale || !locale->language || locale->language == std::string_view("C");
    if (isPlain) return SystemLanguage::English;
    // Only the first locale is used, the one most preferred. Its country may be null, which a
    // string_view must not be given.
    return LanguageOfLocale(locale->language, locale->country ? locale->country : "");
}

std::string InstallationIdentifier() {
    const std::filesystem::path file = Folders::Data() / "device-id";
    std::string identifier;
    // A missing or empty file fails to yield a word, and a new identifier is made.
    if (std::ifstream(file) >> identifier) return identifier;
    std::random_device random;  // not the seeded generator: installations must differ
    // Four 32-bit numbers, padded to eight digits each, always give 32: 255 becomes 000000ff.
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    std::ofstream(file) << identifier << '\n';
    return identifier;
}

struct ThisDevice : DeviceInfo {
    ThisDevice() {
        if (!Global<Window>().IsOnDesktop()) return;
        platform = SDL_GetPlatform();
        uniqueIdentifier = InstallationIdentifier();
        // If the file cannot be opened, the model keeps its default.
        std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
        if (utsname system; uname(&system) == 0) {
            name = system.nodename;
            processorType = system.machine;
        }
        processorCount = SDL_GetCPUCount();
        systemMemory = SDL_GetSystemRAM();
        // Needs systemMemory set first: 16384 megabytes give 4096.
        graphicsMemory = systemMemory / 4;
        language = PreferredLanguage();
    }
};

}  // namespace

DeviceInfo& Device() { return Global<ThisDevice>(); }

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    // "zh" with "TW" is traditional and with "CN" simplified; without a country it falls through
    // to plain Chinese in the table.
    if (language == "zh" && !country.empty()) {
        const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // The table knows Norwegian only as "no", so its two written forms are caught here.
    if (language == "nb" || language == "nn") return SystemLanguage::Norwegian;
    if (language == "hr" || language == "bs") return SystemLanguage::SerboCroatian;
    const auto* code = std::ranges::find(LanguageCodes, language);
    // The position in the table is the enum's value: "de" is at 15, as is German. A language added
    // to one must go to the same place in the other.
    return code == std::end(LanguageCodes) ? SystemLanguage::Unknown : SystemLanguage(code - LanguageCodes);
}

}  // namespace engine
