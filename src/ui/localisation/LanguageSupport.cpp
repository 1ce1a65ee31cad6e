/*
 * Turns language names and codes into ELanguage values and knows which languages can replace one
 * another. A code is split into base and region: CODES gives the base and VariantOf refines it.
 * PARENT_LANGUAGES links variants to their parents, and CreateLanguageFamilies joins those links
 * into lists of relatives the first time a family is asked for. That first request also compares
 * the device's languages with ELanguage.
 */
#include "ui/localisation/LanguageSupport.h"

#include "core/text/EnumUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/DeviceInfo.h"

using namespace engine;

namespace TavrinEngine::Localisation {
namespace {

using enum ELanguage;
using Family = std::vector<ELanguage>;

// Parents can have parents: Spanish_Mexico leads to Spanish_LatinAmerica and on to Spanish. The
// links must not form a loop, or code that climbs them might not end.
const std::map<ELanguage, ELanguage> PARENT_LANGUAGES = {
    {ChineseSimplified, Chinese},    {ChineseTraditional, Chinese},   {English_GB, English},
    {English_US, English},           {Spanish_LatinAmerica, Spanish}, {Spanish_Mexico, Spanish_LatinAmerica},
    {Portuguese_Brazil, Portuguese}, {Croatian, SerboCroatian}};

// clang-format off
constexpr std::pair<std::string_view, ELanguage> CODES[] = {
    {"ar", Arabic}, {"cs", Czech}, {"da dan", Danish}, {"nl nld dut dum", Dutch}, {"en", English}, {"fi", Finnish},
    {"fr fra fre", French}, {"de deu ger gsw gmh goh gem nds", German}, {"el ell gre", Greek}, {"he", Hebrew},
    {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it ita", Italian}, {"ja jp", Japanese}, {"ko", Korean},
    {"no nb nn", Norwegian}, {"pl", Polish}, {"pt por", Portuguese}, {"ro", Romanian}, {"ru", Russian},
    {"es spa lad", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk ua", Ukrainian}, {"vi", Vietnamese},
    {"zh", Chinese}, {"hr", Croatian}, {"hi", Hindi}, {"ms", Malay}, {"fil", Filipino}};
// clang-format on

bool IsOneOf(const std::string& part, std::string_view words) { return std::ranges::count(Split(words, ' '), part); }

// Expects the region in lower case. An unlisted region leaves English and Portuguese at their
// base, while in Spanish `ar` becomes Spanish_LatinAmerica.
ELanguage VariantOf(ELanguage language, const std::string& region) {
    switch (language) {
        case English: return IsOneOf(region, "gb gbx uk") ? English_GB : region == "us" ? English_US : English;
        case Portuguese: return region == "br" ? Portuguese_Brazil : Portuguese;
        case Spanish: return region == "es" ? Spanish : region == "mx" ? Spanish_Mexico : Spanish_LatinAmerica;
        case Chinese:
            if (IsOneOf(region, "hk mo tw")) return ChineseTraditional;
            if (IsOneOf(region, "cn my sg")) return ChineseSimplified;
            // Script names are told apart by a letter: `hant` contains a t, `hans` an s and no t.
            return Contains(region, "t") ? ChineseTraditional : Contains(region, "s") ? ChineseSimplified : Chinese;
        default: return language;
    }
}

/// Each variant takes in its parent's whole family, after itself.
std::map<ELanguage, Family> CreateLanguageFamilies() {
    std::vector<Family> families;
    // Removes the family that holds the language and hands it over, or starts a new one, so that a
    // language is in one family at a time.
    const auto take = [&](ELanguage language) {
        const auto found =
            std::ranges::find_if(families, [=](const Family& family) { return std::ranges::count(family, language); });
        if (found == families.end()) return Family{language};
        // Copied first, since erasing destroys the element that `found` points to.
        const Family family = *found;
        families.erase(found);
        return family;
    };
    static const std::vector<ELanguage> LANGUAGES = EnumUtils::CreateValueArray<ELanguage>();
    for (const ELanguage language : LANGUAGES) {
        Family family = take(language);
        if (PARENT_LANGUAGES.contains(language)) {
            // English, English_GB and English_US, taken in that order, give {English}, then
            // {English_GB, English}, then {English_US, English_GB, English}.
            for (const ELanguage relative : take(PARENT_LANGUAGES.at(language))) {
                if (!std::ranges::count(family, relative)) family.push_back(relative);
            }
        }
        families.push_back(family);
    }

    std::map<ELanguage, Family> table;
    for (const Family& family : families) {
        for (const ELanguage member : family) {
            // A language without relatives gets no entry, so TryGetLanguageFamily answers false
            // for it. On a clash emplace keeps the earlier entry.
            if (family.size() > 1 && !table.emplace(member, family).second) {
                Log::Error(fmt::format("{}CreateLanguageFamilies: Language in multiple families: {}",
                                       LanguageSupport::LOG_TAG, EnumName(member)));
            }
        }
    }
    LanguageSupport::CheckMotivaLanguageSupport();
    return table;
}

}  // namespace

// The order is one of preference, and LocalisationFacade uses the first entry when it has found no
// listed default.
const std::vector<ELanguage>& LanguageSupport::_pDefaultLanguages() {
    static const std::vector DEFAULT_LANGUAGES{English, English_GB, English_US};
    return DEFAULT_LANGUAGES;
}

bool LanguageSupport::TryGetLanguageFromName(std::string_view name, ELanguage& language) {
    static const EnumUtils::FromStringMap<ELanguage> LANGUAGES_FROM_NAME;
    return LANGUAGES_FROM_NAME.TryLookup(name, language);
}

bool LanguageSupport::TryGetLanguageFromCode(std::string_view code, ELanguage& language) {
    std::vector<std::string> parts = Split(Replace(ToLower(code), "_", "-"), '-');
    // More than three letters mean that the region was joined on: `engb` becomes `en` and `gb`,
    // while `fil` stays whole.
    if (parts[0].size() > 3) {
        parts.insert(parts.begin() + 1, parts[0].substr(2));
        parts[0].resize(2);
    }
    return TryGetLanguageFromCode(parts, language);
}

// Needs lower case parts, as they are compared exactly. Parts after the second are ignored, so
// `zh-hant-hk` is decided by `hant`. On failure `language` is left untouched.
bool LanguageSupport::TryGetLanguageFromCode(const std::vector<std::string>& parts, ELanguage& language) {
    for (const auto& [codes, base] : CODES) {
        if (parts.empty() || !IsOneOf(parts[0], codes)) continue;
        language = parts.size() > 1 ? VariantOf(base, parts[1]) : base;
        return true;
    }
    return false;
}

bool LanguageSupport::TryGetParentLanguage(ELanguage language, ELanguage& parent) {
    if (!PARENT_LANGUAGES.contains(language)) return false;
    parent = PARENT_LANGUAGES.at(language);
    return true;
}

bool LanguageSupport::TryGetLanguageFamily(ELanguage language, std::vector<ELanguage>& family) {
    // Built on the first call. The code that builds it must not call this method, as entering a
    // static's initialisation again is undefined.
    static const std::map<ELanguage, Family> LANGUAGE_FAMILIES = CreateLanguageFamilies();
    if (!LANGUAGE_FAMILIES.contains(language)) return false;
    family = LANGUAGE_FAMILIES.at(language);
    return true;
}

// LocalisationFacade casts a SystemLanguage straight to ELanguage, which gives the right language
// only while the numbers agree.
void LanguageSupport::CheckMotivaLanguageSupport() {
    static const std::vector<SystemLanguage> MOTIVA_LANGUAGES =
        EnumUtils::CreateValueArray<SystemLanguage>({SystemLanguage::Unknown});
    for (const SystemLanguage system : MOTIVA_LANGUAGES) {
        const std::string name = EnumName(system);
        ELanguage own{};
        if (!TryGetLanguageFromName(name, own)) {
            Log::Error(fmt::format("{}CheckMotivaLanguageSupport: No support for motiva language: {}", LOG_TAG, name));
        } else if (static_cast<int>(own) != static_cast<int>(system)) {
            Log::Error(fmt::format(
                "{}CheckMotivaLanguageSupport: Bad support for motiva language: {}, expected value={}, got value={}",
                LOG_TAG, name, static_cast<int>(system), static_cast<int>(own)));
        }
    }
}

}  // namespace TavrinEngine::Localisation
