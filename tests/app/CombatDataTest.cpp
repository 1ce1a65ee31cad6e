/*
 * Checks the shipped combat data against what the code expects of it: star icons on the HUD,
 * object pools, the swords of each bike and the riders' animator controllers. The expectations
 * come from enums, reflected fields and the constants in GlobalDefines, and the data from resource
 * files and templates. The pool and sword tests must call FillPools first, because they draw
 * objects from the pools. Most failure messages name the data file or place concerned.
 */
#include <numeric>

#include "actors/bike/ActorDataBike.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/weapons/Weapon.h"
#include "app/DataTest.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "core/pools/ObjectPoolProject.h"
#include "core/reflection/ReflectionExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Timeline.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Type.h"
#include "progression/cards/ModuleManager.h"

using namespace DataBlueprints;
using namespace engine;
using namespace GameDefines;

namespace {

// Runs the initialisation by hand instead of over frames: it starts the pools, then repeats their
// update until they report ready. Callers can therefore draw objects as soon as it returns.
void FillPools(Ref<SceneObject> registry) {
    const auto pools = registry->GetComponent<ObjectPoolProject>();
    pools->OnStartInitialising();
    while (!pools->_pPoolsReadyForUse()) pools->OnUpdateInitialising();
}

/// The most stars that the star cards add, with the best of them in every slot, each at its highest level.
int MostStarsFromCards() {
    // Holds one number for each card file; a card without a star modifier counts as 0.
    std::vector<int> best;
    for (const ResourceFile& file : Resources::List("cards")) {
        if (file.path.extension() != ".json") continue;
        int most = 0;
        // The callback returns false for each node, so the search never stops early and reaches
        // every modifier in the card. Taking the maximum counts a card at its best level instead
        // of adding its levels up.
        DataTest::FindNode(file.ReadJson(), [&](const DataNode& node) {
            const DataNode* kind = node.IsObject() ? node.Find("class") : nullptr;
            if (kind && kind->AsString() == "ShurikenCountMod")
                most = std::max(most, node.Find("_countModifier")->AsInt());
            return false;
        });
        best.push_back(most);
    }
    std::ranges::sort(best, std::greater());
    // Keeps the largest numbers, one for each slot. Cards worth 4, 0 and 10 with two slots, say,
    // would give 10 + 4 = 14.
    best.resize(std::min<size_t>(best.size(), ModuleManager::SLOT_COUNT));
    return std::accumulate(best.begin(), best.end(), 0);
}

constexpr const char* POOLS = R"({"template": "pools/Pools", "components": {"InitialisationProxy": null}})";

}  // namespace

// A bike's stars are limited so that, with the best star cards, the HUD has an icon for each.
TEST_F(DataTest, TheHudShowsEveryStarThatABikeCanCarry) {
    const DataNode hud = Resources::FindFile("screens/Screen_HUD", ".json")->ReadJson();
    const DataNode* stars = FindNode(hud, [](const DataNode& node) { return node.Key() == "UIBulletController"; });
    ASSERT_TRUE(stars && stars->Find("_images"));
    // The limit is read from the field's own declaration, so this test follows when the limit is
    // changed there.
    const FieldInfo* limit = Extensions::GetFieldInfo(TypeOf<ActorDataBike>(), "_ammoStars");
    ASSERT_TRUE(limit);
    // The sum may equal the number of icons: with a limit of 10 and 22 stars from cards, 32 icons
    // are just enough.
    EXPECT_LE(static_cast<int>(limit->most) + MostStarsFromCards(), std::ssize(stars->Find("_images")->Items()))
        << limit->why;
}

TEST_F(DataTest, EveryPoolExistsAndGivesSomething) {
    FillPools(Spawn(POOLS));
    for (const ePooledObjects pool : EnumValues<ePooledObjects>()) {
        // These two enumerators stand for no pool of their own.
        if (pool == ePooledObjects::ANY || pool == ePooledObjects::NUM_POOLS) continue;
        const std::string name = EnumName(pool);
        const std::string listed = PlaceOf("pools/Pools.json", "template", "pools/" + name);
        // PlaceOf adds a position after the file name when it finds the entry, and gives the bare
        // file name when it does not. The ending ".json" thus tells a pool that is not listed from
        // one that is listed but gives nothing, and the message differs accordingly.
        const bool isListed = !listed.ends_with(".json");
        EXPECT_TRUE(ObjectPoolProject::GetObjectFromPool(pool))
            << (isListed ? "pools/" + name + ".json: gives no copy; it is listed at " + listed
                         : listed + ": lists no pool " + name + ", which ePooledObjects names");
    }
}

TEST_F(DataTest, EveryBikeHasAWorkingSwordInEachHand) {
    // The weapons are drawn from pools below, so the pools have to be filled before any bike is
    // looked at.
    FillPools(Spawn(POOLS));
    const auto bikes = InTemplates<ActorDataBike>();
    ASSERT_FALSE(bikes.empty());
    for (const auto& [bike, file] : bikes) {
        if (bike->_pBlueprintName() == "Bike") continue;  // the bare base
        for (const char* hand : {"_attachLeftHand", "_attachRightHand"}) {
            // May be null when the blueprint has no such property. Then no names are found, the
            // loop is skipped, and the count of 0 fails below with the blueprint's file as the
            // place.
            const DataBlueprintProperty* held = bike->_pBlueprint()->GetProperty(hand);
            std::vector<std::string> names;
            bike->_pBlueprint()->TryGetStringArray(hand, names);
            int swords = 0;
            for (const std::string& name : names) {
                const DataBlueprint* blueprint = BlueprintManager::GetBlueprint(name);
                ASSERT_TRUE(blueprint) << held->_place << ": there is no blueprint " << name;
                // A weapon's blueprint only names its pool; the name is parsed to the enum and the
                // weapon itself comes from that pool.
                const auto object = ObjectPoolProject::GetObjectFromPool(
                    GlobalDefines::ParseEnum<ePooledObjects>(blueprint->GetString(GlobalDefines::BPPARAM_POOL_NAME)));
                // The condition adds 1 or 0. A katana without a collider, or on another layer than
                // LAYER_WEAPON, adds 0, while other weapons in the same hand are allowed and not
                // counted.
                swords += object->GetComponent<Weapon>()->_pTypeWeapon() == eWeaponType::KATANA &&
                          object->GetComponent<Collider>() && object->Layer() == GlobalDefines::LAYER_WEAPON;
            }
            // Two swords in one hand fail just as none does.
            EXPECT_EQ(swords, 1) << (held ? held->_place : bike->_pBlueprint()->_pFile()) << ": the bike of " << file
                                 << " needs one sword in " << hand;
        }
    }
}

TEST_F(DataTest, TheRidersControllerHasAllThatTheCodeNames) {
    using G = GlobalDefines;
    using enum AnimatorController::ParameterType;
    // Grouped by type, because a parameter with the right hash but another type fails as well.
    const std::pair<AnimatorController::ParameterType, std::vector<int>> parameters[] = {
        {Trigger,
         {G::ANIMTRIGGER_SWIPE_BOTH, G::ANIMTRIGGER_SWIPE_SPECIAL, G::ANIMTRIGGER_SWIPE_BOTH_FINISH,
          G::ANIMTRIGGER_SWIPE_LEFT, G::ANIMTRIGGER_SWIPE_RIGHT, G::ANIMTRIGGER_SWIPE_LEFT_BUILDUP,
          G::ANIMTRIGGER_SWIPE_RIGHT_BUILDUP, G::ANIMTRIGGER_SWIPE_BOTH_BUILDUP, G::ANIMTRIGGER_WIND_UP_DONE,
          G::ANIMTRIGGER_MINE_BUILDUP, G::ANIMTRIGGER_STAR, G::ANIMTRIGGER_STAR_BUILDUP, G::ANIMTRIGGER_DEATH,
          G::ANIMTRIGGER_REBORN}},
        {Bool, {G::ANIMBOOL_TRICK, G::ANIMBOOL_TAUNT, G::ANIMBOOL_RIGHT, G::ANIMBOOL_PEDAL, G::ANIMBOOL_STUNNED}},
        {Int, {G::ANIMINT_TRICK_ID, G::ANIMINT_TAUNT_ID, G::ANIMINT_THROW_DIR, G::ANIMINT_DEATHANIM}}};

    // One layer, the states it must have, given by full path hash, and the method that each
    // state's clip must call through an event. An empty event asks for the states alone.
    struct Wanted {
        int layer;
        std::vector<int> states;
        std::string event;
    };
    const Wanted wanted[] = {
        {G::ANIMLAYER_ATTACKS, {G::ANIMSTATE_IDLE_SPEED0_ATTACK, G::ANIMSTATE_SPECIAL_SWIPE}, ""},
        {G::ANIMLAYER_ATTACKS,
         {G::ANIMSTATE_SWIPE_BOTH, G::ANIMSTATE_SWIPE_BOTH_BU, G::ANIMSTATE_SWIPE_LEFT, G::ANIMSTATE_SWIPE_RIGHT,
          G::ANIMSTATE_SPECIAL_SWIPE_SPECIAL},
         "TriggerSwipePfx"},
        {G::ANIMLAYER_ATTACKS,
         {G::ANIMSTATE_MINE_FORWARD, G::ANIMSTATE_MINE_BACK, G::ANIMSTATE_MINE_LEFT, G::ANIMSTATE_MINE_RIGHT,
          G::ANIMSTATE_STAR_FORWARD, G::ANIMSTATE_STAR_BACK, G::ANIMSTATE_STAR_LEFT, G::ANIMSTATE_STAR_RIGHT},
         "SpawnProjectileEvent"},
        {G::ANIMLAYER_LEAN, {G::ANIMSTATE_LEAN}, ""},
        {G::ANIMLAYER_TRICKS, {G::ANIMSTATE_IDLE_SPEED0_TRICKS}, ""},
        {G::ANIMLAYER_DEATH, {G::ANIMSTATE_IDLE_SPEED0_DEATH, G::ANIMSTATE_DEATH_INAIR}, ""},
        {G::ANIMLAYER_TAUNT, {G::ANIMSTATE_IDLE_SPEED0_TAUNT}, ""}};

    const auto riders = InTemplates<ManagerPawnlet>();
    ASSERT_FALSE(riders.empty());
    for (const auto& [rider, file] : riders) {
        const Ref<AnimatorController> controller = rider->GetComponent<Animator>()->Controller();
        // Adds the controller and the rider's file to each failure in this turn of the loop, since
        // the checks below mostly print a bare hash.
        SCOPED_TRACE("animators/" + controller->Name() + ".json, the animator controller of " + file);
        for (const auto& [type, hashes] : parameters) {
            for (const int hash : hashes) {
                const auto found =
                    std::ranges::find(controller->Parameters(), hash, &AnimatorController::Parameter::hash);
                // The end test comes first, so a missing parameter is reported without reading
                // through the end iterator.
                EXPECT_TRUE(found != controller->Parameters().end() && found->type == type) << hash;
            }
        }
        for (const Wanted& want : wanted) {
            // A layer index beyond the controller's layers makes at() throw, which fails the test.
            const auto& states = controller->Layers().at(want.layer).states;
            for (const int hash : want.states) {
                const auto state = std::ranges::find(states, hash, &AnimatorController::State::fullPathHash);
                // Asserted, not just expected, because the state is read right after. The first
                // missing state therefore ends the test, while missing parameters are all
                // reported.
                ASSERT_NE(state, states.end()) << "layer " << want.layer << " lacks " << hash;
                if (want.event.empty()) continue;
                // One such event in the clip is enough; more do no harm here.
                EXPECT_GT(std::ranges::count(state->clip->Events(), want.event, &animation::ClipEvent::method), 0)
                    << state->name;
            }
        }
    }
}
