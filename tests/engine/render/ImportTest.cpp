#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ImportTest = EngineTest;

/// One triangle that faces +z, on a node that is moved along and turned towards glTF's +x.
constexpr std::string_view Document = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Arm", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
              {"name": "Hand", "mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0, "targets": [{"POSITION": 0}]},
                               {"attributes": {"POSITION": 0}, "material": 1, "targets": [{"POSITION": 0}]}]}],
    "materials": [{"name": "Neon"}, {"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})";

std::string Word(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof(word)};
}

/// The model's file, with one piece of its text replaced.
std::string Model(std::string_view from = "", std::string_view to = "") {
    std::string json(Document);
    json.replace(json.find(from), from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof(corners)) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(corners), sizeof(corners));
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

}  // namespace

TEST_F(ImportTest, AModelBecomesALeftHandedTemplate) {
    Resources::AddText("models/arm.glb", Model());
    const Ref<Mesh> mesh = Resources::Load<Mesh>("models/arm:Hand");
    const auto hand = Spawn(R"({"template": "models/arm"})")->FindChild("Arm/Hand");
    EXPECT_EQ(hand->Position(), Vector3(-1, 2, 3));
    EXPECT_EQ(hand->Forward(), Vector3::Left());

    const auto renderer = hand->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->SharedMesh(), mesh);
    const auto corner = [&](int i) { return mesh->Vertices()[mesh->Triangles(1).at(i)]; };
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), Vector3::Forward());
    EXPECT_EQ(mesh->BlendShapes().at(0).positions.at(4), Vector3::Left());
    EXPECT_EQ(renderer->SharedMaterial(0), Resources::Load<Material>("materials/Neon"));
    EXPECT_EQ(renderer->SharedMaterial(1)->GetColor("_Color"), Color::Red());
}

TEST_F(ImportTest, MalformedModelsAreRefusedByName) {
    const std::string files[] = {"",
                                 Model().substr(0, 100),
                                 Model(R"("count": 3)", R"("count": 300)"),
                                 Model(R"("mesh": 0)", R"("mesh": 7)"),
                                 Model(R"("children": [1])", R"("children": [0])"),
                                 Model(R"("material": 0)", R"("indices": 9)")};
    for (int i = 0; const std::string& file : files) {
        const std::string name = fmt::format("models/bad{}", i++);
        Resources::AddText(name + ".glb", file);
        EXPECT_FALSE(Resources::Load<SceneObject>(name)) << name;
        EXPECT_EQ(TakeErrors(name + ".glb"), 1) << name;
    }
}

TEST_F(ImportTest, MalformedImagesAndMaterialsAreRefusedByName) {
    Resources::AddText("bad.png", "\x89PNG and no more");
    EXPECT_FALSE(Resources::Load<Texture>("bad"));
    EXPECT_EQ(TakeErrors("bad.png"), 1);

    Resources::AddText("lost.json",
                       R"({"class": "Material", "shader": "shaders/Lit", "properties": {"_MainTex": "gone"}})");
    EXPECT_FALSE(Resources::Load<Material>("lost"));
    EXPECT_EQ(TakeErrors("lost.json"), 1);
}

TEST_F(ImportTest, AMaterialAddsToItsTemplate) {
    Resources::AddText("tinted.json",
                       R"({"class": "Material", "template": "materials/Glow", "properties": {"_Wipe": 2}})");
    const auto material = Resources::Load<Material>("tinted");
    EXPECT_EQ(material->GetVector("_Wipe").x, 2);
    EXPECT_EQ(material->Properties().Find("_MainTex")->texture, Resources::Load<Texture>("textures/glow"));
    EXPECT_FALSE(material->State().depthWrite);
    EXPECT_FALSE(Resources::Load<Material>("materials/Glow")->HasProperty("_Wipe"));
}
