/*
 * Instantiates the shipped models folder by folder and checks what the game relies on: a limit on
 * triangles, materials that come from the resources, and bikes whose seat, grip and foot markers
 * agree. Both tests get their models from ModelsIn.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ModelsTest : public EngineTest {
protected:
    static std::vector<Ref<SceneObject>> ModelsIn(const std::string& folder) {
        std::vector<Ref<SceneObject>> models;
        for (const ResourceFile& file : Resources::List("models/" + folder)) {
            models.push_back(Instantiate(Resources::Load<SceneObject>(file.name)));
        }
        // An empty or misspelt folder would otherwise pass, as the callers' loops would have
        // nothing to check.
        EXPECT_FALSE(models.empty()) << folder;
        return models;
    }
};

}  // namespace

TEST_F(ModelsTest, EachKeepsToItsTriangleBudgetAndUsesShippedMaterials) {
    // The limit holds for each model, summed over all its renderers and sub-meshes. Three indices
    // make a triangle, so a traffic model may have up to 2250.
    const std::pair<std::string, size_t> budgets[] = {{"road", 5000},     {"bikes", 1800},  {"traffic", 750},
                                                      {"obstacles", 600}, {"pickups", 200}, {"riders", 900},
                                                      {"gear", 150},      {"weapons", 100}};
    for (const auto& [folder, budget] : budgets) {
        for (const Ref<SceneObject> model : ModelsIn(folder)) {
            SCOPED_TRACE(model->Name());
            size_t triangles = 0;
            for (const Ref<MeshRenderer> renderer : model->GetComponentsInChildren<MeshRenderer>()) {
                for (int i = 0; i < renderer->SharedMesh()->SubMeshCount(); ++i) {
                    triangles += renderer->SharedMesh()->Triangles(i).size() / 3;
                    const Ref<Material> material = renderer->SharedMaterial(i);
                    // Compares the objects, not their names: a model that carries its own copy of
                    // a material fails even if the name fits.
                    EXPECT_TRUE(Resources::Load<Material>("materials/" + material->Name()) == material)
                        << material->Name();
                }
            }
            EXPECT_LE(triangles, budget);
        }
    }
}

TEST_F(ModelsTest, OneRiderPoseFitsEveryBike) {
    // One pose serves every bike, so these markers must lie within 0.01 of the same points on
    // each. A new bike needs children at exactly these paths.
    const std::pair<const char*, Vector3> markers[] = {{"Body/Seat", {0, 1.5f, -0.45f}},
                                                       {"Body/GripRight", {0.55f, 2.05f, 0.85f}},
                                                       {"Body/FootLeft", {-0.5f, 0.65f, -0.55f}}};
    for (const Ref<SceneObject> bike : ModelsIn("bikes")) {
        for (const auto& [path, position] : markers) {
            EXPECT_LT((bike->FindChild(path)->Position() - position).Length(), 0.01f) << bike->Name() << path;
        }
    }
}
