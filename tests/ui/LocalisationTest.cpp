/*
 * Checks how language codes are read, how a table of texts picks a language, and what is reported
 * when the table is faulty. The tests put a table under the name localisation.json and then ask
 * for the facade, which reads it and logs its complaints. TakeErrors and TakeLog count the
 * messages that match a text, so an expected complaint is checked by its number.
 */
#include "core/json/JsonExtensions.h"
#include "engine/gui/Text.h"
#include "support/GameTest.h"
#include "ui/localisation/LocalisationFacade.h"
#include "ui/localisation/TavrinNGUILocalize.h"

using namespace engine;
using namespace TavrinEngine::Localisation;
using enum ELanguage;

class LocalisationTest : public GameClassesTest {
protected:
    // The table holds three texts: Play in English and French, Quit in English only, Odd in French
    // only.
    static Ref<LocalisationFacade> Load(const std::string& list) {
        Resources::AddText("localisation.json", R"({"localisation": {"Languages": {"list": ")" + list + R"("},
            "Menu": {"Play": {"en": "Play", "fr": "Jouer"}, "Quit": {"en": "Quit"}, "Odd": {"fr": "Seul"}}}})");
        return LocalisationFacade::Instance();
    }
};

TEST_F(LocalisationTest, ReadsCodes) {
    // Case and separator make no difference, and an unknown region falls back to the plain
    // language, as en-AU does to English. An empty expectation means that the code must be
    // refused.
    const std::pair<const char*, std::optional<ELanguage>> cases[] = {{"EN_gb", English_GB},
                                                                      {"engb", English_GB},
                                                                      {"en-AU", English},
                                                                      {"zh-Hant", ChineseTraditional},
                                                                      {"zh-x", Chinese},
                                                                      {"es-", Spanish_LatinAmerica},
                                                                      {"es-MX", Spanish_Mexico},
                                                                      {"ptbr", Portuguese_Brazil},
                                                                      {"fil", Filipino},
                                                                      {"-en", {}},
                                                                      {"xx", {}},
                                                                      {"", {}}};
    for (const auto& [code, expected] : cases) {
        ELanguage language{};
        // Wrapping the result leaves the language out of the comparison when the code is refused.
        EXPECT_EQ(LanguageSupport::TryGetLanguageFromCode(code, language) ? std::optional(language) : std::nullopt,
                  expected)
            << code;
    }
    std::vector<ELanguage> family;
    LanguageSupport::TryGetLanguageFamily(Spanish, family);
    // The relatives come first and the language asked for last.
    EXPECT_THAT(family, testing::ElementsAre(Spanish_Mexico, Spanish_LatinAmerica, Spanish));
}

TEST_F(LocalisationTest, FallsBackThroughRelativesToTheDefault) {
    // FR repeats fr despite its case. The first xx is unknown and the second a duplicate, so each
    // message comes once.
    const auto table = Load("en-gb|fr|es|FR|xx|xx");
    EXPECT_EQ(TakeErrors("Duplicate output language: French"), 1);
    EXPECT_EQ(TakeErrors("Unexpected input language: xx"), 1);
    EXPECT_EQ(TakeErrors("Duplicate input language: xx"), 1);
    EXPECT_EQ(table->language(), English_GB);
    // Mexican Spanish is not in the list, so its relative es stands in.
    table->SetWantLanguage(Spanish_Mexico);
    EXPECT_EQ(table->language(), Spanish);
    // No form of Chinese is listed, so this ends at the first language of the list, not at the
    // Spanish wished for before.
    table->SetLanguageOverride(ChineseTraditional);
    EXPECT_EQ(TakeErrors("No valid language for: ChineseTraditional"), 1);
    EXPECT_EQ(table->language(), English_GB);
    TakeErrors("Duplicate output");
    TakeErrors("input language: xx");
}

TEST_F(LocalisationTest, TheLogNamesTheTextsThatEachLanguageLacks) {
    Load("en|fr|de");
    EXPECT_EQ(TakeLog(LogType::Info, "fr lacks 1 of the 3 texts, which show in en instead: Menu.Quit"), 1);
    EXPECT_EQ(
        TakeLog(LogType::Info, "de lacks 3 of the 3 texts, which show in en instead: Menu.Play, Menu.Quit, Menu.Odd"),
        1);
    // Odd has no English text, and English is what the others fall back on, so for en itself
    // INVALID is all that is left.
    EXPECT_EQ(TakeLog(LogType::Info, "en lacks 1 of the 3 texts, which show as INVALID instead: Menu.Odd"), 1);
}

TEST_F(LocalisationTest, ADamagedTableIsNamedWithThePlaceOfTheDamage) {
    Resources::AddText("localisation.json",
                       "{\"localisation\": {\"Languages\": {\"list\": \"en\"},\n  \"Menu\": {\"Pl");
    const auto table = LocalisationFacade::Instance();
    EXPECT_EQ(
        TakeErrors("LoadJson: Exception:\nlocalisation.json: [json.exception.parse_error.101] parse error at line 2,"),
        1);
    EXPECT_FALSE(table->GetString("Menu.Play"));
    TakeErrors("[LocalisationFacade] ");
}

TEST_F(LocalisationTest, ATableWithoutLanguagesIsNamedWithTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"localisation": {"Languages": {"list": 12345}}})", "localisation.Languages.list must be a text"},
        {R"({"localisation": {"Languages": {"list": ["en"]}}})", "localisation.Languages.list must be a text"},
        {R"({"localisation": {"Menu": {}}})", "localisation.Languages.list must be a text"},
        {R"({"localisation": {"Languages": {"list": "|"}}})", "localisation.Languages.list names no language"},
        {"", "the file is empty"},
    };
    for (const auto& [table, complaint] : cases) {
        SCOPED_TRACE(table);
        Resources::AddText("localisation.json", table);
        LocalisationFacade::Instance();
        EXPECT_EQ(TakeErrors(std::string("[LocalisationFacade] localisation.json: ") + complaint), 1);
        TakeErrors("[LocalisationFacade] ");
        // A fresh start makes the next table be read by a new facade.
        Restart();
    }
}

TEST_F(LocalisationTest, LabelsFollowTheLanguageWhichIsKept) {
    const auto table = Load("en|fr");
    const auto label = [&](const std::string& key) {
        return Spawn(R"({"components": {"Text": {}, "TavrinNGUILocalize": {"key": ")" + key + R"("}}})")
            ->GetComponent<Text>();
    };
    const auto play = label("Menu.Play");
    // Data that names a missing text is refused as it loads; code may still ask for one.
    const auto missing = label("Menu.Play")->GetComponent<TavrinNGUILocalize>();
    missing->key = "Menu.Missing";
    missing->AssignTextFromKey();
    EXPECT_EQ(missing->GetComponent<Text>()->GetText(), "Menu.Missing");
    EXPECT_EQ(table->GetString("Menu/Odd"), "INVALID");
    // French serves for fr-CA, which is not listed, and the label made earlier changes without
    // being touched.
    table->SetLanguageCodeOverride("fr-CA");
    EXPECT_EQ(play->GetText(), "Jouer");
    // Quit has no French text, so the English one shows.
    EXPECT_EQ(table->GetString("Menu.Quit"), "Quit");
    table->ApplyPatch(Extensions::LoadJson(R"({"localisation": {"Menu": {"Play": {"fr": "Allez"}}}})"));
    EXPECT_EQ(play->GetText(), "Allez");

    Restart();
    // The list alone would give English, its first language; French shows that the choice outlived
    // the restart.
    EXPECT_EQ(Load("en|fr")->language(), French);
}
