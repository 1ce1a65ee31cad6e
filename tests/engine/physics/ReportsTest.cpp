/*
 * Checks what physics tells the game: contact and trigger callbacks, the errors for bad layer
 * settings, and the answers of ray, box and closest point queries. The callback tests attach a
 * Witness, run some steps and compare the names it wrote down in order. The query tests need no
 * steps, since a query sees objects where they were just placed. Layer 22 serves as one that
 * doesn't meet the default and bike layers.
 */
#include "PhysicsTest.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reports = PhysicsTest;
using Queries = PhysicsTest;

TEST_F(Reports, AContactGoesToTheBodyAndNamesBothCollidersByTheirOwnLayers) {
    // The truck has a body but no collider of its own; both colliders belong to children. Ghost
    // stands between the bike and Tail, so the bike has to pass through it first.
    const auto truck = Spawn(R"({"name": "Truck", "layer": 15, "components": {"Rigidbody": {"useGravity": false}},
        "children": [{"name": "Tail", "layer": 13, "position": [0, 0, -2], "components": {"BoxCollider": {}}},
                     {"name": "Ghost", "layer": 22, "position": [0, 0, -4], "components": {"BoxCollider": {}}}]})");
    const auto bike = Floating("Bike", {0, 0, -6});
    bike->Owner()->SetLayer(BikeLayer);
    bike->SetVelocity({0, 0, 20});
    const auto ofTruck = truck->AddComponent<Witness>(), ofBike = bike->Owner()->AddComponent<Witness>();
    // A disabled listener still hears its contacts, as the check of its first contact below relies
    // on.
    ofTruck->SetEnabled(false);
    FixedSteps(15);

    ASSERT_THAT(ofBike->heard, testing::Contains("touch Tail"));
    const Contact& contact = ofBike->contacts.at(0);
    EXPECT_EQ(contact.collider->Owner()->Name(), "Tail");
    // The object is the one with the body, while the collider's owner is the child that was hit.
    EXPECT_TRUE(contact.object == truck);
    EXPECT_THAT(contact.point, IsNear(Vector3(0, 0, -2.5f), 0.1f));
    // The normal points from the other collider towards the listener, here back against the bike's
    // motion.
    EXPECT_THAT(contact.normal, IsNear(Vector3::Back(), 1e-3f));
    EXPECT_THAT(contact.relativeVelocity, IsNear(Vector3(0, 0, -20), 1e-3f));
    EXPECT_TRUE(ofTruck->contacts.at(0).ownCollider == contact.collider);
    // Equal masses that don't bounce share the speed of 20.
    EXPECT_NEAR(truck->GetComponent<Rigidbody>()->Velocity().z, 10, 0.1f);
}

TEST_F(Reports, ATriggerOnAnAnimatedBoneEntersAnotherTrigger) {
    // The arm turns half way round in one second, and the sword reaches 3 out from it, because its
    // box ends at 1 and is scaled by 3.
    const auto rider = Spawn(R"({"components": {"Rigidbody": {"useGravity": false},
        "ClipPlayer": {"playOnEnable": true, "clip": {"tracks": {"Arm": {"rotation": [[0, [0, 0, 0]], [1, [0, 180, 0]]]}}}}},
        "children": [{"name": "Arm", "children": [{"name": "Sword", "layer": 16, "scale": [1, 1, 3],
            "components": {"BoxCollider": {"isTrigger": true, "size": [0.1, 0.1, 1], "center": [0, 0, 0.5]}}}]}]})");
    const auto box = Spawn(
        R"({"name": "HitBox", "layer": 17, "position": [3, 0, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    const auto ofBox = box->AddComponent<Witness>(), ofSword = rider->FindDescendant("Sword")->AddComponent<Witness>();
    // At 0.3 s the arm has turned 54 degrees and the tip is at x 2.4, just short of the box, which
    // begins at 2.5.
    StepSeconds(0.3f);
    EXPECT_THAT(ofBox->heard, IsEmpty());
    // By 1.1 s the sword has swept past x at 90 degrees and come to rest pointing backwards.
    StepSeconds(0.8f);
    EXPECT_THAT(ofBox->heard, ElementsAre("enter Sword", "exit Sword"));
    EXPECT_THAT(ofSword->heard, ElementsAre("enter HitBox", "exit HitBox"));
    EXPECT_GT(ofBox->stays, 2);
}

TEST_F(Reports, SwitchingCollidersAndLayersEntersAndExits) {
    const auto zone = Spawn(R"({"components": {"SphereCollider": {"isTrigger": true, "radius": 3}}})");
    const auto witness = zone->AddComponent<Witness>();
    const auto thing = Box("Thing", {}, {1, 1, 1});
    const auto after = [&](std::function<void()> change) {
        change();
        FixedSteps(2);
        // Takes the notes and empties the list, so each check sees only what its own change
        // caused.
        return std::exchange(witness->heard, {});
    };
    EXPECT_THAT(after([] {}), ElementsAre("enter Thing"));
    EXPECT_THAT(after([&] { thing->SetEulerAngles({0, 30, 0}); }), IsEmpty());
    EXPECT_THAT(after([&] { thing->SetLayer(22); }), ElementsAre("exit Thing"));
    EXPECT_THAT(after([&] { thing->SetLayer(0); }), ElementsAre("enter Thing"));
    // Both switches happen before the next step, yet the pair is reported as parted and met anew.
    EXPECT_THAT(after([&] { thing->SetActive(false), thing->SetActive(true); }),
                ElementsAre("exit Thing", "enter Thing"));
    // A destroyed collider gives no exit, so a listener can't count on enters and exits being
    // paired.
    EXPECT_THAT(after([&] { DestroyNow(thing); }), IsEmpty());
}

TEST_F(Reports, ALayerOfTheSettingsOutsideTheThirtyTwoOrMeetingAnUnknownOneIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"index": 32, "name": "Beyond"})", "\"Beyond\" is not from 0 to 31"},
        {R"({"index": -1, "name": "Below"})", "\"Below\" is not from 0 to 31"},
        {R"({"index": 31, "name": "Last", "meets": ["Lost"]})", "no layer \"Lost\""},
        {R"({"index": 31, "name": "Last", "meets": ["Last"]})", nullptr},
    };
    for (int i = 0; const auto& [layer, problem] : cases) {
        // Each case gets a name of its own, so that no load can be answered with the settings of
        // an earlier one.
        const std::string name = fmt::format("settings{}", i++);
        Resources::AddText(name + ".json", fmt::format(R"({{"class": "PhysicsSettings", "layers": [{}]}})", layer));
        EXPECT_EQ(Resources::Load<PhysicsSettings>(name) == nullptr, problem != nullptr) << layer;
        EXPECT_EQ(TakeErrors(problem ? problem : ""), problem ? 1 : 0) << layer;
    }
}

TEST_F(Reports, AListenerThatRemovesItselfHearsNoMore) {
    // Both boxes overlap the shot from the start, so two enters are due and the second must be
    // dropped once the first has removed the listener.
    Box("First", {}, {1, 1, 1});
    Box("Second", {}, {1, 1, 1});
    for (const bool destroys : {false, true}) {
        const auto shot = Spawn(R"({"components": {"Rigidbody": {}, "SphereCollider": {"isTrigger": true}}})");
        int hits = 0;
        shot->AddComponent<Witness>()->onHeard = [&] {
            ++hits;
            destroys ? DestroyNow(shot) : shot->SetActive(false);
        };
        FixedSteps(3);
        EXPECT_EQ(hits, 1);
    }
}

TEST_F(Queries, RaysAndClosestPointsOfEveryShape) {
    // Each shape's top is at 0.5 over its center. Scaled by 2 and placed at height 3 that gives 4,
    // so one set of numbers fits them all.
    const char* const shapes[] = {
        R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {"direction": "X"})",
        R"("MeshCollider": {"points": [[-1, 0.5, -1], [1, 0.5, -1], [0, 0.5, 1], [0, -1, 0]]})",
        R"("MeshCollider": {"points": [[-1, 0.5, -1], [1, 0.5, -1], [0, 0.5, 1]], "triangles": [0, 2, 1]})"};
    for (const std::string shape : shapes) {
        SCOPED_TRACE(shape);
        const auto object = Spawn(R"({"layer": 8, "scale": 2, "rotation": [0, 30, 0], "components": {)" + shape + "}}");
        object->SetPosition({0, 3, 50});  // seen without a step
        const auto hit = Physics::Raycast({0, 10, 50}, Vector3::Down(), Infinity, Physics::LayerMask("Ground"));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 6, 0.01f);
        EXPECT_THAT(hit->normal, IsNear(Vector3::Up(), 0.01f));
        // The surface is 6 away, just past this reach.
        EXPECT_FALSE(Physics::Raycast({0, 10, 50}, Vector3::Down(), 5.9f));
        EXPECT_FALSE(Physics::Raycast({0, 10, 50}, Vector3::Down(), 100, 1 << BikeLayer));
        // The ray starts below the top, inside the solid shapes, and a shape that holds the start
        // is not a hit.
        EXPECT_FALSE(Physics::Raycast({0, 3.5f, 50}, Vector3::Down()));
        EXPECT_THAT(object->GetComponent<Collider>()->ClosestPoint({0, 9, 50}), IsNear(Vector3(0, 4, 50), 0.01f));
        EXPECT_NEAR(object->GetComponent<Collider>()->WorldBounds().Max().y, 4, 0.05f);
        // Takes the shape out of the way of the next one's rays.
        object->SetActive(false);
    }
}

TEST_F(Queries, ARayStopsAtTheNearestOfWhatLiesAlongIt) {
    // The nearest box, at 5, is neither the first nor the last one made, so the order of creation
    // can't give the right answer by luck.
    for (const float y : {1.0f, 5.0f, 3.0f}) {
        Spawn(R"({"layer": 8, "components": {"BoxCollider": {}}})")->SetPosition({0, y, 50});
    }
    const auto hit = Physics::Raycast({0, 10, 50}, Vector3::Down(), Infinity, Physics::LayerMask("Ground"));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
}

TEST_F(Queries, ABoxCastFindsAllInOrder) {
    for (const float z : {70.f, 0.f, 41.5f, 102.f}) {
        Spawn(R"({"name": "Spot", "layer": 22, "components": {"BoxCollider": {"isTrigger": true}}})")
            ->SetPosition({50, 0, z});
    }
    Box("Other", {0, 0, 20}, {1, 1, 1});
    std::vector<float> distances;
    // The box is given by its half size, so it reaches 1 ahead. The spot at 41.5 begins at 41 and
    // is met after 40; the one at 102 would need 100.5 and is out of reach. The spot at 0 overlaps
    // from the start and counts as 0.
    for (const auto& hit : Physics::BoxCastAll({}, {100, 100, 1}, Vector3::Forward(), {}, 100, 1 << 22)) {
        distances.push_back(hit.distance);
    }
    EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(0.002f), {0.f, 40.f, 68.5f}));
}

}  // namespace
}  // namespace engine
