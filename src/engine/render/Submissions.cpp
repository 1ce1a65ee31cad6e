/*
 * Collects meshes and shapes for drawing and hands them to each camera's draw list through Draw,
 * which changes nothing here. Two frame callbacks clear the lists: the Draw phase marks what is
 * held as shown, and the Input phase erases marked entries. A shape must also have outlived its
 * end time.
 */
#include "engine/render/Submissions.h"

#include "engine/assets/Resources.h"
#include "engine/render/BatchBuffer.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace engine {

Submissions::Submissions() {
    Frame::On(FramePhase::Draw).Add(this, &Submissions::MarkShown);
    Frame::On(FramePhase::Input).Add(this, &Submissions::DropShown);
}

void Submissions::AddShape(std::span<const Vector3> points, bool lines, Color color, float seconds) {
    _shapes.push_back({{points.begin(), points.end()}, lines, color, Time::UnscaledNow() + seconds});
}

void Submissions::Draw(const Camera& camera, DrawList& list) const {
    for (const MeshEntry& entry : _meshes) {
        if (!entry.mesh || !entry.material) continue;
        // Id 0 means that no camera was named, and such an entry goes to every camera.
        if (entry.camera.Id() != 0 && entry.camera.Id() != camera.InstanceId()) continue;
        if (list.IsVisible(entry.mesh->GetBounds().Transformed(entry.transform), entry.layer)) {
            list.AddMesh(*entry.mesh, entry.subMesh, *entry.material, entry.transform);
        }
    }
    if (_shapes.empty() || camera.IsOrthographic() || camera.TargetTexture()) return;
    // A batch is either lines or triangles as a whole, so each kind gets its own pass and buffer.
    for (const bool lines : {false, true}) {
        BatchBuffer buffer;
        for (const Shape& shape : _shapes) {
            if (shape.lines != lines) continue;
            // Points that do not complete a primitive are left out: 5 points give 4 for lines and
            // 3 for triangles.
            const size_t whole = shape.points.size() - shape.points.size() % (lines ? 2 : 3);
            for (size_t i = 0; i < whole; ++i) {
                // The index must be taken before the vertex is pushed, while the vertex count
                // still equals its place.
                buffer.indices.push_back(buffer.vertices.size());
                buffer.vertices.push_back({shape.points[i] - list.GetView().position, {}, shape.color});
            }
        }
        Batch batch = buffer.Fill(list.BatchAtCamera(Resources::Load<Material>("materials/Gizmo")));
        batch.lines = lines;
        list.AddSorted(batch, list.GetView().position);
    }
}

void Submissions::MarkShown() {
    for (MeshEntry& entry : _meshes) entry.shown = true;
    for (Shape& shape : _shapes) shape.shown = true;
}

void Submissions::DropShown() {
    std::erase_if(_meshes, [](const MeshEntry& entry) { return entry.shown; });
    // A shape with 0 seconds has run out at once, and only the shown flag keeps it until a Draw
    // phase has passed.
    std::erase_if(_shapes, [](const Shape& shape) { return shape.shown && shape.endTime <= Time::UnscaledNow(); });
}

}  // namespace engine
