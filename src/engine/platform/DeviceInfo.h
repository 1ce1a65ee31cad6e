/// Facts about the machine.
#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace engine {

// clang-format off
ENGINE_ENUM(SystemLanguage,
            Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
            Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
            Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
            Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
            Unknown);
// clang-format on

/// The defaults describe the imagined machine of a run without a window, so that it plays the same everywhere.
struct DeviceInfo {
    std::string platform = "Linux";
    /// The number after the dash is the level of the vibrator's interface: from 26 on it takes amplitudes.
    std::string operatingSystem = "Linux / API-26 ";
    /// Random, made once for each data folder; it says nothing about the hardware.
    std::string uniqueIdentifier = "0123456789abcdef0123456789abcdef";
    std::string model = "Generic";
    std::string name = "localhost";
    std::string type = "Desktop";
    std::string processorType = "Generic";
    int processorCount = 8;
    int systemMemory = 4096;    // megabytes
    int graphicsMemory = 1024;  // megabytes; an estimate, as OpenGL ES does not tell
    SystemLanguage language = SystemLanguage::English;
};

/// This machine. A test may change it to stand for another.
DeviceInfo& Device();

/// The language of a locale given as ISO codes, such as "pt" and "BR".
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace engine
