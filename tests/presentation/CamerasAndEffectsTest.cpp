/*
 * Spawns small scenes from JSON, steps the game by frames or seconds, and judges cameras, trails,
 * meshes, shakes and vertex colours by the positions, indices and colours that result. The trail
 * tests reach the drawn mesh through the manager's single instance, because trails are batched
 * under its object and not under the mover. That instance is shared state, so a test that draws
 * several trails in turn has to destroy one and step a frame before the next. Expected counts
 * follow from the geometry.
 */
#include <map>
#include <set>

#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "presentation/cameras/CameraShake.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/effects/MotionEffects.h"
#include "presentation/effects/VertexColourChanger.h"
#include "presentation/trails/FlatMeshCreator.h"
#include "presentation/trails/TavrinTrailRenderer.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using CamerasAndEffectsTest = GameClassesTest;

TEST_F(CamerasAndEffectsTest, OneCameraShowsThroughBlendsAndCuts) {
    using enum CamerasManager::ECameraType;
    const auto manager = Spawn(R"({
        "components": {"CamerasManager": {"_cameras": [["Game", "./A", 0.5], ["Death", "./B", 0.5]]}},
        "children": [{"name": "A", "components": {"Camera": {}}},
                     {"name": "B", "position": [10, 0, 0], "components": {"Camera": {}}}]})")
                             ->GetComponent<CamerasManager>();
    // Gives null unless exactly one camera is listed, so two cameras left on together cannot pass
    // for either of them.
    const auto shown = [] { return Camera::All().size() == 1 ? Camera::All().front()->Owner() : nullptr; };
    int completions = 0;
    const auto count = [&] { ++completions; };

    manager->SetActiveCamera(Game, false, count);
    EXPECT_EQ(shown()->Name(), "A");
    // With time stopped, a blend that still moves must run on unscaled time.
    Time::SetScale(0);
    manager->SetActiveCamera(Death, false, count);
    // The blend lasts 0.5 s, or 30 frames at 60 a second. After 15 the view is halfway from x = 0
    // to x = 10, and 16 more carry it past the end.
    Step(15);
    EXPECT_NEAR(shown()->Position().x, 5, 0.01);
    Step(16);
    EXPECT_EQ(shown()->Name(), "B");

    manager->SetActiveCamera(Game, false, count);
    Step(5);
    // Cuts in while the blend to Game is 5 frames old; the second that follows shows that the
    // abandoned blend does not take the view back.
    manager->SetActiveCamera(Death, true, count);
    StepSeconds(1);
    EXPECT_EQ(shown()->Name(), "B");
    // Four requests share the counter, so three of them end without calling back.
    EXPECT_EQ(completions, 1);
}

TEST_F(CamerasAndEffectsTest, TrailsShareAMeshThatFollowsThemAndIsClearedWithTheLast) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 5, -10], "components": {"Camera": {}}})");
    const auto mover = Spawn(R"({"components": {
        "TavrinTrailRenderer#ribbon": {"_material": "materials/Glow"},
        "TavrinTrailRenderer#tube": {"_material": "materials/Glow", "_triangulator": "CUBOID"}}})");
    for (int frame = 0; frame < 30; ++frame) {
        mover->Translate({1, 0, 1});  // diagonal, where the tube's usual up vector is undefined
        Step();
    }
    const auto batches = TavrinTrailRendererManager::_pInstance()->Owner()->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(batches.size(), 1u);
    const auto mesh = batches.front()->SharedMesh();
    // Both trails keep 20 points: the ribbon has 2 vertices at each, which makes 40, and the tube
    // 4, which makes 80.
    EXPECT_EQ(mesh->VertexCount(), 40 + 80);
    // Twenty points have 19 segments between them. A ribbon segment is one quad of 6 indices, 19 *
    // 6 = 114; a tube segment has four sides, 19 * 24 = 456.
    EXPECT_EQ(mesh->Triangles().size(), 114u + 456);
    // The ribbon's vertices start at 0 and the tube's at 40, each with the head first, so these
    // two must lie close to the mover.
    for (const int head : {0, 40}) EXPECT_LT(Distance(mesh->Vertices()[head], mover->Position()), 1.5);
    // Thirty steps of 1.41 make a path of 42.4, so a vertex further off than 45 belongs to no
    // point the mover has passed.
    for (const Vector3 vertex : mesh->Vertices()) ASSERT_LT(Distance(vertex, mover->Position()), 45);

    StepSeconds(0.3f);
    EXPECT_EQ(mover->GetComponent<TavrinTrailRenderer>()->_pHistory().back(), mover->Position());
    DestroyNow(mover);
    Step();
    // The reference taken earlier keeps the mesh readable after the mover is gone. The frame
    // stepped before this lets the batch be rebuilt without its trails.
    EXPECT_EQ(mesh->VertexCount(), 0);
}

TEST_F(CamerasAndEffectsTest, ATubeTurnsItsCornersByTheAxisItRunsAlong) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 5, -10], "components": {"Camera": {}}})");
    // The expected vector has equal parts on the two axes the motion runs along least, and on the
    // main axis whatever makes it perpendicular to the motion. For (0.2, 0.3, 1) the main axis is
    // z: (1, 1, -0.5), since 0.2 + 0.3 - 0.5 = 0, which normalises to (2, 2, -1) / 3.
    const struct {
        Vector3 motion;
        Vector3 up;  // from the lower to the upper corners of the tube's cross-section
    } cases[] = {
        {{0, 0, 1}, Vector3(1, 1, 0).Normalized()},
        {{0.2f, 0.3f, 1}, Vector3(2, 2, -1) / 3},
        {{1, 0, 0.5f}, Vector3(-1, 2, 2) / 3},
        {{0.5f, 1, 0.5f}, Vector3(1, -1, 1).Normalized()},
    };
    for (const auto& [motion, up] : cases) {
        SCOPED_TRACE(ToText(motion, "G"));
        const auto mover = Spawn(R"({"components": {
            "TavrinTrailRenderer": {"_material": "materials/Glow", "_triangulator": "CUBOID"}}})");
        for (int frame = 0; frame < 10; ++frame) {
            mover->Translate(motion);
            Step();
        }
        const auto batch = TavrinTrailRendererManager::_pInstance()->Owner()->GetComponentInChildren<MeshRenderer>();
        const auto vertices = batch->SharedMesh()->Vertices();
        ASSERT_GE(vertices.size(), 4u);
        EXPECT_LT(Distance((vertices[2] - vertices[0]).Normalized(), up), 0.01f);
        // Empties the shared mesh, so that vertices 0 and 2 of the next case belong to its own
        // trail.
        DestroyNow(mover);
        Step();
    }
}

TEST_F(CamerasAndEffectsTest, EachSideOfATubeIsOneQuadCutAlongItsDiagonal) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 5, -10], "components": {"Camera": {}}})");
    const auto mover = Spawn(R"({"components": {
        "TavrinTrailRenderer": {"_material": "materials/Glow", "_triangulator": "CUBOID"}}})");
    for (int frame = 0; frame < 10; ++frame) {
        mover->Translate({0, 0, 1});
        Step();
    }
    const auto batch = TavrinTrailRendererManager::_pInstance()->Owner()->GetComponentInChildren<MeshRenderer>();
    const std::vector<int> triangles = batch->SharedMesh()->Triangles();
    ASSERT_GE(triangles.size(), 24u);
    // The first segment joins the four corners of the head (0 to 3) to those of the next point (4 to 7).
    std::map<std::set<int>, std::vector<std::set<int>>> sides;  // the corners of a side, and its triangles
    // Eight triangles, two for each of four sides. The remainder by 4 drops the point and leaves
    // the corner: {0, 1, 5} becomes {0, 1}. A triangle that cut through the tube would give three
    // corners, or a pair that is not a side.
    for (size_t i = 0; i < 24; i += 3) {
        const std::set<int> triangle(triangles.begin() + i, triangles.begin() + i + 3);
        std::set<int> corners;
        for (const int vertex : triangle) corners.insert(vertex % 4);
        sides[corners].push_back(triangle);
    }
    using Corners = std::set<int>;
    // The map sorts its keys, so the order here is fixed. The pairs {0, 3} and {1, 2} would be
    // diagonals of the cross-section.
    EXPECT_THAT(sides, testing::ElementsAre(testing::Key(Corners{0, 1}), testing::Key(Corners{0, 2}),
                                            testing::Key(Corners{1, 3}), testing::Key(Corners{2, 3})));
    for (const auto& [corners, halves] : sides) {
        ASSERT_EQ(halves.size(), 2u);
        std::vector<int> shared;
        std::ranges::set_intersection(halves[0], halves[1], std::back_inserter(shared));
        ASSERT_EQ(shared.size(), 2u);
        // Halves {0, 1, 5} and {0, 4, 5} share 0 and 5, which differ in both point and corner.
        // Sharing 0 and 1 would fail here, and sharing 0 and 4 on the next line.
        EXPECT_NE(shared[0] / 4, shared[1] / 4) << "the two halves meet on a diagonal, not along an edge";
        EXPECT_NE(shared[0] % 4, shared[1] % 4) << "the two halves meet on a diagonal, not along an edge";
    }
}

TEST_F(CamerasAndEffectsTest, AFlatMeshOverhangsToFitWholeQuads) {
    TavrinEngine::FlatMeshCreator::Resolution quads;
    // A width of 2.5 takes three quads of width 1. They start at -2.5 / 2 = -1.25 and end at 1.75,
    // so the extra half lies wholly on the right.
    const auto mesh = TavrinEngine::FlatMeshCreator::CreateMesh({._meshSize = {2.5f, 1}}, quads);
    EXPECT_EQ(std::pair(quads.x, quads.y), std::pair(3, 1));
    EXPECT_EQ(mesh->Vertices().front(), Vector3(-1.25f, 0.5f, 0));
    EXPECT_EQ(mesh->Vertices().back(), Vector3(1.75f, -0.5f, 0));
    EXPECT_EQ(mesh->Triangles().size(), 18u);
}

TEST_F(CamerasAndEffectsTest, AShakeAndAPulseComeBackToRest) {
    const auto object = Spawn(R"({"position": [1, 2, 3], "components": {"SimpleCameraShake": {}, "EffectPulse": {}}})");
    object->GetComponent<SimpleCameraShake>()->Shake(0.6f, 1, true);
    object->GetComponent<EffectPulse>()->StartEffect();
    // At 0.4 s both effects are under way, and at 0.9 s both are over. They can share an object,
    // as one is seen in its position and the other in its scale.
    StepSeconds(0.4f);
    EXPECT_NE(object->Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(object->LocalScale().x, 1.25, 0.01);
    StepSeconds(0.5f);
    // Compared exactly: the rest position must be restored, not merely approached.
    EXPECT_EQ(object->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(object->LocalScale(), Vector3::One());
}

TEST_F(CamerasAndEffectsTest, VertexColoursAreFoundByTheirColourAndRepaintedByIndex) {
    const auto object = Spawn(R"({"components": {"MeshRenderer": {}}})");
    const Color32 green(0, 255, 0), grey(90, 90, 90);
    Mesh& mesh = *object->GetComponent<MeshRenderer>()->OwnMesh();
    mesh.SetVertices(std::vector<Vector3>(3));
    mesh.SetColors({green, grey, green});
    const auto changer = object->AddComponent<VertexColourChanger>();

    changer->GrabVertexColoursFromMesh();
    // The count is logged as an error even when the search succeeds, so it is taken from the log
    // here.
    EXPECT_EQ(TakeErrors("Verts found: 2"), 1);
    changer->SetNewColour({200, 0, 0});
    EXPECT_EQ(mesh.Colors(), (std::vector<Color32>{{200, 0, 0}, grey, {200, 0, 0}}));

    mesh.SetColors({grey, grey, grey});
    changer->GrabVertexColoursFromMesh();
    // The search is still for green, not for the red painted last.
    EXPECT_EQ(TakeErrors("No verts found that match color RGBA(0, 255, 0, 255)"), 1);
}

}  // namespace
