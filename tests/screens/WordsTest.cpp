/*
 * Walks the localisation JSON for its English strings and fails on each one that uses a
 * disfavoured word for a thing the game already has a name for. EnglishTexts gathers key and text
 * pairs, and the test searches every text for each pattern, ignoring case.
 */
#include <regex>

#include "core/json/JsonExtensions.h"
#include "engine/assets/Resources.h"
#include "support/GameTest.h"

using namespace engine;
using WordsTest = GameTest;

namespace {

/// Every English text of the game, under its key.
void EnglishTexts(const JsonPtr& node, const std::string& key,
                  std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [name, child] : node->Members()) {
        if (name == "en" && child->IsString()) texts.emplace_back(key, child->AsString());
        // {"menu": {"play": {"en": "Go"}}} yields "Go" under "menu.play": the key is the path of
        // the object that holds "en".
        if (child->IsObject()) EnglishTexts(child, key.empty() ? name : key + "." + name, texts);
    }
}

}  // namespace

TEST_F(WordsTest, EachThingHasOneNameInEveryText) {
    struct Thing {
        const char* name;
        const char* otherNames;  // as a pattern
    };
    const Thing things[] = {
        {"defeat, for beating a rider", R"(\b(take down|takedown|kill))"},
        {"energy, for what fills the bar", R"(\bspecial energy)"},
        {"blade rush, for the move that the bar pays for", R"(\bspecial\b)"},
    };
    std::vector<std::pair<std::string, std::string>> texts;
    EnglishTexts(Extensions::LoadJson(Resources::Load<TextAsset>("localisation")->Text()), "", texts);
    // Without this floor, a walk that found nothing would pass.
    ASSERT_GT(texts.size(), 100u);
    for (const Thing& thing : things) {
        const std::regex others(thing.otherNames, std::regex::icase);
        for (const auto& [key, text] : texts)
            EXPECT_FALSE(std::regex_search(text, others)) << key << " \"" << text << "\" should say " << thing.name;
    }
}
