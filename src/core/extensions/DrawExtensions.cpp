#include "core/extensions/DrawExtensions.h"

#include <algorithm>

#include "core/math/MathHelper.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace Extensions {

namespace {

/// Visits each active renderer that has a mesh, last first, with its pose relative to the object.
void ForEachMesh(Ref<SceneObject> object, const std::function<void(MeshRenderer&, const Matrix4&)>& action) {
    const Matrix4 toLocal = object->WorldToLocal();
    auto renderers = object->GetComponentsInChildren<MeshRenderer>();
    std::ranges::reverse(renderers);
    for (const Ref<MeshRenderer> renderer : renderers) {
        if (renderer->SharedMesh()) action(*renderer, toLocal * renderer->Owner()->LocalToWorld());
    }
}

}  // namespace

Bounds GetLocalMeshBounds(Ref<SceneObject> object) {
    Bounds bounds;
    ForEachMesh(object, [&](MeshRenderer& renderer, const Matrix4& pose) {
        bounds.Encapsulate(renderer.SharedMesh()->GetBounds().Transformed(pose));
    });
    return bounds;
}

void Draw(Ref<SceneObject> object, const Matrix4& matrix, Ref<Camera> camera, int layer) {
    ForEachMesh(object, [&](MeshRenderer& renderer, const Matrix4& pose) {
        const Ref<Mesh> mesh = renderer.SharedMesh();
        // Meshes that deform are drawn unposed, on their own layer and for every camera.
        const bool deforms = !mesh->BlendShapes().empty();
        const int partLayer = deforms || layer == -1 ? renderer.Owner()->Layer() : layer;
        for (int i = mesh->SubMeshCount() - 1; i >= 0; --i) {
            if (const Ref<Material> material = renderer.SharedMaterial(i)) {
                Graphics::DrawMesh(mesh, matrix * pose, material, partLayer, deforms ? nullptr : camera, i);
            }
        }
    });
}

void Draw(Ref<SceneObject> object, Ref<SceneObject> transform, Ref<Camera> camera, int layer) {
    Draw(object, transform->LocalToWorld(), camera, layer);
}

void Draw(Ref<SceneObject> object, Vector3 position, Quaternion rotation, Vector3 scale, Ref<Camera> camera,
          int layer) {
    Draw(object, Matrix4::TRS(position, rotation, scale), camera, layer);
}

void DrawCircleGizmo(Vector3 centre, float radius, int segments, float startAngle, float endAngle) {
    if (segments <= 0) return;
    const float step = MathHelper::TAU / static_cast<float>(segments);
    const auto point = [&](int index) {
        const float angle = startAngle * Deg2Rad + step * static_cast<float>(index);
        return centre + Vector3(std::sin(angle), 0, std::cos(angle)) * radius;
    };
    const int count = CeilToInt((endAngle - startAngle) / 360.0 * segments);
    for (int i = 0; i < count; ++i) Gizmos::DrawLine(point(i), point(i + 1));
}

void DrawCircleGizmo(Ref<Component> centre, float radius, int segments, float startAngle, float endAngle) {
    DrawCircleGizmo(centre->Owner()->Position(), radius, segments, startAngle, endAngle);
}

}  // namespace Extensions
