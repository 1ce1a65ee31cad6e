#include <set>

#include "app/DataTest.h"
#include "engine/base/Text.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/cards/ModuleManager.h"
#include "progression/missions/MissionBag.h"
#include "ui/localisation/LocalisationFacade.h"

using namespace engine;

namespace {

Ref<SceneObject> Managers() { return Resources::Load<SceneObject>("boot/Progression"); }

std::string English(const std::string& key) { return LocalisationFacade::Instance()->GetString(key).value_or(""); }

TEST_F(DataTest, EveryCardIsListedHasTextsAndGivesSomethingAtEachLevel) {
    const auto manager = Instantiate(Managers())->GetComponentInChildren<ModuleManager>();
    ASSERT_TRUE(manager->IsValidInput());
    std::set<Module::ERarity> rarities;
    for (const Ref<Module> card : manager->_allModules) {
        SCOPED_TRACE(card->Name());
        rarities.insert(card->_rarity);
        EXPECT_NE(English("Module." + card->_id + ".Name"), "");
        EXPECT_NE(English("Module." + card->_id + ".Description"), "");
        for (const ListOfModifiers& level : card->_modifiers) EXPECT_FALSE(level._modifiers.empty());
    }
    EXPECT_EQ(rarities.size(), 4u);
    for (const ResourceFile& file : Resources::List("cards")) {
        if (file.path.extension() != ".json") continue;
        const Ref<Module> card = Resources::Load<Module>(file.name);
        if (!card || card->_id.empty()) continue;
        EXPECT_THAT(manager->_allModules, testing::Contains(card)) << file.name;
    }
}

TEST_F(DataTest, MissionsHaveUniqueNamesTextsAndEveryKindInEveryDifficulty) {
    std::set<std::string> names, kinds;
    for (const Ref<AMission> mission : Managers()->GetComponentsInChildren<AMission>(Inactive::Include)) {
        SCOPED_TRACE(mission->ToString());
        EXPECT_TRUE(names.insert(mission->Owner()->Name()).second);
        EXPECT_GT(mission->_targetValue, 0);
        EXPECT_THAT(English("Missions." + mission->_localId), testing::HasSubstr("{0"));
        kinds.insert(mission->ClassName() + EnumName(mission->_difficulty));
    }
    EXPECT_EQ(kinds.size(), 6u * 3);
}

TEST_F(DataTest, AchievementChainsHaveUniqueNamesTextsAndRisingThresholds) {
    std::set<std::string> names;
    for (const auto chain : Instantiate(Managers())->GetComponentInChildren<AchievementsFacade>()->_chains) {
        EXPECT_TRUE(names.insert(chain->Name()).second);
        int previous = 0;
        for (const Ref<AAchievement> step : chain->_achievements) {
            SCOPED_TRACE(step->Name());
            EXPECT_TRUE(names.insert(step->Name()).second);
            EXPECT_THAT(English("Achievements." + step->_localId), testing::HasSubstr("{0"));
            const int threshold = TryParseInt(Split(step->GetCompletionStatus(), '/').back()).value();
            EXPECT_GT(threshold, std::exchange(previous, threshold));
        }
    }
}

}  // namespace
