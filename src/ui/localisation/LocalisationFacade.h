/// The string table, and the choice of language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/JobCounter.h"
#include "core/singletons/ResourceLoadedSettings.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "ui/localisation/LanguageSupport.h"
#include "ui/localisation/LocalisationNode.h"

/// `LocalisationFacade::Instance()->GetString("Text.Distance")`
class LocalisationFacade : public engine::Object, public LocalisationNode {
public:
    using ELanguage = TavrinEngine::Localisation::ELanguage;

    static constexpr char LOG_TAG[] = "[LocalisationFacade] ";
    static constexpr char SAVE_KEY_LANGUAGE_OVERRIDE[] = "LFFL0";
    static constexpr char SAVE_KEY_LANGUAGE_CODE_OVERRIDE[] = "LFFL";
    static constexpr char INVALID_STRING[] = "INVALID";

    /// What to show instead of a language that the table lacks.
    struct LanguageMap {
        struct Pair {
            static void Describe(engine::Type<Pair>& type);
            ELanguage _mapFrom{};
            ELanguage _mapTo{};
        };
        static void Describe(engine::Type<LanguageMap>& type);
        std::vector<Pair> _pairs;
    };

    struct Settings {
        static void Describe(engine::Type<Settings>& type);
        LanguageMap _languageMap;
    };

    /// Each text of the table's member "localisation" by its key ("Menu.Play"), with its texts by language: a text is
    /// an object that gives one as a string, and the objects above it nest it by the parts of its key.
    static std::vector<std::pair<std::string, JsonPtr>> TextsOf(const JsonPtr& document);
    /// As the table's list spells it, the code of the language that stands in for any that lacks a text: the first of
    /// the default languages that the list gives. Empty when it gives none.
    static std::string FirstLanguageCodeOf(const JsonPtr& document);

    /// Loads the resource "localisation" on first use.
    static engine::Ref<LocalisationFacade> Instance();
    static engine::Event<>& _pOnTextRefresh();
    static const std::vector<ELanguage>& _pDefaultLanguages();
    static ELanguage _pDefaultLanguage();
    /// Null without the resource.
    static const Settings* _pSettings();
    // The stored overrides. The code wins.
    static std::optional<ELanguage> _pLanguageOverride();
    static void _pLanguageOverride(std::optional<ELanguage> language);
    static std::string _pLanguageCodeOverride();
    static void _pLanguageCodeOverride(const std::string& code);

    bool _pHasLanguage() const { return _language.has_value(); }
    /// Throws without one.
    ELanguage language() const { return _language.value(); }
    /// As the table's list spells it; empty when it is not listed.
    std::string _pLanguageCode();
    std::string _pDefaultLanguageCode();
    /// None when the table has no list.
    const std::optional<std::vector<ELanguage>>& _pAvailableLanguages();

    // These store the choice for later runs.
    void SetLanguageOverride(ELanguage language);
    void SetLanguageCodeOverride(const std::string& languageCode);
    void SetNoLanguageOverride();

    void Initialise(JsonPtr document);
    void Reinitialize();
    /// Only one of the available languages.
    void SetLanguage(ELanguage language);
    /// That language, or its nearest available relative.
    void SetWantLanguage(ELanguage wanted);
    void SetLanguageCode(const std::string& code);
    void SetSystemLanguage(engine::SystemLanguage systemLanguage = engine::Device().language);
    void SetNoLanguage() { _language.reset(); }

    /// Merges the member "localisation" over the table, for the rest of the run.
    void ApplyPatch(const JsonPtr& patchData);
    void BeginPatches() { _patchJobs.BeginJob(); }
    void EndPatches() { _patchJobs.EndJob(); }
    void SendTextRefreshEvent() { _pOnTextRefresh()(); }

    bool _pIsRightToLeftLanguage() const { return false; }
    std::string FixRightToLeftText(std::string text, int /*maxCharsPerLine*/, bool /*isIgnoreNumbers*/) const {
        return text;
    }
    bool TryGetSystemLanguageInfo(std::string& language, std::string& region) const;

private:
    static std::optional<ELanguage> ValidateLanguage(ELanguage language,
                                                     const std::optional<std::vector<ELanguage>>& valid);
    /// How it says that neither the language nor a relative is available.
    void SetWantLanguage(ELanguage wanted, engine::LogType ifUnavailable);
    void ApplyPatchData();
    void SetDefaultLanguage();
    void ForgetAvailableLanguages();
    /// Logs for each available language the keys of the texts that it lacks.
    void LogTextsThatEachLanguageLacks();
    void TryParseLanguageStrings(const std::vector<std::string>& codes);
    std::string CodeOf(ELanguage language);

    TavrinEngine::JobCounter _patchJobs{[this] { ApplyPatchData(); }};
    std::optional<ELanguage> _language;
    std::optional<std::vector<ELanguage>> _availableLanguages;
    std::vector<std::string> _availableLanguageStrs;
    std::vector<std::string> _availableLanguageCodes;
    std::map<ELanguage, std::string> _availableLanguageCodesLookup;
};

class LocalisationFacadeSettings
    : public TavrinEngine::ResourceLoadedSettings<LocalisationFacadeSettings, LocalisationFacade::Settings> {};
