// The cost of one frame at 1280x720: a textured street, 30,000 triangles in view, a sky, halos and smoke.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/SceneLighting.h"

using namespace engine;

namespace {

/// A cube of side 1 with that many squares along each edge.
Ref<Mesh> Cube(int squares) {
    // Builds six separate grids, so that each face has its own normals at the edges. One square
    // per edge gives 24 vertices and 12 triangles, five give 216 and 300. The count must be at
    // least 1, as the UVs are divided by it.
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const Vector3 turn : {Vector3(), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        const Quaternion face = Quaternion::Euler(turn);
        for (int i = 0; i < (squares + 1) * (squares + 1); ++i) {
            const int x = i % (squares + 1), y = i / (squares + 1), here = static_cast<int>(vertices.size());
            uvs.push_back(Vector2(x, y) / squares);
            // Uses the UV just added, so that line has to come first. UV (0, 0) becomes the corner
            // (-0.5, -0.5, -0.5) before the turn.
            vertices.push_back(face * (Vector3(uvs.back()) - Vector3::One() / 2));
            normals.push_back(face * Vector3::Back());
            const int above = here + squares + 1;
            // The last column and row begin no square. With one square, vertex 0 gives the
            // triangles 0, 2, 1 and 1, 2, 3.
            if (x < squares && y < squares)
                triangles.insert(triangles.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    const Ref<Mesh> mesh = Resources::Create<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

void Place(Ref<Mesh> mesh, const std::string& material, Vector3 position, Vector3 size) {
    const Ref<MeshRenderer> renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(Resources::Load<Material>("materials/" + material));
    renderer->Owner()->SetPosition(position);
    renderer->Owner()->SetLocalScale(size);
}

void BuildStreet() {
    const Ref<SceneObject> eye = SceneObject::Create();
    eye->SetPosition({0, 5, 0});
    eye->AddComponent<Camera>();
    eye->AddComponent<SceneLighting>();
    // One row has 12 triangles of road, 600 of blocks, 24 of glow and 864 of parts. That is 1,500,
    // or 30,000 over 20 rows.
    const Ref<Mesh> plain = Cube(1), part = Cube(3), block = Cube(5);
    for (int row = 0; row < 20; ++row) {
        const float z = 20 + row * 16;
        // Tiles are 16 long and 16 apart, so they meet: the first covers z from 2 to 18, the next
        // from 18 to 34. Their top lies at height 0.
        Place(plain, "Road", {0, -0.5f, z - 10}, {40, 1, 16});
        for (const float side : {-1.0f, 1.0f}) {
            Place(block, "City", {side * 28, 20, z}, {16, 40, 15});
            Place(plain, "Glow", {side * 14, 9, z}, {4, 4, 0.01f});
        }
        for (int lane = 0; lane < 8; ++lane) Place(part, "Lit", {lane * 4 - 14.0f, 1, z}, {1.5f, 2, 3});
    }
    Instantiate(Resources::Load<SceneObject>("effects/common/Smoke"), {0, 2, 10}, {});
}

void DrawStreet(benchmark::State& state) {
    // Finds the resources beside the executable, whatever the current folder is.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Engine engine({.display = DisplayKind::Offscreen, .resourceFolders = {build / "data", build / "art"}});
    engine.Start();
    Quality::SetLevel(static_cast<int>(state.range(0)));
    BuildStreet();
    // These frames run ahead of the timed loop, which keeps work done on first use out of the
    // result.
    for (int warmUp = 0; warmUp < 60; ++warmUp) engine.Step();
    for ([[maybe_unused]] auto frame : state) engine.Step();
    state.SetLabel(Quality::Current().name);
    state.counters["triangles"] = Graphics::Statistics().triangles;
    state.counters["calls"] = Graphics::Statistics().drawCalls;
    state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

// Runs once for each quality level from 0 to 2. Wall time sets the frame rate, and the CPU time
// counts all threads of the process.
BENCHMARK(DrawStreet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
