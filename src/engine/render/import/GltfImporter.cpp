/*
 * Parses a binary glTF model and builds a tree of scene objects from one of its scenes. Importer's
 * constructor loads the model; Import then walks the nodes through AddNode, which poses each
 * object and, where a node has a mesh, adds a renderer with the mesh from ReadMesh and a material
 * for each primitive from MaterialAt. Positions, normals and rotations are mirrored along x on the
 * way, and triangles are rewound to match the engine.
 */
#include "engine/render/import/GltfImporter.h"

#include <tiny_gltf.h>

#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/import/GltfAccessor.h"

namespace engine {

namespace {

using Attributes = std::map<std::string, int>;

// Bounds the recursion of AddNode, so that a long chain of nodes cannot exhaust the stack. The
// scene's own nodes have depth 0.
constexpr int MaxDepth = 200;

/// glTF is right-handed.
Vector3 Mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }

/// The file's numbers, where it gives them.
Vector4 VectorOr(const std::vector<double>& numbers, Vector4 fallback) {
    // Numbers beyond the fourth are ignored, and a short list leaves the rest of the fallback: a
    // scale of 3 numbers keeps w at 1.
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// Takes the pose from the node's separate parts, or from its matrix if it has one, and mirrors it
// only at the end, so that both forms share that step.
void SetPose(SceneObject& object, const tinygltf::Node& node) {
    Vector3 position = VectorOr(node.translation, {}).XYZ();
    Vector3 scale = VectorOr(node.scale, Vector4::One()).XYZ();
    const Vector4 turn = VectorOr(node.rotation, {0, 0, 0, 1});
    Quaternion rotation(turn.x, turn.y, turn.z, turn.w);
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        std::ranges::copy(node.matrix, matrix.m);
        const Vector3 x = matrix.Column(0).XYZ(), y = matrix.Column(1).XYZ(), z = matrix.Column(2).XYZ();
        position = matrix.Column(3).XYZ();
        // The lengths of the columns lose a reflection, so the sign of the determinant goes to x.
        // Columns (-2, 0, 0), (0, 1, 0), (0, 0, 1) give Dot(Cross(x, y), z) = -2 and the scale
        // (-2, 1, 1).
        scale = {x.Length() * Sign(Dot(Cross(x, y), z)), y.Length(), z.Length()};
        rotation = Quaternion::LookRotation(z, y);
    }
    object.SetLocalPosition(Mirrored(position));
    // Mirroring x keeps a turn about x and reverses those about y and z: (0, 0.6, 0, 0.8) becomes
    // (0, -0.6, 0, 0.8). The scale along the axes needs no change.
    object.SetLocalRotation(Quaternion(rotation.x, -rotation.y, -rotation.z, rotation.w).Normalized());
    object.SetLocalScale(scale);
}

// Holds the parsed model for one import. It is gone when ImportGltf returns, so what outlives it
// must not point into it.
class Importer {
public:
    explicit Importer(const ResourceFile& file) : _file(file) {
        tinygltf::TinyGLTF loader;
        // Images stay encoded until a material needs them.
        loader.SetImageLoader(
            [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const uint8_t* bytes, int size,
               void*) {
                // Stores the encoded bytes where pixels would go; MakeMaterial hands them to
                // Texture::Decode.
                image->image.assign(bytes, bytes + size);
                return true;
            },
            nullptr);
        const std::string bytes = file.ReadAll();
        std::string error, warning;
        if (!loader.LoadBinaryFromMemory(&_model, &error, &warning, reinterpret_cast<const uint8_t*>(bytes.data()),
                                         bytes.size(), file.path.parent_path())) {
            throw std::runtime_error("not a binary glTF model: " + error);
        }
        // AddNode indexes this without a check, so it must have a flag for every node.
        _used.resize(_model.nodes.size());
    }

    std::unique_ptr<SceneObject> Import() {
        auto root = SceneObject::NewTemplate(std::filesystem::path(_file.name).filename());
        // A negative defaultScene means that the file names none, and the first scene is taken.
        // Without any scene, at() throws.
        for (const int node : _model.scenes.at(std::max(0, _model.defaultScene)).nodes) AddNode(node, root.get(), 0);
        return root;
    }

private:
    void AddNode(int index, Ref<SceneObject> parent, int depth) {
        const tinygltf::Node& node = _model.nodes.at(index);
        // A node met twice has two parents or lies on a cycle, which would otherwise recurse
        // without end. The at() above has already refused an index that is out of range.
        if (_used[index] || depth > MaxDepth) throw std::runtime_error("its nodes are not a tree");
        _used[index] = true;
        const std::string name = node.name.empty() ? fmt::format("Node{}", index) : node.name;
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        SetPose(*object, node);
        if (node.mesh >= 0) {
            const tinygltf::Mesh& source = _model.meshes.at(node.mesh);
            const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
            std::unique_ptr<Mesh> mesh = ReadMesh(source);
            // Lets the mesh be read again from its file. The function holds copies of the file and
            // the mesh's index instead of this, because the importer will be gone; it parses the
            // whole model afresh and answers null when that fails.
            mesh->SetSource([file = _file, index = node.mesh]() -> std::unique_ptr<Mesh> {
                try {
                    Importer again(file);
                    return again.ReadMesh(again._model.meshes.at(index));
                } catch (const std::exception&) {
                    return nullptr;
                }
            });
            renderer->SetSharedMesh(KeepMesh(std::move(mesh), name));
            // ReadMesh makes one submesh per primitive in this same order, which is what pairs
            // each material with its triangles.
            int subMesh = 0;
            for (const auto& primitive : source.primitives) {
                renderer->SetSharedMaterial(MaterialAt(primitive.material), subMesh++);
            }
        }
        for (const int child : node.children) AddNode(child, object, depth + 1);
    }

    /// Of nodes that share a name, the first gives it to its mesh.
    Ref<Mesh> KeepMesh(std::unique_ptr<Mesh> mesh, const std::string& nodeName) {
        mesh->SetName(nodeName);
        // Must come before the name is added, or no mesh would count as the first. With the file
        // name "models/car", the first "Wheel" is kept as "models/car:Wheel".
        const bool isFirst = std::ranges::count(_meshNames, nodeName) == 0;
        _meshNames.push_back(nodeName);
        return Resources::Keep(std::move(mesh), isFirst ? _file.name + ":" + nodeName : "").As<Mesh>();
    }

    /// One value for each of that many vertices.
    std::vector<Vector4> ReadAttribute(const Attributes& attributes, const char* name, size_t count, Vector4 fallback) {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return std::vector<Vector4>(count, fallback);
        std::vector<Vector4> values = ReadGltfAccessor(_model, found->second);
        // The mesh's arrays run in parallel, so one short attribute would shift those of every
        // later primitive.
        if (values.size() != count) throw std::runtime_error(fmt::format("{} has the wrong length", name));
        return values;
    }

    // Also serves blend shapes, whose offsets flip along x just as positions do. With the default
    // fallback, a shape that lacks an attribute changes nothing.
    void AppendMirrored(std::vector<Vector3>& to, const Attributes& attributes, const char* name, size_t count,
                        Vector3 fallback = {}) {
        for (const Vector4 value : ReadAttribute(attributes, name, count, Vector4(fallback))) {
            to.push_back(Mirrored(value.XYZ()));
        }
    }

    // Turns a primitive's own indices into indices of the merged mesh, where its vertices start at
    // first: with first = 4, the triangle (0, 1, 2) becomes (4, 5, 6) and, rewound, (4, 6, 5).
    // Without indices, the vertices are taken in order.
    std::vector<int> ReadTriangles(const tinygltf::Primitive& primitive, int first, int count) {
        std::vector<int> indices;
        if (primitive.indices >= 0) {
            for (const Vector4 index : ReadGltfAccessor(_model, primitive.indices)) indices.push_back(ToInt(index.x));
        } else {
            indices.resize(count);
            std::iota(indices.begin(), indices.end(), 0);
        }
        // The swap below reads three indices at a time and relies on this check.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) {
            throw std::runtime_error("a mesh is not a list of triangles");
        }
        for (int& index : indices) {
            // Checked before first is added, since afterwards a bad index could land on another
            // primitive's vertex.
            if (index < 0 || index >= count) throw std::runtime_error("a triangle uses a vertex that does not exist");
            index += first;
        }
        // Its front faces run anticlockwise.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    // Merges all primitives into one set of vertex arrays, with a submesh for each. The positions
    // of a primitive decide how many vertices it has, and its other attributes must match that or
    // be filled in.
    std::unique_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source) {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uvs;
        std::vector<Color32> colors;
        std::vector<std::vector<int>> subMeshes;
        // The first primitive sets the number of shapes; a later one with fewer targets throws at
        // targets.at(i).
        std::vector<BlendShape> shapes(source.primitives.at(0).targets.size());
        for (const tinygltf::Primitive& primitive : source.primitives) {
            const Attributes& attributes = primitive.attributes;
            const int first = static_cast<int>(vertices.size());
            for (const Vector4 position : ReadGltfAccessor(_model, attributes.at("POSITION"))) {
                vertices.push_back(Mirrored(position.XYZ()));
            }
            const int count = static_cast<int>(vertices.size()) - first;
            AppendMirrored(normals, attributes, "NORMAL", count, Vector3::Up());
            // The v axis runs the other way: 0.25 becomes 0.75.
            for (const Vector4 uv : ReadAttribute(attributes, "TEXCOORD_0", count, {}))
                uvs.emplace_back(uv.x, 1 - uv.y);
            for (const Vector4 color : ReadAttribute(attributes, "COLOR_0", count, Vector4::One())) {
                colors.push_back(Color(color.x, color.y, color.z, color.w));
            }
            for (size_t i = 0; i < shapes.size(); ++i) {
                AppendMirrored(shapes[i].positions, primitive.targets.at(i), "POSITION", count);
                AppendMirrored(shapes[i].normals, primitive.targets.at(i), "NORMAL", count);
            }
            subMeshes.push_back(ReadTriangles(primitive, first, count));
        }
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUvs(std::move(uvs));
        mesh->SetColors(std::move(colors));
        // The current count is the next free submesh index, so the lists keep the order of the
        // primitives.
        for (auto& triangles : subMeshes) mesh->SetTriangles(std::move(triangles), mesh->SubMeshCount());
        for (BlendShape& shape : shapes) mesh->AddBlendShape(std::move(shape));
        return mesh;
    }

    // Looks for a material resource with the name used in the file before making one from the
    // file's values, so a project can supply its own. The result is cached by index, and
    // primitives without a material share the entry of their negative index.
    Ref<Material> MaterialAt(int index) {
        Ref<Material>& material = _materials[index];
        if (material) return material;
        if (index < 0) return material = Resources::Load<Material>("materials/Lit");
        const tinygltf::Material& source = _model.materials.at(index);
        material = Resources::Load<Material>("materials/" + source.name);
        return material ? material : material = MakeMaterial(source);
    }

    // Picks the shader by blending and texture: an opaque textured material gets "LitTextured", a
    // blended plain one "Unlit". Blended materials leave depth unwritten, so that they do not hide
    // what is drawn behind them later.
    Ref<Material> MakeMaterial(const tinygltf::Material& source) {
        const bool blends = source.alphaMode == "BLEND";
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        auto material = std::make_unique<Material>(
            Shader::Find(std::string(blends ? "Unlit" : "Lit") + (texture >= 0 ? "Textured" : "")),
            RenderState{.blend = blends ? BlendMode::Alpha : BlendMode::Opaque,
                        .cull = source.doubleSided ? CullMode::None : CullMode::Back,
                        .depthWrite = !blends});
        material->SetName(source.name);
        material->SetVector("_Color", VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vector4::One()));
        if (texture >= 0) {
            auto image = Texture::Decode(_model.images.at(_model.textures.at(texture).source).image,
                                         {.wrap = TextureWrap::Repeat, .mipmaps = true});
            if (!image) throw std::runtime_error("an image in it cannot be read");
            material->SetTexture("_MainTex", Resources::Keep(std::move(image)).As<Texture>());
        }
        return Resources::Keep(std::move(material)).As<Material>();
    }

    ResourceFile _file;
    tinygltf::Model _model;
    // By node index; true once AddNode has reached the node.
    std::vector<bool> _used;
    std::vector<std::string> _meshNames;
    // By the file's material index. A null entry is looked up again.
    std::map<int, Ref<Material>> _materials;
};

}  // namespace

std::unique_ptr<SceneObject> ImportGltf(const ResourceFile& file) {
    try {
        // The at() calls throughout the import report a bad index as std::out_of_range, which
        // becomes a readable message here; other exceptions pass through.
        return Importer(file).Import();
    } catch (const std::out_of_range&) {
        throw std::runtime_error("it refers to a part that it does not have");
    }
}

}  // namespace engine
