/*
 * Checks the localisation table from both sides: each label key in a template must lead to a plain
 * English text, and each text in the table must have a use. Uses are gathered from the string
 * values of the JSON data and from the string literals of the source code, which is read as text.
 */
#include <fstream>
#include <regex>
#include <set>

#include "app/DataTest.h"
#include "core/json/JsonExtensions.h"
#include "engine/gui/Text.h"
#include "engine/storage/Folders.h"
#include "ui/localisation/LocalisationFacade.h"
#include "ui/localisation/TavrinNGUILocalize.h"

using namespace engine;

namespace {

constexpr const char* TEXTS = "localisation.json";

/// Every text that the files of data/, but the table itself, give as a value.
std::set<std::string> TextsInData() {
    std::set<std::string> found;
    for (const ResourceFile& file : Resources::List("")) {
        // Were the table itself read, its own strings could pass for uses of its keys.
        if (file.path.extension() != ".json" || DataTest::FileName(file) == TEXTS) continue;
        const DataNode root = file.ReadJson();
        // Returns false for each node, so that the search goes through the whole file.
        DataTest::FindNode(root, [&](const DataNode& node) {
            if (node.IsString()) found.insert(node.AsString());
            return false;
        });
    }
    return found;
}

/// Every string literal of the game's code, with "Languages/list" read as "Languages.list".
std::set<std::string> TextsInCode() {
    // Resolves links, so src is looked for beside the real data folder. Throws if there is no data
    // beside the executable.
    const auto project = std::filesystem::canonical(Folders::Executable() / "data").parent_path();
    // An escaped character is taken as a pair, so an escaped quote does not end the literal. Group
    // 1 leaves out the outer quotes.
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        for (std::sregex_iterator match(text.begin(), text.end(), literal), end; match != end; ++match) {
            std::string value = (*match)[1].str();
            std::ranges::replace(value, '/', '.');
            found.insert(value);
        }
    }
    return found;
}

}  // namespace

TEST_F(DataTest, EveryTextKeyOfATemplateHasAnEnglishTextThatAsksForNoValue) {
    const auto labels = InTemplates<TavrinNGUILocalize>();
    // Without labels the loop would check nothing and the test would pass.
    ASSERT_FALSE(labels.empty());
    ASSERT_EQ(LocalisationFacade::Instance()->_pLanguageCode(), "en");
    // A label shows its text as it is: "{0}" would be shown as "{0}".
    const std::regex placeholder(R"(\{\d+(:[^{}|]*)?\})");
    for (const auto& [label, file] : labels) {
        if (label->key.empty()) continue;
        const std::string place = PlaceOf(file, "key", label->key);
        // A missing text becomes an empty one, so both fail in the same way.
        const std::string text = LocalisationFacade::Instance()->GetString(label->key).value_or("");
        EXPECT_TRUE(!text.empty() && text != LocalisationFacade::INVALID_STRING)
            << place << ": there is no English text at " << label->key << " in " << TEXTS;
        // "{0}" and "{1:N0}" match the pattern, while "{name}" does not.
        EXPECT_FALSE(std::regex_search(text, placeholder)) << PlaceOf(TEXTS, "en", text) << ": the label at " << place
                                                           << " passes no value for what \"" << text << "\" asks for";
        EXPECT_TRUE(label->GetComponent<Text>())
            << place << ": the key " << label->key << " is on an object with no Text";
    }
}

TEST_F(DataTest, EveryTextIsUsed) {
    const auto file = Resources::FindFile("localisation", ".json");
    ASSERT_TRUE(file);
    const auto texts = LocalisationFacade::TextsOf(Extensions::LoadJson(file->ReadAll(), TEXTS));
    ASSERT_FALSE(texts.empty());

    const std::set<std::string> inData = TextsInData(), inCode = TextsInCode();
    // What the code asks for by a key that it completes, such as "Missions." and the mission's id.
    const std::regex keyStart(R"(([A-Z]\w*\.)+)");
    // "Missions." and "Menu.Title." count as starts, "Missions" and "menu." do not. A literal
    // "Missions/" counts too, as its slash has become a dot.
    std::vector<std::string> starts;
    std::ranges::copy_if(inCode, std::back_inserter(starts),
                         [&](const std::string& text) { return std::regex_match(text, keyStart); });
    for (const auto& [key, text] : texts) {
        // A start vouches for all keys below it, so an unused text under "Missions." still passes.
        const bool isUsed =
            inData.contains(key) || inCode.contains(key) ||
            std::ranges::any_of(starts, [&](const std::string& start) { return key.starts_with(start); });
        EXPECT_TRUE(isUsed) << PlaceOfText(key) << ": nothing shows the text " << key;
    }
}
