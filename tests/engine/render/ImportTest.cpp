/*
 * Builds small binary glTF files in memory, registers them as resources and checks the meshes,
 * materials and templates that come out. Model varies one document by replacing a piece of its
 * text, and Strips makes several large meshes for the drawing test. Broken files must load as
 * nothing and leave one error that names them. Materials from JSON are covered too, with a missing
 * texture and with a template.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/DrawingTest.h"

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

// Gives the number's four bytes in the machine's order, which suits the format's little-endian
// words on a little-endian machine.
std::string Word(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof(word)};
}

/// The model's file, with one piece of its text replaced.
std::string Model(std::string_view from = "", std::string_view to = "") {
    std::string json(Document);
    // The text to replace must occur in the document, since replace throws when find comes back
    // without a match. Only the first match is changed.
    json.replace(json.find(from), from.size(), to);
    // Chunks have to be a multiple of four bytes long, and JSON is filled up with spaces: 701
    // bytes become 704.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The length is given for "BIN\0" because the string would otherwise end before its zero byte,
    // which is part of the chunk's type.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof(corners)) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(corners), sizeof(corners));
    // The header is 12 bytes, the mark, the version and the total length, and that length counts
    // the header itself.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

/// Nodes side by side in front of the camera, each with a mesh of its own: a strip of 120 vertices.
std::string Strips(const std::vector<std::string>& names) {
    // A vertex is three floats, 12 bytes, so the buffer and its view are 120 * 12 = 1440 bytes
    // long.
    constexpr int Count = 120;
    std::string roots, nodes, meshes;
    for (size_t i = 0; i < names.size(); ++i) {
        roots += fmt::format("{}{}", i ? ", " : "", i);
        // Doubled braces are how fmt writes a single one. Nodes stand half a unit apart and 10 in
        // front of the camera.
        nodes += fmt::format(R"({}{{"name": "{}", "mesh": {}, "translation": [{}, 0, 10]}})", i ? ", " : "", names[i],
                             i, i * 0.5);
        // Every mesh reads the same accessor, so all of them must give equal vertices, which lets
        // the test compare one with another.
        meshes += fmt::format(R"({}{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}})", i ? ", " : "");
    }
    std::vector<float> corners;
    for (int i = 0; i < Count; ++i) corners.insert(corners.end(), {i * 0.01f, static_cast<float>(i % 3), 0});
    std::string json = fmt::format(
        R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [{}]}}], "nodes": [{}], "meshes": [{}],
            "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}}],
            "bufferViews": [{{"buffer": 0, "byteLength": {}}}], "buffers": [{{"byteLength": {}}}]}})",
        roots, nodes, meshes, Count, Count * 12, Count * 12);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string bytes(reinterpret_cast<const char*>(corners.data()), corners.size() * sizeof(float));
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(bytes.size()) + std::string("BIN\0", 4) + bytes;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

using ModelDrawingTest = DrawingTest;

}  // namespace

TEST_F(ModelDrawingTest, ALargeMeshThatIsOnlyDrawnReadsItsVerticesAgainFromItsFile) {
    Resources::AddText("models/strips.glb", Strips({"Kept", "Back", "Lost"}));
    const auto mesh = [](const char* name) { return Resources::Load<Mesh>(fmt::format("models/strips:{}", name)); };
    // Having been read before drawing, these vertices stay with the mesh and are still there when
    // the file is gone.
    const std::vector<Vector3> vertices = mesh("Kept")->Vertices();  // read before it is drawn
    ASSERT_EQ(vertices.size(), 120);
    Add<Camera>();
    Spawn(R"({"template": "models/strips"})");
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);

    // This mesh is first asked for its vertices after it was drawn, while the file can still be
    // read.
    EXPECT_EQ(mesh("Back")->Vertices(), vertices);
    EXPECT_EQ(mesh("Back")->VertexCount(), 120);
    // From here on the file has no model in it, so vertices that are not in memory cannot be
    // fetched.
    Resources::AddText("models/strips.glb", "gone");
    EXPECT_EQ(mesh("Kept")->Vertices(), vertices);
    EXPECT_EQ(TakeErrors(), 0);
    // Neither read early nor readable now: the mesh gives no vertices, reports one error under its
    // name and counts as empty from then on.
    EXPECT_TRUE(mesh("Lost")->Vertices().empty());
    EXPECT_EQ(TakeErrors("Lost"), 1);
    EXPECT_EQ(mesh("Lost")->VertexCount(), 0);
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2) << "nothing is left of it to draw";
}

TEST_F(ImportTest, AModelBecomesALeftHandedTemplate) {
    Resources::AddText("models/arm.glb", Model());
    const Ref<Mesh> mesh = Resources::Load<Mesh>("models/arm:Hand");
    const auto hand = Spawn(R"({"template": "models/arm"})")->FindChild("Arm/Hand");
    // glTF is right-handed, and the import mirrors x, so the node's 1 becomes -1.
    EXPECT_EQ(hand->Position(), Vector3(-1, 2, 3));
    // The quarter turn about y points the node along glTF's +x, which is the engine's left after
    // mirroring.
    EXPECT_EQ(hand->Forward(), Vector3::Left());

    const auto renderer = hand->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->SharedMesh(), mesh);
    const auto corner = [&](int i) { return mesh->Vertices()[mesh->Triangles(1).at(i)]; };
    // Mirroring alone would turn the triangle's face around, so the order of its corners has to
    // change with it for the cross product to point forward.
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), Vector3::Forward());
    // The second primitive's vertices follow the first one's three, so index 4 is its second
    // corner, (1, 0, 0), mirrored to the left.
    EXPECT_EQ(mesh->BlendShapes().at(0).positions.at(4), Vector3::Left());
    // A material whose name the project already has is taken from there, and the other is made
    // from the colour in the file.
    EXPECT_EQ(renderer->SharedMaterial(0), Resources::Load<Material>("materials/Neon"));
    EXPECT_EQ(renderer->SharedMaterial(1)->GetColor("_Color"), Color::Red());
}

TEST_F(ImportTest, AMaterialWithAnImageForItsColourTakesATexturedShader) {
    // Its image is two pixels, red and blue, and the first of the file's textures.
    Resources::AddText("models/stickered.glb",
                       Model(R"("baseColorFactor": [1, 0, 0, 1]}}])",
                             R"("baseColorTexture": {"index": 0}}}], "textures": [{"source": 0}], "images": [{"uri":
                             "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg=="}])"));
    const auto renderer =
        Spawn(R"({"template": "models/stickered"})")->FindChild("Arm/Hand")->GetComponent<MeshRenderer>();
    const Ref<Material> stickered = renderer->SharedMaterial(1);
    // The image replaces the plain colour in the document, and its presence decides the shader.
    EXPECT_EQ(stickered->GetShader(), Shader::Find("LitTextured"));
    const Ref<Texture> image = stickered->Properties().Find("_MainTex")->texture;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel(1, 0), Color::Blue());
}

TEST_F(ImportTest, MalformedModelsAreRefusedByName) {
    // The changed models ask for more than they hold: 300 vertices from a buffer of 3, a mesh 7
    // where there is one, a node that is its own child and an accessor 9 that does not exist.
    // Another is cut off after 100 bytes.
    const std::string files[] = {"",
                                 Model().substr(0, 100),
                                 Model(R"("count": 3)", R"("count": 300)"),
                                 Model(R"("mesh": 0)", R"("mesh": 7)"),
                                 Model(R"("children": [1])", R"("children": [0])"),
                                 Model(R"("material": 0)", R"("indices": 9)")};
    // Every file gets a name of its own, so each load starts afresh and its error can be told from
    // the others.
    for (int i = 0; const std::string& file : files) {
        const std::string name = fmt::format("models/bad{}", i++);
        Resources::AddText(name + ".glb", file);
        EXPECT_FALSE(Resources::Load<SceneObject>(name)) << name;
        EXPECT_EQ(TakeErrors(name + ".glb"), 1) << name;
    }
}

TEST_F(ImportTest, MalformedImagesAndMaterialsAreRefusedByName) {
    // Begins as a PNG signature does and then breaks off. The escape ends before the P, which is
    // no hexadecimal digit.
    Resources::AddText("bad.png", "\x89PNG and no more");
    EXPECT_FALSE(Resources::Load<Texture>("bad"));
    EXPECT_EQ(TakeErrors("bad.png"), 1);

    // One missing texture is enough to refuse the whole material, and the error names the
    // material's file.
    Resources::AddText("lost.json",
                       R"({"class": "Material", "shader": "shaders/Lit", "properties": {"_MainTex": "gone"}})");
    EXPECT_FALSE(Resources::Load<Material>("lost"));
    EXPECT_EQ(TakeErrors("lost.json"), 1);
}

TEST_F(ImportTest, AMaterialAddsToItsTemplate) {
    Resources::AddText("tinted.json",
                       R"({"class": "Material", "template": "materials/Glow", "properties": {"_Wipe": 2}})");
    const auto material = Resources::Load<Material>("tinted");
    // A single number sets the x of a vector property.
    EXPECT_EQ(material->GetVector("_Wipe").x, 2);
    EXPECT_EQ(material->Properties().Find("_MainTex")->texture, Resources::Load<Texture>("textures/glow"));
    // The texture and the depth setting are not in the new file and come from the template.
    EXPECT_FALSE(material->State().depthWrite);
    // The added property must stay with the new material and not reach the template, which others
    // may share.
    EXPECT_FALSE(Resources::Load<Material>("materials/Glow")->HasProperty("_Wipe"));
}
