/*
 * Draws each sub-mesh with the material of the same index, and a soft shadow quad below the mesh
 * if asked. Draw rejects by layer and bounds before it asks PosedMesh for the geometry, so unseen
 * meshes are usually not blended. The pose lives in a private copy, which leaves the shared mesh
 * untouched for its other users. That copy is remade after SetSharedMesh and blended again when
 * the weights differ from those last applied.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/reflection/Type.h"
#include "engine/render/BatchBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/SceneLighting.h"

namespace engine {

namespace {

constexpr float ShadowFadeHeight = 6;
// Keeps the quad just above the ground, as two surfaces at the same height would flicker.
constexpr float ShadowLift = 0.02f;

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("castShadows", &MeshRenderer::_castShadows)
        .Field("updateWhenOffscreen", &MeshRenderer::_updateWhenOffscreen)
        .Field("blendShapeWeights", &MeshRenderer::_blendShapeWeights);
}

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    // The pose was copied from the previous mesh. OwnMesh comes through here on every call, so
    // edits made to its result before the next Draw reach the pose too.
    _posedMesh.reset();
}

Ref<Mesh> MeshRenderer::OwnMesh() {
    // A mesh that is already this renderer's own is kept. One set since then is copied anew, and
    // the earlier copy is destroyed.
    if (!_mesh || _mesh.Get() != _ownMesh.get()) _ownMesh = _mesh ? _mesh->Copy() : std::make_unique<Mesh>();
    SetSharedMesh(_ownMesh.get());
    return _mesh;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // New places start at weight 0: setting index 2 on an empty list makes three. A negative index
    // skips this and makes at() throw.
    if (index >= std::ssize(_blendShapeWeights)) _blendShapeWeights.resize(index + 1);
    _blendShapeWeights.at(index) = weight;
}

Bounds MeshRenderer::WorldBounds() const {
    // Uses the unposed mesh, whose bounds already include each blend shape at full weight, so no
    // pose is needed to test visibility.
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(Owner()->LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    const int layer = Owner()->Layer();
    if (!_mesh || !list.ShowsLayer(layer)) return;
    const Bounds bounds = WorldBounds();
    if (!_updateWhenOffscreen && !list.IsVisible(bounds, layer)) return;
    const Matrix4& transform = Owner()->LocalToWorld();
    Mesh& mesh = PosedMesh();
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        if (const Ref<Material> material = SharedMaterial(i))
            list.AddMesh(mesh, i, *material, transform, SortingOrder());
    }
    if (_castShadows && Quality::Current().shadows) DrawShadow(list, transform, bounds);
}

Mesh& MeshRenderer::PosedMesh() {
    if (_blendShapeWeights.empty() || _mesh->BlendShapes().empty()) return *_mesh;
    if (!_posedMesh) {
        _posedMesh = _mesh->Copy();
        // Empty weights differ from the non-empty ones below, so a fresh copy is always blended.
        _posedWeights.clear();
    }
    if (_posedWeights != _blendShapeWeights) {
        _posedWeights = _blendShapeWeights;
        _posedMesh->Blend(*_mesh, _posedWeights);
    }
    return *_posedMesh;
}

void MeshRenderer::DrawShadow(DrawList& list, const Matrix4& transform, const Bounds& bounds) const {
    const float ground = SceneLighting::Current().groundHeight;
    // Fades with the height of the lowest point: 1.5 above the ground gives 1 - 1.5 / 6 = 0.75,
    // and 6 or more gives no shadow. A mesh that dips into the ground keeps full strength.
    const float strength = 1 - Clamp01((bounds.Min().y - ground) / ShadowFadeHeight);
    if (strength <= 0 || bounds.Max().y < ground) return;

    // The blot turns with the mesh, and reaches beyond it because its edge is soft.
    Vector3 along = ProjectOnPlane(transform.Column(2).XYZ(), Vector3::Up()).Normalized();
    // A mesh whose forward axis points straight up or down leaves nothing on the ground plane, so
    // a fixed direction stands in.
    if (along == Vector3::Zero()) along = Vector3::Forward();
    // Adds up how far the turned and scaled box extends along the direction, then widens it: an
    // extent of 2 becomes 2 * 1.25 + 0.4 = 2.9.
    const auto reach = [&](Vector3 direction) {
        float extent = 0;
        for (int axis = 0; axis < 3; ++axis) {
            extent += std::abs(Dot(transform.Column(axis).XYZ(), direction)) * _mesh->GetBounds().extents[axis];
        }
        return direction * (extent * 1.25f + 0.4f);
    };
    const Vector3 center(bounds.center.x, ground + ShadowLift, bounds.center.z);
    BatchBuffer quad;
    // The corners are relative to the camera, to suit BatchAtCamera, while the sorting below takes
    // the world position.
    quad.AddQuad(center - list.GetView().position, reach(Cross(Vector3::Up(), along)), reach(along),
                 Color::White().WithAlpha(strength));
    list.AddSorted(quad.Fill(list.BatchAtCamera(Resources::Load<Material>("materials/Shadow"))), center);
}

}  // namespace engine
