/// The languages, their codes, and which may stand in for which.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"

namespace TavrinEngine::Localisation {

// clang-format off
/// Up to ChineseTraditional these are the device's languages, by name and number.
ENGINE_ENUM(ELanguage,
            Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
            Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
            Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
            Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
            English_GB = 1000, English_US, Spanish_LatinAmerica, Spanish_Mexico, Portuguese_Brazil, Hindi, Croatian,
            Malay, Filipino);
// clang-format on

class LanguageSupport {
public:
    static constexpr char LOG_TAG[] = "[LanguageSupport] ";

    static const std::vector<ELanguage>& _pDefaultLanguages();
    static bool TryGetLanguageFromName(std::string_view name, ELanguage& language);
    /// Reads "en", "en-GB", "EN_gb" and "engb".
    static bool TryGetLanguageFromCode(std::string_view code, ELanguage& language);
    static bool TryGetLanguageFromCode(const std::vector<std::string>& parts, ELanguage& language);
    static bool TryGetParentLanguage(ELanguage language, ELanguage& parent);
    /// Variants come before their parents.
    static bool TryGetLanguageFamily(ELanguage language, std::vector<ELanguage>& family);
    /// Logs each of the device's languages that ELanguage lacks or numbers differently.
    static void CheckMotivaLanguageSupport();
};

}  // namespace TavrinEngine::Localisation
