/*
 * Checks the cards, missions and achievement chains against the lists that make them available,
 * the localised texts and the rider blueprints. Cards and chains are loaded from their folders and
 * looked up in the managers of an instance of the boot template, so a file that nobody listed is
 * found; missions are read straight from their templates. Sets gather names and kinds across all
 * files, which is why the checks for duplicates and for completeness span whole folders.
 */
#include <set>

#include "app/DataTest.h"
#include "core/blueprints/BlueprintManager.h"
#include "engine/base/Text.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/cards/ModuleManager.h"
#include "progression/missions/MissionBag.h"
#include "progression/missions/Missions.h"
#include "ui/localisation/LocalisationFacade.h"

using namespace engine;

namespace {

constexpr const char* MANAGERS = "boot/Progression";
constexpr const char* TEXTS = "localisation.json";

Ref<SceneObject> Managers() { return Resources::Load<SceneObject>(MANAGERS); }

// A missing text and an empty one both come back as "", so the callers need to test for just one
// case.
std::string English(const std::string& key) { return LocalisationFacade::Instance()->GetString(key).value_or(""); }

/// The data files of that folder that hold an asset of class T, by resource name.
template <class T>
std::vector<ResourceFile> AssetFiles(std::string_view folder) {
    std::vector<ResourceFile> files = Resources::List(folder);
    std::erase_if(files, [](const ResourceFile& file) {
        // Loading as T gives null for an asset of another class, which drops it. The extension is
        // tested first, so other files are not loaded at all.
        return file.path.extension() != ".json" || !Resources::Load<T>(file.name);
    });
    return files;
}

/// The riders' blueprints: those of an enemy's pool.
bool IsEnemy(const std::string& blueprintName) {
    const auto* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(blueprintName);
    const std::string pool = blueprint ? blueprint->GetString("PoolObjectName") : "";
    // An unknown blueprint leaves the pool empty and so is no enemy. A pool starting with
    // ENEMY_CHARACTER also starts with ENEMY_, hence the second test. The encounter checks sort
    // pools by the same prefixes, so a change here belongs there too.
    return pool.starts_with("ENEMY_") && !pool.starts_with("ENEMY_CHARACTER");
}

TEST_F(DataTest, EveryCardIsListedHasTextsAndGivesSomethingAtEachLevel) {
    const auto manager = Instantiate(Managers())->GetComponentInChildren<ModuleManager>();
    // Stops the test on failure, because the loop below relies on the manager's list.
    ASSERT_TRUE(manager->IsValidInput());
    std::set<Module::ERarity> rarities;
    for (const ResourceFile& file : AssetFiles<Module>("cards")) {
        const Ref<Module> card = Resources::Load<Module>(file.name);
        // A card without an id is passed over before its rarity is counted, so it cannot stand in
        // for a missing rarity.
        if (card->_id.empty()) continue;
        const std::string place = PlaceOf(FileName(file), "_id", card->_id);
        rarities.insert(card->_rarity);
        EXPECT_THAT(manager->_allModules, testing::Contains(card))
            << place << ": the card is not in _allModules of cards/Catalogue.json";
        for (const char* text : {"Name", "Description"}) {
            // Both keys are built from the id: a card with the id Shield needs Module.Shield.Name
            // and Module.Shield.Description.
            EXPECT_NE(English("Module." + card->_id + "." + text), "")
                << place << ": the card has no text at Module." << card->_id << "." << text << " in " << TEXTS;
        }
        for (size_t level = 0; level < card->_modifiers.size(); ++level) {
            // Levels count from 0, in the message as well.
            EXPECT_FALSE(card->_modifiers[level]._modifiers.empty())
                << FileName(file) << ": the card gives nothing at level " << level;
        }
    }
    EXPECT_EQ(rarities.size(), 4u) << "cards/: keep a card of each rarity";
}

TEST_F(DataTest, MissionsHaveUniqueNamesTextsKnownRidersAndEveryKindInEveryDifficulty) {
    constexpr const char* ACROSS_RIDES = "across your rides";
    std::set<std::string> names, kinds;
    for (const ResourceFile& file : Resources::List("missions")) {
        const auto bag = Resources::Load<SceneObject>(file.name);
        // Null for a file that is not an object template, which then has no missions to offer.
        if (!bag) continue;
        for (const Ref<AMission> mission : bag->GetComponentsInChildren<AMission>(Inactive::Include)) {
            const std::string& name = mission->Owner()->Name();
            const std::string place = PlaceOf(FileName(file), "name", name);
            // insert reports false for a name already in the set. The set outlives the loop over
            // the files, so two missions in different files clash as well.
            EXPECT_TRUE(names.insert(name).second) << place << ": another mission is called " << name;
            EXPECT_GT(mission->_targetValue, 0) << place << ": " << name << " needs a target above 0";
            const std::string text = English("Missions." + mission->_localId);
            // The closing brace is left out on purpose of the match, so "{0}" and a form with a
            // format such as "{0:N0}" both pass.
            EXPECT_THAT(text, testing::HasSubstr("{0"))
                << place << ": " << name << " needs a text with {0} at Missions." << mission->_localId << " in "
                << TEXTS;
            // The words alone tell a goal that adds up over the rides from one that a single ride must reach.
            const bool addsUp = mission->_period == AMission::EPeriod::Ever;
            // Comparing two truths checks both directions: a mission of period Ever fails without
            // the phrase, and one of another period fails with it.
            EXPECT_EQ(text.find(ACROSS_RIDES) != std::string::npos, addsUp)
                << place << ": " << name << (addsUp ? " adds up over the rides" : " counts within one ride")
                << ", so its text at Missions." << mission->_localId << " in " << TEXTS
                << (addsUp ? " needs \"" : " may not say \"") << ACROSS_RIDES << "\"";
            // Joins class and difficulty into one key, so repeats of a pair count once. Six kinds
            // in three difficulties make the 18 expected at the end.
            kinds.insert(mission->ClassName() + EnumName(mission->_difficulty));
            if (const auto defeat = mission.As<MissionDefeatEnemies>()) {
                for (const std::string& rider : defeat->_enemyTypes) {
                    EXPECT_TRUE(IsEnemy(rider)) << PlaceOf(FileName(file), "_enemyTypes", rider) << ": " << name
                                                << " can never be done: no rider's blueprint is called " << rider;
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 6u * 3) << "missions/: every kind of mission is needed in each difficulty";
}

TEST_F(DataTest, AchievementChainsAreListedAndHaveUniqueNamesTextsAndRisingThresholds) {
    const auto facade = Instantiate(Managers())->GetComponentInChildren<AchievementsFacade>();
    const std::string managers = std::string(MANAGERS) + ".json";
    const DataNode managersFile = ReadData(managers);
    // Used for places in messages alone. It points into managersFile, which must therefore stay
    // alive, and may be null, in which case the messages name the file without a line.
    const DataNode* listed = FindNode(managersFile, [](const DataNode& node) { return node.Key() == "_chains"; });
    std::vector<std::pair<Ref<AchievementsChain>, std::string>> files;
    for (const ResourceFile& file : AssetFiles<AchievementsChain>("achievements")) {
        // Keeps each chain with its file name, so that the loop over the listed chains can find
        // the way back from a chain to its file.
        files.emplace_back(Resources::Load<AchievementsChain>(file.name), FileName(file));
        EXPECT_THAT(facade->_chains, testing::Contains(files.back().first))
            << FileName(file) << ":1: the chain is never shown: add \"" << file.name << "\" to _chains at "
            << (listed ? listed->Place() : managers);
    }
    std::set<std::string> names;
    for (const auto chain : facade->_chains) {
        const auto found = std::ranges::find(files, chain, &std::pair<Ref<AchievementsChain>, std::string>::first);
        // A listed chain that was not found in the achievements folder goes by its own name.
        const std::string file = found != files.end() ? found->second : chain->Name();
        EXPECT_TRUE(names.insert(chain->Name()).second)
            << (listed ? listed->Place() : managers) << ": the chain " << file << " is listed twice";
        int previous = 0;
        for (const Ref<AAchievement> step : chain->_achievements) {
            const std::string place = PlaceOf(file, "name", step->Name());
            // Steps share the set with the chains, so a step may not bear a chain's name, nor that
            // of a step in another chain.
            EXPECT_TRUE(names.insert(step->Name()).second) << place << ": another step is called " << step->Name();
            EXPECT_THAT(English("Achievements." + step->_localId), testing::HasSubstr("{0"))
                << place << ": " << step->Name() << " needs a text with {0} at Achievements." << step->_localId
                << " in " << TEXTS;
            // The threshold is taken from the end of the status text: "0/25" splits into "0" and
            // "25", which gives 25. value() throws when that part is no integer, and the test
            // fails.
            const int threshold = TryParseInt(Split(step->GetCompletionStatus(), '/').back()).value();
            // exchange hands over the old threshold while storing the new one. Steps of 10, 50 and
            // 50 compare as 10 > 0, 50 > 10 and 50 > 50, so the third fails; a first step of 0
            // fails too.
            EXPECT_GT(threshold, std::exchange(previous, threshold))
                << place << ": " << step->Name() << " needs a higher threshold than the step before";
        }
    }
}

}  // namespace
