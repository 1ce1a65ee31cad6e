/*
 * Runs the player's bike into traffic, obstacles and pickups on the straight road, and checks
 * damage, scattering, rewards and the return of actors to their pools. Many tests loop over
 * several lives of one pooled actor, so that state left over from an earlier life shows up as a
 * failure. Such a loop usually resets the bike, fetches the same actor again through PlaceAgain,
 * lets time pass and compares. Tests that need the bike must call Ride first. Without it, actors
 * are placed relative to the world's origin.
 */
#include "actors/riding/StraightRoadTest.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "actors/traffic/ObstaclePart.h"
#include "actors/weapons/Weapon.h"
#include "engine/physics/Rigidbody.h"
#include "progression/cards/ModuleManager.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using namespace GameDefines;

namespace {

class RoadUsers : public StraightRoadTest {
protected:
    /// Rides into it from the middle of the road, at full health, and gives the damage of each hit taken.
    std::vector<float> Crash(Ref<ActorLogicBase> other, float seconds) {
        // The listener writes to this local by reference, so it has to be removed before the
        // method returns. The vector keeps hits apart, which lets callers demand exactly one.
        std::vector<float> hits;
        const auto listener =
            _bike->_OnTakeDamageSpecificActor.Add([&](auto, float amount) { hits.push_back(amount); });
        StepSeconds(seconds);
        _bike->_OnTakeDamageSpecificActor.Remove(listener);
        EXPECT_GT(_bike->_pPosition().z, other->_pPosition().z) << "the bike is held up";
        EXPECT_GT(_bike->_pVelocity().z, 55);
        return hits;
    }

    // Only x and y are put back. The bike keeps its z, so it moves on along the road from life to
    // life, and actors are placed ahead of wherever it has got to. The second of stepping brings
    // it up to speed again.
    void StartAfresh() {
        _bike->_pPosition({0, 0, _bike->_pPosition().z});
        _bike->Reset(true);
        StepSeconds(1);
    }

    /// The next life of that very actor: a pool hands out its other copies first.
    Ref<ActorLogicBase> PlaceAgain(Ref<ActorLogicBase> actor, const char* blueprint, Vector3 offset, float yaw = 0) {
        // The actor must be back in its pool before the loop, which ends only when the pool hands
        // out that same actor. Any other copy is returned at once. A null actor means a first
        // life, and then the first copy will do. The blueprint has to belong to the actor's own
        // pool.
        if (actor && actor->_pIsInUse()) actor->ReturnActor();
        for (;;) {
            const auto placed = Place(blueprint, offset, yaw);
            if (!actor || placed == actor) return placed;
            placed->ReturnActor();
        }
    }
};

// The two fixtures add nothing to RoadUsers. They are separate types so that each set of
// parameterised tests gets its own list of blueprint names.
class EachVehicle : public RoadUsers, public testing::WithParamInterface<const char*> {};
class EachObstacle : public RoadUsers, public testing::WithParamInterface<const char*> {};

TEST_P(EachVehicle, KeepsItsLaneWhicheverWayItFacedInItsLastLife) {
    Ref<ActorLogicBase> car;
    // The third life faces as the first did, but follows one that was turned round, so a direction
    // kept from the 180 life would show in the sign of the velocity.
    for (const float yaw : {0.0f, 180.0f, 0.0f}) {
        car = PlaceAgain(car, GetParam(), {4.5f, 0, 0}, yaw);
        StepSeconds(4);
        const float speed = car.As<ActorLogicNpc>()->_pSpeedBase();
        EXPECT_NEAR(car->_pVelocity().z, yaw == 0 ? speed : -speed, 0.5f);
        EXPECT_NEAR(car->_pPosition().x, 4.5f, 0.1f);
    }
    // The call is static and names no vehicle, so it reaches the car through the shared traffic
    // state.
    ActorDataNpc::StopAllTraffic();
    StepSeconds(2);
    EXPECT_LT(car->_pSpeed(), 0.1f);
}

TEST_P(EachVehicle, HurtsOnceInEveryLifeAndIsShovedAside) {
    Ride();
    Ref<ActorLogicBase> car;
    for (const float side : {-1.0f, 1.0f, -1.0f}) {  // a life on each side of the bike, and one more
        StartAfresh();
        car = PlaceAgain(car, GetParam(), {0.5f * side, 0, 50});
        // One matcher inside ElementsAre means exactly one hit: none at all fails, and so does a
        // second hit from the same car.
        EXPECT_THAT(Crash(car, 3.5f), testing::ElementsAre(testing::AllOf(testing::Gt(6), testing::Lt(25))));
        // Multiplying by the side folds both cases into one check. A car placed at -0.5 must end
        // left of -3, and one placed at 0.5 right of 3.
        EXPECT_GT(car->_pPosition().x * side, 3);
    }
}

// With an empty prefix the runs are told apart by their index in this list, so the one ending in
// /2 is TrafficBus.
INSTANTIATE_TEST_SUITE_P(, EachVehicle,
                         testing::Values("TrafficCar", "TrafficVan", "TrafficBus", "TrafficTruck", "TrafficTuctuc",
                                         "TrafficNeonCar1", "TrafficNeonCar2"));

TEST_P(EachObstacle, StandsScattersHurtsOnceAndIsWholeInItsNextLife) {
    Ride();
    Ref<ActorLogicBase> obstacle;
    std::vector<std::pair<Vector3, float>> built;
    for (int life = 0; life < 3; ++life) {
        StartAfresh();
        obstacle = PlaceAgain(obstacle, GetParam(), {-0.5f, 0, 200});
        const auto parts = obstacle->Owner()->GetComponentsInChildren<ObstaclePart>();
        const auto shift = [&](size_t i) { return Distance(parts[i]->Owner()->LocalPosition(), built[i].first); };
        // The first life records place and mass before any stepping. Later lives are held against
        // these values and not against the life before, so small drifts cannot add up unnoticed.
        if (life == 0) {
            for (const auto part : parts) {
                built.emplace_back(part->Owner()->LocalPosition(), part->GetComponent<Rigidbody>()->Mass());
            }
        }
        // Gives the parts time to settle. At about 60 a second the bike covers some 150 meanwhile,
        // short of the obstacle at 200, and it reaches it during the crash below.
        StepSeconds(2.5f);
        // Has to be an ASSERT, as the loops below index the recorded list by the parts' positions.
        ASSERT_EQ(parts.size(), built.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_LT(shift(i), 0.3f) << parts[i]->ToString();
            EXPECT_EQ(parts[i]->GetComponent<Rigidbody>()->Mass(), built[i].second);
        }

        EXPECT_THAT(Crash(obstacle, 2.5f), testing::ElementsAre(testing::AllOf(testing::Gt(4), testing::Lt(30))));
        int scattered = 0;
        // A part counts as scattered when it lies more than 3 from its first place or has been
        // switched off.
        for (size_t i = 0; i < parts.size(); ++i) scattered += shift(i) > 3 || !parts[i]->Owner()->IsActive();
        EXPECT_GT(scattered, 0);
        // Flings every part, including those that the bike missed, so that the next life has all
        // of them to restore.
        for (const auto part : parts) part->BlastAway();
        StepSeconds(1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(, EachObstacle,
                         testing::Values("ObstacleBoxPile", "ObstacleDiversionL", "ObstacleDiversionLCones",
                                         "ObstacleDiversionR", "ObstacleDiversionRCones", "ObstacleSignBlock",
                                         "ObstacleSignCones", "ObstacleSkip"));

TEST_F(RoadUsers, AHeadOnCrashCostsMoreThanTheMaximumButCanBeRiddenOut) {
    Ride();
    // The yaw of 180 turns the bus against the bike. Its 39 lies above the limit of 25 set for
    // vehicles going the same way, and Crash still requires the bike to get past at speed.
    EXPECT_THAT(Crash(Place("TrafficBus", {-0.5f, 0, 100}, 180), 3.5f),
                testing::ElementsAre(testing::FloatNear(39, 1)));
}

TEST_F(RoadUsers, TheSpecialMoveBlastsTrafficAwayUntilItsNextLife) {
    Spawn(
        R"({"components": {"ControllerSpecialMove": {"_energyMax": 100, "_speedBoost": 20, "_impulseFromBody": 60}}})");
    Ride();
    // The race must be marked as started and the bar filled to its maximum of 100 before the key
    // is pressed. The boost of 20 then gives the 80 checked below.
    ControllerSpecialMove::_pStartedRace(true);
    ControllerSpecialMove::_pBarValueChange(100);
    Input::InjectKeyPress(Key::F);
    StepSeconds(1);
    EXPECT_NEAR(_bike->_pSpeed(), 80, 1);

    const auto bus = Place("TrafficBus", {0, 0, 40}).As<ActorLogicNpc>();
    const float mass = bus->_pRigidbody()->Mass();
    EXPECT_TRUE(StepUntil([&] { return bus->_pPosition().y > 10; }, 2));
    // Takes the bus back while it is still in the air. It is placed at x = 9, out of the bike's
    // way, so that nothing but its new life decides its mass and footing.
    PlaceAgain(bus, "TrafficBus", {9, 0, 100});
    StepSeconds(1);
    EXPECT_EQ(bus->_pRigidbody()->Mass(), mass);
    EXPECT_TRUE(bus->_pIsGrounded());
}

TEST_F(RoadUsers, TrafficLeavesOnceItHasPassedOutOfViewInEveryLife) {
    const auto camera = Spawn(R"({"components": {"Camera": {}, "ControllerCamera": {"enabled": false}}})");
    Ref<ActorLogicBase> car;
    for (int life = 0; life < 3; ++life) {
        car = PlaceAgain(car, "TrafficCar", {0, 0, 300});
        // The car stands near z = 300, so a camera at 0 or 200 has it ahead and one at 400 has
        // passed it. A new life begins with the camera still at 400, but it is moved back to 0
        // before the next step.
        for (const auto& [cameraZ, stays] : {std::pair{0.0f, true}, {200.0f, true}, {400.0f, false}}) {
            camera->SetPosition({0, 5, cameraZ});
            Step(5);
            EXPECT_EQ(car->_pIsInUse(), stays) << cameraZ;
        }
    }
}

TEST_F(RoadUsers, PickupsHealRefillAndPayInEveryLife) {
    Spawn(R"({"components": {"StudsManager": {}, "ControllerSpecialMove": {"_energyMax": 100}}})");
    int studs = 0;
    StudsManager::_onStudsCollected().Add([&](int amount) { studs += amount; });
    Ride();
    const auto stars = _bike->GetWeaponOfType(eWeaponType::STAR);
    // Each function divides the gain by what one pickup is worth, so a single pickup reads as 1
    // whatever its kind. Health going from 10 to 40 gives (40 - 10) / 30 = 1.
    const std::pair<const char*, std::function<float()>> kinds[] = {
        {"PickupHealth", [&] { return (_bike->_pHealth() - 10) / 30; }},
        {"PickupAmmo", [&] { return stars->_pAmmo() / 3.0f; }},
        {"PickupEnergy", [] { return ControllerSpecialMove::_pBarValue() / 35; }},
        {"PickupStuds", [&] { return studs / 25.0f; }}};
    for (const auto& [name, portions] : kinds) {
        Ref<ActorLogicBase> pickup;
        for (int life = 0; life < 3; ++life) {
            _bike->_pHealth(10);
            stars->_pAmmo(0);
            // This call adds to the bar, so emptying it means adding the negative of its present
            // value.
            ControllerSpecialMove::_pBarValueChange(-ControllerSpecialMove::_pBarValue());
            studs = 0;
            pickup = PlaceAgain(pickup, name, {2, 0, 20});
            StepSeconds(0.6f);
            EXPECT_FALSE(pickup->_pIsInUse()) << name;
            EXPECT_NEAR(portions(), 1, 0.01f) << name;
        }
    }
}

TEST_F(RoadUsers, CardsRaiseHealthAboveTheMaximumUntilItDecays) {
    ModuleData& cards = Add<ModuleManager>()->_data;
    cards._maxHealthBonus = 20;
    cards._tempMaxHPBonus = 10;
    cards._tempMaxHPDecayTime = 5;
    Ride();
    EXPECT_EQ(_bike->_pHealth(), 120);
    _bike->Heal(50);
    // Healing 50 from 120 would make 170, but the total stops at 120 plus the temporary 10.
    EXPECT_EQ(_bike->_pHealth(), 130);
    StepSeconds(3);
    EXPECT_NEAR(_bike->_pHealth(), 120, 0.1f);
}

TEST_F(RoadUsers, ReturningAllPoolsTheTrafficAndDestroysThePlayer) {
    Ride();
    const auto car = Place("TrafficCar", {9, 0, 50});
    // The id is read now because the bike no longer exists after the return. The car is only
    // pooled, so it can still be asked for its id below.
    const int playerId = _bike->_pIdActor();
    ActorDataProject::ReturnAllActors();
    Step(2);
    EXPECT_FALSE(_bike);
    EXPECT_THAT(ActorDataBase::_pActorIds(), testing::Not(testing::Contains(playerId)));
    EXPECT_TRUE(ActorDataBase::ActorExists(car->_pIdActor()));
    // The largest float is the answer when no vehicle is in traffic, although the pooled car still
    // exists as an actor.
    EXPECT_EQ(ActorDataNpc::GetDistanceToNearestNpc({}), std::numeric_limits<float>::max());
}

}  // namespace
