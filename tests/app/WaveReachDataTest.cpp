#include "app/DataTest.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/DataBlueprint.h"

using DataBlueprints::BlueprintManager;
using DataBlueprints::DataBlueprint;

namespace {

using Names = std::vector<std::string>;

/// The blueprints that an area names, by name or as blueprints.
std::vector<const DataBlueprint*> Named(const DataBlueprint& area, const std::string& key) {
    Names names;
    if (!area.TryGetBlueprintNameArray(key, names)) area.TryGetStringArray(key, names);
    std::vector<const DataBlueprint*> named;
    for (const std::string& name : names) {
        if (const DataBlueprint* found = BlueprintManager::GetBlueprint(name)) named.push_back(found);
    }
    return named;
}

/// The stages of every area that a ride or the tutorial can reach.
std::vector<const DataBlueprint*> StagesReached() {
    std::vector<const DataBlueprint*> areas = {BlueprintManager::GetBlueprint("A_Start"),
                                               BlueprintManager::GetBlueprint("A_Intro")};
    std::vector<const DataBlueprint*> stages;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]) continue;
        for (const DataBlueprint* stage : Named(*areas[i], "_stageNames")) {
            if (std::ranges::count(stages, stage) == 0) stages.push_back(stage);
        }
        for (const DataBlueprint* next : Named(*areas[i], "_nextAreas")) {
            if (std::ranges::count(areas, next) == 0) areas.push_back(next);
        }
    }
    return stages;
}

}  // namespace

// A stage starts each track from the first wave of its pool every time it runs, and runs as many as the track's count.
// Unshuffled, the waves past that count never start. An obstacle or pickup track may start one more in the very frame
// that the enemy waves end the stage, so only those past it are never reached.
TEST_F(DataTest, EveryWaveInAStagesPoolCanBeReached) {
    const struct {
        const char *track, *random, *noun;
        int spare;
    } tracks[] = {{"Enemy", "RandomEnemys", "enemy", 0},
                  {"Obstacle", "RandomObstacles", "obstacle", 1},
                  {"PickUp", "RandomPickUps", "pickup", 1}};
    const std::vector<const DataBlueprint*> stages = StagesReached();
    ASSERT_FALSE(stages.empty());
    for (const DataBlueprint* stage : stages) {
        for (const auto& [track, random, noun, spare] : tracks) {
            int count = 1;
            bool isShuffled = true;
            Names pool;
            stage->TryGetInt(std::string(track) + "Waves", count);
            stage->TryGetBool(random, isShuffled);
            const std::string poolKey = std::string(track) + "WavePool";
            if (isShuffled || !stage->TryGetBlueprintNameArray(poolKey, pool)) continue;
            const auto* property = stage->GetProperty(poolKey);
            for (int i = count + spare; i < std::ssize(pool); ++i) {
                ADD_FAILURE() << property->_place << ": " << pool[i] << " is never reached: " << stage->_pName()
                              << " runs " << count << " " << noun << " waves, the first " << count << " of " << poolKey
                              << " in order, as " << random
                              << " is false; move it among them, raise the count or shuffle the pool";
            }
        }
    }
}
