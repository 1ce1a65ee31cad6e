/*
 * Walks the encounter blueprints from area to stage, wave, spawner and actor, and checks that the
 * pools reached this way are the ones that encounters should use. Listed takes each step down and
 * reports empty lists and unknown names as it goes, while CheckTrack gathers the pools into a map
 * shared by the three tracks of all the stages. The second test compares the road pieces on disk
 * with the road template and with the lists in the ride scene.
 */
#include <map>

#include "app/DataTest.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/DataBlueprint.h"
#include "core/pools/PooledObjects.h"
#include "ride/road/EnvironmentSection.h"

using DataBlueprints::BlueprintManager;
using DataBlueprints::DataBlueprint;
using engine::DataNode;

namespace {

using Names = std::vector<std::string>;

/// "file:line" of a property, inherited or not; the blueprint's file where it has none.
std::string PlaceIn(const DataBlueprint& blueprint, const std::string& key) {
    const auto* property = blueprint.GetProperty(key);
    return property ? property->_place : blueprint._pFile();
}

/// The blueprints that a property lists, which must be at least one.
std::vector<const DataBlueprint*> Listed(const DataBlueprint& blueprint, const std::string& key) {
    Names names;
    // The property may hold blueprint names or plain strings, so the second form is tried when the
    // first gives nothing. If both fail, the test is marked as failed and the caller gets an empty
    // list to loop over.
    if (!blueprint.TryGetBlueprintNameArray(key, names)) blueprint.TryGetStringArray(key, names);
    EXPECT_FALSE(names.empty()) << PlaceIn(blueprint, key) << ": " << blueprint._pName() << " lists nothing in " << key;
    std::vector<const DataBlueprint*> listed;
    for (const std::string& name : names) {
        const DataBlueprint* found = BlueprintManager::GetBlueprint(name);
        EXPECT_TRUE(found) << PlaceIn(blueprint, key) << ": there is no blueprint " << name;
        // An unknown name has already been reported, and is left out so that callers can
        // dereference each entry.
        if (found) listed.push_back(found);
    }
    return listed;
}

/// Adds the pools that a stage's track draws on, each with the place of an actor that names it.
void CheckTrack(const DataBlueprint& stage, const std::string& track, const std::string& typesKey,
                std::map<std::string, std::string>& pools) {
    constexpr float TOP_SPEED = 62;
    // The time a wave lasts at top speed, which is the shortest it can be. A StageLength of 6200
    // with 4 waves gives 1550 a wave, and 1550 / 62 = 25 seconds, so a spawner's TimeMax must be
    // below 25.
    const float seconds = stage.GetFloat("StageLength") / stage.GetInt(track + "Waves") / TOP_SPEED;
    for (const DataBlueprint* wave : Listed(stage, track + "WavePool")) {
        for (const DataBlueprint* spawner : Listed(*wave, "Spawners")) {
            EXPECT_LT(spawner->GetFloat("TimeMax"), seconds)
                << PlaceIn(*spawner, "TimeMax") << ": " << spawner->_pName() << " comes after the end of its wave in "
                << stage._pName() << ", at " << PlaceIn(stage, track + "WavePool");
            for (const DataBlueprint* actor : Listed(*spawner, typesKey)) {
                // emplace keeps the first place found for a pool; later actors of the same pool
                // change nothing.
                pools.emplace(actor->GetString("PoolObjectName"), PlaceIn(*actor, "PoolObjectName"));
            }
        }
    }
}

TEST_F(DataTest, TheAreasGoOnForEverAndUseEverythingThatCanBeMet) {
    std::vector<const DataBlueprint*> areas = {BlueprintManager::GetBlueprint("A_Start"),
                                               BlueprintManager::GetBlueprint("A_Intro")};
    std::map<std::string, std::string> pools;
    // The list grows while it is walked, so it is indexed: push_back may move the elements and
    // would invalidate iterators.
    for (size_t i = 0; i < areas.size(); ++i) {
        for (const DataBlueprint* stage : Listed(*areas[i], "_stageNames")) {
            CheckTrack(*stage, "Enemy", "EnemyTypes", pools);
            CheckTrack(*stage, "Obstacle", "ObstacleTypes", pools);
            CheckTrack(*stage, "PickUp", "PickupTypes", pools);
        }
        for (const DataBlueprint* next : Listed(*areas[i], "_nextAreas")) {
            // Areas may lead back to each other. Adding each one once is what ends the loop: with
            // A leading to B and B to A, the second A is not added.
            if (std::ranges::count(areas, next) == 0) areas.push_back(next);
        }
    }
    for (const ePooledObjects pool : engine::EnumValues<ePooledObjects>()) {
        const std::string name = engine::EnumName(pool);
        const bool isMet = name.starts_with("NPC_") || name.starts_with("OBST_") || name.starts_with("PICKUP_") ||
                           (name.starts_with("ENEMY_") && !name.starts_with("ENEMY_CHARACTER"));
        if (isMet) {
            EXPECT_TRUE(pools.contains(name))
                << "pools/" << name << ".json: no spawner of an area that a ride reaches makes anything of this pool";
        } else {
            // The message is built only on failure, when the key is present, so pools[name] adds
            // no entry here.
            EXPECT_FALSE(pools.contains(name)) << pools[name] << ": encounters may not spawn from the pool " << name;
        }
    }
}

TEST_F(DataTest, EveryPieceOfRoadIsOnTheRoadAndRidden) {
    const DataNode scene = ReadData("scenes/Ride.json");
    const auto listIn = [&](const char* key) {
        const DataNode* list = FindNode(scene, [&](const DataNode& node) { return node.Key() == key; });
        // The root stands in for a missing list, so that Place() can still be called on the
        // result. isIn finds nothing in a root that is not an array. The pointers lead into
        // `scene`, which has to outlive them.
        return list ? list : &scene;
    };
    const DataNode* options = listIn("sectionOptions");
    const DataNode* start = listIn("initSections");
    const auto isIn = [](const DataNode* list, const std::string& reference) {
        return list->IsArray() && std::ranges::any_of(list->Items(), [&](const DataNode& item) {
                   return item.IsString() && item.AsString() == reference;
               });
    };

    const std::vector<engine::ResourceFile> files = engine::Resources::List("ride/road");
    for (const engine::ResourceFile& file : files) {
        const auto piece = engine::Resources::Load<engine::SceneObject>(file.name);
        if (!piece || !piece->GetComponent<EnvironmentSection>()) continue;
        const bool isBase = std::ranges::any_of(files, [&](const engine::ResourceFile& other) {
            const DataNode root = other.ReadJson();
            const DataNode* base = root.Find("template");
            return base && base->IsString() && base->AsString() == file.name;
        });
        // A piece that another file uses as its template is a base to build on, and need not be on
        // the road itself.
        if (isBase) continue;
        const std::string onRoad = PlaceOf("ride/Road.json", "template", file.name);
        // PlaceOf gives back the bare file name, without a line, when it does not find the value.
        if (onRoad == "ride/Road.json") {
            ADD_FAILURE() << FileName(file) << ":1: this piece of road is not in ride/Road.json";
            continue;
        }
        const std::string name = piece->Name();
        // The two lists refer to a piece differently: one called Bend is "#Bend" in sectionOptions
        // and "/Road/Bend" in initSections. Being in either is enough.
        EXPECT_TRUE(isIn(options, "#" + name) || isIn(start, "/Road/" + name))
            << onRoad << ": the piece " << name << " is never ridden: add \"#" << name << "\" to sectionOptions at "
            << options->Place();
    }
}

}  // namespace
