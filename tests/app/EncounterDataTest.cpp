#include <set>

#include "app/DataTest.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/DataBlueprint.h"
#include "core/pools/PooledObjects.h"

using DataBlueprints::BlueprintManager;
using DataBlueprints::DataBlueprint;

namespace {

using Names = std::vector<std::string>;

/// The blueprints that a property lists, which must be at least one.
std::vector<const DataBlueprint*> Listed(const DataBlueprint& blueprint, const std::string& key) {
    Names names;
    if (!blueprint.TryGetBlueprintNameArray(key, names)) blueprint.TryGetStringArray(key, names);
    EXPECT_FALSE(names.empty()) << blueprint._pName() << " lacks " << key;
    std::vector<const DataBlueprint*> listed;
    for (const std::string& name : names) {
        if (const DataBlueprint* found = BlueprintManager::GetBlueprint(name)) listed.push_back(found);
    }
    EXPECT_EQ(listed.size(), names.size()) << blueprint._pName() << " names something unknown in " << key;
    return listed;
}

/// Adds the pools that a stage's track draws on.
void CheckTrack(const DataBlueprint& stage, const std::string& track, const std::string& typesKey,
                std::set<std::string>& pools) {
    constexpr float TOP_SPEED = 62;
    const float seconds = stage.GetFloat("StageLength") / stage.GetInt(track + "Waves") / TOP_SPEED;
    for (const DataBlueprint* wave : Listed(stage, track + "WavePool")) {
        for (const DataBlueprint* spawner : Listed(*wave, "Spawners")) {
            EXPECT_LT(spawner->GetFloat("TimeMax"), seconds) << spawner->_pName() << " is late in " << stage._pName();
            for (const DataBlueprint* actor : Listed(*spawner, typesKey)) {
                pools.insert(actor->GetString("PoolObjectName"));
            }
        }
    }
}

TEST_F(DataTest, TheAreasGoOnForEverAndUseEverythingThatCanBeMet) {
    std::vector<const DataBlueprint*> areas = {BlueprintManager::GetBlueprint("A_Start"),
                                               BlueprintManager::GetBlueprint("A_Intro")};
    std::set<std::string> pools;
    for (size_t i = 0; i < areas.size(); ++i) {
        for (const DataBlueprint* stage : Listed(*areas[i], "_stageNames")) {
            CheckTrack(*stage, "Enemy", "EnemyTypes", pools);
            CheckTrack(*stage, "Obstacle", "ObstacleTypes", pools);
            CheckTrack(*stage, "PickUp", "PickupTypes", pools);
        }
        for (const DataBlueprint* next : Listed(*areas[i], "_nextAreas")) {
            if (std::ranges::count(areas, next) == 0) areas.push_back(next);
        }
    }
    for (const ePooledObjects pool : engine::EnumValues<ePooledObjects>()) {
        const std::string name = engine::EnumName(pool);
        const bool isMet = name.starts_with("NPC_") || name.starts_with("OBST_") || name.starts_with("PICKUP_") ||
                           (name.starts_with("ENEMY_") && !name.starts_with("ENEMY_CHARACTER"));
        EXPECT_EQ(pools.contains(name), isMet) << name;
    }
}

}  // namespace
