/*
 * Groups trails by material and gives each group one renderer and mesh. Registering or removing a
 * trail only raises a flag; the next late frame rebuilds the groups, so many changes in a frame
 * cost one rebuild. After that, positions and normals are computed anew each late frame for the
 * current camera. Rebuild and UpdateVertices walk the trails in the same order, which is what ties
 * a trail to its stretch of the mesh.
 */
#include "presentation/trails/TavrinTrailRendererManager.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/trails/TavrinTrailTriangulator.h"

using namespace engine;
using Manager = TavrinTrailRendererManager;

Ref<Manager> Manager::_pInstance() { return Global<Ref<Manager>>(); }
void Manager::_pInstance(Ref<Manager> value) { Global<Ref<Manager>>() = value; }

void Manager::CreateManager() {
    if (!_pInstance()) _pInstance(SceneObject::Create("TavrinTrailRendererManager")->AddComponent<Manager>());
}

Ref<Camera> Manager::_pCam() {
    if (!_cam) _cam = Camera::Main();
    return _cam;
}

void Manager::Register(Ref<TavrinTrailRenderer> trail) {
    // The group is chosen by the material held at this moment. A trail whose material changes must
    // be deregistered and registered again, or it stays in its old group.
    auto& trails = _allTrailsOfType[trail->_material.Id()].trails;
    if (std::ranges::count(trails, trail) == 0) trails.push_back(trail);
    _wantRefresh = true;
}

void Manager::DeRegister(Ref<TavrinTrailRenderer> trail) {
    // Searches all the groups, since the trail's material may no longer be the one it was
    // registered with.
    for (auto& [id, batch] : _allTrailsOfType) std::erase(batch.trails, trail);
    _wantRefresh = true;
}

// Late, so that every trail has recorded this frame's position.
void Manager::OnLateFrame() {
    if (std::exchange(_wantRefresh, false)) {
        for (auto& [id, batch] : _allTrailsOfType) Rebuild(id, batch);
    }
    const auto camera = _pCam();
    if (!camera) return;
    for (const auto& [id, batch] : _allTrailsOfType) {
        // An empty group may have no renderer at all, as when its one trail came and went before a
        // rebuild.
        if (!batch.trails.empty()) UpdateVertices(batch, *camera);
    }
}

void Manager::Rebuild(int materialId, Batch& batch) {
    // Cleared before the early return, so that a group which lost its last trail stops being
    // drawn. Its renderer is kept for later trails.
    if (batch.renderer) batch.renderer->OwnMesh()->Clear();
    if (batch.trails.empty()) return;
    if (!batch.renderer) {
        batch.renderer =
            SceneObject::Create("Trail_" + std::to_string(materialId), Owner())->AddComponent<MeshRenderer>();
        batch.renderer->SetSharedMaterial(batch.trails.front()->_material);
    }

    TrailGeometry geometry;
    int vertexCount = 0, indexCount = 0;
    for (const auto& trail : batch.trails) {
        const auto& triangulator = TavrinTrailTriangulatorBase::For(*trail);
        vertexCount += triangulator.GetNumVertsForTrail(*trail);
        indexCount += triangulator.GetNumTrianglesForTrail(*trail);
        triangulator.Rebuild(*trail, geometry);
    }
    geometry.triangles.resize(indexCount);

    Mesh& mesh = *batch.renderer->OwnMesh();
    // These are placeholders of the right count; UpdateVertices overwrites the positions later in
    // the same frame if there is a camera.
    mesh.SetVertices(std::vector(vertexCount, Owner()->Position()));
    mesh.SetNormals(std::vector(vertexCount, Vector3::Forward()));
    mesh.SetUvs(std::move(geometry.uvs));
    mesh.SetColors(std::move(geometry.colors));
    mesh.SetTriangles(std::move(geometry.triangles));
}

void Manager::UpdateVertices(const Batch& batch, const Camera& camera) {
    Mesh& mesh = *batch.renderer->OwnMesh();
    verts = mesh.Vertices();
    normals = mesh.Normals();
    // Runs on from trail to trail: after a ribbon of 20 points with 2 vertices each, the next
    // trail begins at 40.
    int vertexIndex = 0;
    for (const auto& trail : batch.trails) {
        TavrinTrailTriangulatorBase::For(*trail).ProcessUpdate(*trail, camera, vertexIndex, verts, normals);
    }
    mesh.SetVertices(verts);
    mesh.SetNormals(normals);
}
