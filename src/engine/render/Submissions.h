/// Meshes, lines and triangles that were handed in to be drawn for a frame or a while.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

/// They are dropped when the frame after their last begins, so a screenshot between two frames still shows them.
class Submissions : public Object {
public:
    struct MeshEntry {
        Ref<Mesh> mesh;
        Matrix4 transform;
        Ref<Material> material;
        int layer = 0;
        Ref<Camera> camera;
        int subMesh = 0;
        bool shown = false;
    };

    Submissions();

    void AddMesh(const MeshEntry& entry) { _meshes.push_back(entry); }
    void AddShape(std::span<const Vector3> points, bool lines, Color color, float seconds = 0);
    void Draw(const Camera& camera, DrawList& list) const;

private:
    struct Shape {
        std::vector<Vector3> points;
        bool lines;
        Color color;
        float endTime;
        bool shown = false;
    };

    void MarkShown();
    void DropShown();

    std::vector<MeshEntry> _meshes;
    std::vector<Shape> _shapes;
};

}  // namespace engine
