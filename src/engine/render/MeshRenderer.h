/// Holds a mesh and draws it at its object's pose.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    MeshRenderer();
    ~MeshRenderer() override;

    Ref<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh);
    /// Swaps the mesh, on first use, for a copy that lasts as long as this renderer; an empty one when it had none.
    Ref<Mesh> OwnMesh();

    /// From 0 to 100.
    void SetBlendShapeWeight(int index, float weight);

    /// The shadow is a soft blot on the ground of the scene's lighting.
    void SetCastsShadows(bool casts) { _castShadows = casts; }
    /// When set it is drawn whatever its bounds say.
    void SetUpdatesWhenOffscreen(bool updates) { _updateWhenOffscreen = updates; }

    Bounds WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    Mesh& PosedMesh();
    void DrawShadow(DrawList& list, const Matrix4& transform, const Bounds& bounds) const;

    Ref<Mesh> _mesh;
    bool _castShadows = false;
    bool _updateWhenOffscreen = false;
    std::vector<float> _blendShapeWeights;
    std::unique_ptr<Mesh> _ownMesh;
    std::unique_ptr<Mesh> _posedMesh;
    std::vector<float> _posedWeights;
};

}  // namespace engine
