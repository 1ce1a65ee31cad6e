/*
 * Chooses the interface's language from a JSON table and keeps that choice in step with overrides
 * and patches. Instance loads the table and Initialise sets it up: patches are merged in, a
 * default is found, then a stored code, a stored language or the device's language is used, in
 * that order of precedence. The wish passes through ValidateLanguage, which may replace it with a
 * relative, and SetLanguage, which sends the text refresh. Table, patches, overrides and default
 * live in LocalisationStatics; the parsed list of languages is cached in the instance and must be
 * forgotten when its source changes.
 */
#include "ui/localisation/LocalisationFacade.h"

#include <fmt/ranges.h>

#include <set>

#include "core/collections/CollectionExtensions.h"
#include "core/json/JsonExtensions.h"
#include "core/singletons/Facades.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"
#include "savedata/prefs/PlayerPrefsValue.h"

using namespace engine;
using TavrinEngine::Localisation::ELanguage;
using TavrinEngine::Localisation::LanguageSupport;

namespace {

using StoredText = TavrinEngine::PlayerPrefsValue<std::string>;

StoredText StoredUnder(const char* key) {
    return {key, KeyValueStore::GetString, KeyValueStore::SetString, std::string(), true};
}

// Kept apart from the instance, so that Instance can look here for the object it creates and
// Reinitialize can start again from the loaded table.
struct LocalisationStatics {
    std::unique_ptr<LocalisationFacade> _instance;
    JsonPtr _localisationTable;
    // The patches received so far in one object, merged into the table again by each Initialise.
    JsonPtr _localisationPatchData;
    // While this is empty, _pDefaultLanguage answers with the first of the default languages.
    std::optional<ELanguage> _defaultLanguage;
    StoredText _languageOverride = StoredUnder(LocalisationFacade::SAVE_KEY_LANGUAGE_OVERRIDE);
    StoredText _languageCodeOverride = StoredUnder(LocalisationFacade::SAVE_KEY_LANGUAGE_CODE_OVERRIDE);
    Event<> onTextRefresh;
};

LocalisationStatics& Statics() { return Global<LocalisationStatics>(); }
// An empty text removes the entry, so a cleared override is the same as one that was not set.
void Store(StoredText& entry, const std::string& text) { text.empty() ? entry.Delete() : entry._pValue(text); }
void Complain(const std::string& text) { Log::Error(LocalisationFacade::LOG_TAG + text); }

/// Names the file and the place of a list of languages that would leave the table without any, which the messages
/// that follow from it cannot name. A file that cannot be parsed was named already.
void CheckLanguageList(const TextAsset& table, const JsonPtr& document) {
    const std::string file = table.FileName() + ": ";
    if (table.Text().empty()) return Complain(file + "the file is empty");
    if (!document) return;
    const JsonPtr list = Extensions::JsonAtPath(document, "localisation.Languages.list");
    if (!list || !list->IsString()) {
        return Complain(file + "localisation.Languages.list must be a text of language codes, such as \"en|fr\"");
    }
    // A list such as `|` counts as naming none, while `en||fr` passes here and has its blank entry
    // reported by TryParseLanguageStrings.
    if (std::ranges::all_of(Split(list->AsString(), '|'), &std::string::empty)) {
        Complain(file + "localisation.Languages.list names no language");
    }
}

// Walks down until a node has a string among its members. That node is taken as one text with a
// member for each language, and nothing below it is searched. {"Menu": {"Play": {"en": "Play"}}}
// yields the key `Menu.Play`.
void AddTexts(const JsonPtr& node, const std::string& key, std::vector<std::pair<std::string, JsonPtr>>& texts) {
    if (!node || !node->IsObject()) return;
    const auto isText = [](const JsonData::Member& member) { return member.second && member.second->IsString(); };
    if (std::ranges::any_of(node->Members(), isText)) return texts.emplace_back(key, node), void();
    for (const auto& [name, child] : node->Members()) AddTexts(child, key.empty() ? name : key + "." + name, texts);
}

}  // namespace

void LocalisationFacade::LanguageMap::Pair::Describe(Type<Pair>& type) {
    type.Field("_mapFrom", &Pair::_mapFrom).Field("_mapTo", &Pair::_mapTo);
}

void LocalisationFacade::LanguageMap::Describe(Type<LanguageMap>& type) { type.Field("_pairs", &LanguageMap::_pairs); }
void LocalisationFacade::Settings::Describe(Type<Settings>& type) {
    type.Field("_languageMap", &Settings::_languageMap);
}

// Creates the object on first use. A table that cannot be found gives a null document, with which
// Initialise still runs and still ends with a language.
Ref<LocalisationFacade> LocalisationFacade::Instance() {
    std::unique_ptr<LocalisationFacade>& instance = Statics()._instance;
    if (!instance) {
        // Published first: those who hear of the language ask for it.
        instance = std::make_unique<LocalisationFacade>();
        Facades<LocalisationFacade>::Register(instance.get());
        const Ref<TextAsset> table = Resources::Load<TextAsset>("localisation");
        const JsonPtr document = table ? Extensions::LoadJson(table->Text(), table->FileName()) : nullptr;
        if (table) CheckLanguageList(*table, document);
        instance->Initialise(document);
        // Has to follow Initialise, which settles the default language that the message refers to.
        instance->LogTextsThatEachLanguageLacks();
    }
    return instance.get();
}

Event<>& LocalisationFacade::_pOnTextRefresh() { return Statics().onTextRefresh; }
const std::vector<ELanguage>& LocalisationFacade::_pDefaultLanguages() { return LanguageSupport::_pDefaultLanguages(); }
ELanguage LocalisationFacade::_pDefaultLanguage() {
    return Statics()._defaultLanguage.value_or(_pDefaultLanguages()[0]);
}

const LocalisationFacade::Settings* LocalisationFacade::_pSettings() {
    return LocalisationFacadeSettings::GetSettings("LocalisationFacadeSettings");
}

// The override is stored by name; a name that ELanguage does not know counts as no override.
std::optional<ELanguage> LocalisationFacade::_pLanguageOverride() {
    ELanguage language{};
    if (LanguageSupport::TryGetLanguageFromName(Statics()._languageOverride._pValue(), language)) return language;
    return std::nullopt;
}

void LocalisationFacade::_pLanguageOverride(std::optional<ELanguage> language) {
    Store(Statics()._languageOverride, language ? EnumName(*language) : "");
}

std::string LocalisationFacade::_pLanguageCodeOverride() { return Statics()._languageCodeOverride._pValue(); }
void LocalisationFacade::_pLanguageCodeOverride(const std::string& code) {
    Store(Statics()._languageCodeOverride, code);
}

void LocalisationFacade::SetLanguageOverride(ELanguage language) {
    // The code has to go, because Initialise prefers a stored code and would pass over the
    // language.
    _pLanguageCodeOverride("");
    _pLanguageOverride(language);
    Reinitialize();
}

void LocalisationFacade::SetLanguageCodeOverride(const std::string& languageCode) {
    // With an empty code this leaves neither override, which is how SetNoLanguageOverride returns
    // to the device's language.
    _pLanguageOverride(std::nullopt);
    _pLanguageCodeOverride(languageCode);
    Reinitialize();
}

void LocalisationFacade::SetNoLanguageOverride() { SetLanguageCodeOverride(""); }
void LocalisationFacade::Reinitialize() { Initialise(Statics()._localisationTable); }

// The steps build on one another: patches can change the list of languages, the default is chosen
// from that list, and the wish is checked against it.
void LocalisationFacade::Initialise(JsonPtr document) {
    Statics()._localisationTable = document;
    _localisation = Extensions::TryGet(document, "localisation");
    ForgetAvailableLanguages();
    ApplyPatchData();
    // ApplyPatchData may have chosen it already; without patches, a default from an earlier run is
    // kept.
    if (!Statics()._defaultLanguage) SetDefaultLanguage();

    if (!_pLanguageCodeOverride().empty()) {
        SetLanguageCode(_pLanguageCodeOverride());
    } else if (const auto language = _pLanguageOverride()) {
        SetWantLanguage(*language);
    } else {
        SetSystemLanguage();
    }
    // Applies when none of the three routes has left a language. The direct assignment sends no
    // text refresh.
    if (!_language) _language = _pDefaultLanguage();
}

std::vector<std::pair<std::string, JsonPtr>> LocalisationFacade::TextsOf(const JsonPtr& document) {
    std::vector<std::pair<std::string, JsonPtr>> texts;
    const JsonPtr table = Extensions::TryGet(document, "localisation");
    for (const auto& [name, child] : table && table->IsObject() ? table->Members() : JsonData::MemberList()) {
        // `Languages` holds the list of codes, a string that would make AddTexts take the node for
        // a text.
        if (name != "Languages") AddTexts(child, name, texts);
    }
    return texts;
}

// The preference of the defaults outweighs the order of the list: `fr|en-US|en-GB` gives `en-GB`,
// as English has no entry and English_GB comes before English_US. The code is returned as written,
// since texts are looked up under that spelling.
std::string LocalisationFacade::FirstLanguageCodeOf(const JsonPtr& document) {
    const JsonPtr list = Extensions::JsonAtPath(document, "localisation.Languages.list");
    if (!list || !list->IsString()) return {};
    const std::vector<std::string> codes = Split(list->AsString(), '|');
    for (const ELanguage wanted : _pDefaultLanguages()) {
        for (const std::string& code : codes) {
            ELanguage language{};
            if (LanguageSupport::TryGetLanguageFromCode(code, language) && language == wanted) return code;
        }
    }
    return {};
}

// Reports gaps in the translations as information, with one message per language. A member that is
// not a string counts as lacking.
void LocalisationFacade::LogTextsThatEachLanguageLacks() {
    const auto texts = TextsOf(Statics()._localisationTable);
    if (!_pAvailableLanguages()) return;
    for (const std::string& code : _availableLanguageCodes) {
        std::vector<std::string> lacking;
        for (const auto& [key, text] : texts) {
            if (!Extensions::TryGet(text, code, JsonType::String)) lacking.push_back(key);
        }
        if (lacking.empty()) continue;
        // The default language has no other language to stand in for it, so its message names
        // INVALID_STRING.
        const std::string shown =
            code == _pDefaultLanguageCode() ? std::string("as ") + INVALID_STRING : "in " + _pDefaultLanguageCode();
        Log::Info(fmt::format("{}{} lacks {} of the {} texts, which show {} instead: {}", LOG_TAG, code, lacking.size(),
                              texts.size(), shown, fmt::join(lacking, ", ")));
    }
}

// Needs the table in place, as it reads the available languages. On failure the old default is
// dropped, and _pDefaultLanguage falls back to the first of the default languages.
void LocalisationFacade::SetDefaultLanguage() {
    ELanguage language{};
    if (_pAvailableLanguages() &&
        Utils::TryGetCommonListElement(_pDefaultLanguages(), *_availableLanguages, language)) {
        Statics()._defaultLanguage = language;
    } else {
        Statics()._defaultLanguage.reset();
        Complain("SetDefaultLanguage: Failed to set a valid default language");
    }
}

// The four are filled together and must be emptied together. The reset optional is what makes
// _pAvailableLanguages read the list again.
void LocalisationFacade::ForgetAvailableLanguages() {
    _availableLanguages.reset();
    _availableLanguageStrs.clear();
    _availableLanguageCodes.clear();
    _availableLanguageCodesLookup.clear();
}

// Reads the list on demand and keeps the result. Without a usable list there is no value, and the
// next call looks again.
const std::optional<std::vector<ELanguage>>& LocalisationFacade::_pAvailableLanguages() {
    if (!_availableLanguages) {
        const JsonPtr list = GetData("Languages/list");
        if (list && list->IsString()) TryParseLanguageStrings(Split(list->AsString(), '|'));
    }
    return _availableLanguages;
}

void LocalisationFacade::TryParseLanguageStrings(const std::vector<std::string>& codes) {
    // Set before the loop, so that a list of refused codes gives an empty vector instead of no
    // value. The difference counts: without a value ValidateLanguage accepts whatever it is asked
    // for.
    _availableLanguages.emplace();
    // Also those that were refused, so that a repeat is told as a repeat.
    std::set<std::string> seen;
    for (size_t i = 0; i < codes.size(); i++) {
        const std::string& code = codes[i];
        ELanguage language{};
        if (code.empty()) {
            Complain("TryParseLanguageStrings: Null or empty input language at idx: " + ToText(i));
        } else if (!seen.insert(code).second) {
            Complain("TryParseLanguageStrings: Duplicate input language: " + code);
        } else if (!LanguageSupport::TryGetLanguageFromCode(code, language)) {
            Complain("TryParseLanguageStrings: Unexpected input language: " + code);
        } else if (!_availableLanguageCodesLookup.emplace(language, code).second) {
            // `pt|por` names Portuguese twice; emplace has kept `pt`, and the second code is
            // refused.
            Complain("TryParseLanguageStrings: Duplicate output language: " + EnumName(language));
        } else {
            // The three lists grow together, so the same index means the same language in each.
            _availableLanguages->push_back(language);
            _availableLanguageStrs.push_back(EnumName(language));
            _availableLanguageCodes.push_back(code);
        }
    }
}

// Asks _pAvailableLanguages first because that call fills the lookup. A language that is not
// listed gives an empty text.
std::string LocalisationFacade::CodeOf(ELanguage language) {
    const bool isListed = _pAvailableLanguages() && _availableLanguageCodesLookup.contains(language);
    return isListed ? _availableLanguageCodesLookup.at(language) : "";
}

std::string LocalisationFacade::_pLanguageCode() { return _language ? CodeOf(*_language) : ""; }
std::string LocalisationFacade::_pDefaultLanguageCode() { return CodeOf(_pDefaultLanguage()); }

// An empty code goes to SetNoLanguage without a complaint; one that cannot be read is logged
// first.
void LocalisationFacade::SetLanguageCode(const std::string& code) {
    ELanguage language{};
    if (LanguageSupport::TryGetLanguageFromCode(code, language)) return SetWantLanguage(language);
    if (!code.empty()) Complain("SetLanguageCode: Unexpected language code: " + code);
    SetNoLanguage();
}

// The cast relies on ELanguage having the device's numbers, which CheckMotivaLanguageSupport
// compares.
void LocalisationFacade::SetSystemLanguage(SystemLanguage systemLanguage) {
    // A device in a language that the table lacks is no fault: the default language stands in for it.
    if (systemLanguage != SystemLanguage::Unknown)
        return SetWantLanguage(static_cast<ELanguage>(systemLanguage), LogType::Warning);
    Log::Warning(std::string(LOG_TAG) + "GetLanguageCode: Unknown system language");
    SetNoLanguage();
}

void LocalisationFacade::SetWantLanguage(ELanguage wanted) { SetWantLanguage(wanted, LogType::Error); }

// `ifUnavailable` sets how severely a miss is logged: as an error for a language that was asked
// for, as a warning for the device's own.
void LocalisationFacade::SetWantLanguage(ELanguage wanted, LogType ifUnavailable) {
    if (const auto language = ValidateLanguage(wanted, _pAvailableLanguages())) return SetLanguage(*language);
    Log::Write(ifUnavailable, LOG_TAG + ("SetWantLanguage: No valid language for: " + EnumName(wanted)));
    SetNoLanguage();
}

// Tries the language itself, then the settings' map, then its parent and last its family. With
// English_US alone listed and no mapping, English_GB leads to English, which has no parent, and
// the family of English supplies English_US. Without a list the language passes unchecked.
std::optional<ELanguage> LocalisationFacade::ValidateLanguage(ELanguage language,
                                                              const std::optional<std::vector<ELanguage>>& valid) {
    if (!valid || std::ranges::count(*valid, language)) return language;
    if (const Settings* settings = _pSettings()) {
        for (const LanguageMap::Pair& pair : settings->_languageMap._pairs) {
            // The target is not compared with the list here; SetLanguage does that.
            if (pair._mapFrom == language) return pair._mapTo;
        }
    }
    ELanguage relative{};
    if (LanguageSupport::TryGetParentLanguage(language, relative)) return ValidateLanguage(relative, valid);
    std::vector<ELanguage> family;
    // `*valid` has a value here, as the first test returns when there is none.
    if (LanguageSupport::TryGetLanguageFamily(language, family) &&
        Utils::TryGetCommonListElement(family, *valid, relative))
        return relative;
    return std::nullopt;
}

// A repeated choice sends no refresh, and a refused one leaves the current language in place.
void LocalisationFacade::SetLanguage(ELanguage language) {
    if (_language == language) return;
    if (!_pAvailableLanguages() || _availableLanguages->empty()) {
        Complain("SetLanguage: No available languages");
    } else if (!std::ranges::count(*_availableLanguages, language)) {
        Complain("SetLanguage: Language not available: " + EnumName(language));
    } else {
        _language = language;
        SendTextRefreshEvent();
    }
}

// Adds to the patches received before and keeps the sum in the statics, so that it outlasts a
// later Initialise, which starts from the loaded table.
void LocalisationFacade::ApplyPatch(const JsonPtr& patchData) {
    if (!patchData || !patchData->IsObject()) return;
    BeginPatches();
    JsonPtr& merged = Statics()._localisationPatchData;
    merged = Extensions::MergeJsonObjects(merged, Extensions::TryGet(patchData, "localisation"));
    EndPatches();
}

void LocalisationFacade::ApplyPatchData() {
    if (!Statics()._localisationPatchData) return;
    _localisation = Extensions::MergeJsonObjects(_localisation, Statics()._localisationPatchData);
    // The merge may have replaced the list of languages, so the cached list and the default drawn
    // from it are renewed before the listeners are told.
    ForgetAvailableLanguages();
    SetDefaultLanguage();
    SendTextRefreshEvent();
}

// Answers false and empties both texts, so a caller finds no leftovers in them.
bool LocalisationFacade::TryGetSystemLanguageInfo(std::string& language, std::string& region) const {
    language = region = "";
    return false;
}
