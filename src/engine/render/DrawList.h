/// What one camera, or the overlay, draws in one frame.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Mesh;

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color = Color::White();
};

/// Fades pixels out towards the edges of a rectangle, in the x and y of the batch's vertices.
struct SoftClip {
    Rect rect;
    Vector2 softness;  // the width of the fade, inside the rectangle; 0 for a hard edge

    bool operator==(const SoftClip&) const = default;
};

/// Geometry made for one frame. The list copies the vertices and indices.
struct Batch {
    std::span<const BatchVertex> vertices;
    std::span<const uint32_t> indices;
    /// From the vertices' space to the world, or to pixels in the overlay.
    Matrix4 transform;
    /// Null means "materials/Interface": vertex colour times texture, alpha-blended, both sides, no depth test.
    Ref<Material> material;
    /// Takes the place of the material's `_MainTex`.
    Ref<Texture> texture;
    std::optional<SoftClip> clip;
    /// Pixels of the target, from its bottom left.
    std::optional<Rect> scissor;
    /// Of two things that are not opaque, that of the higher order is drawn later, whatever their queues.
    int sortingOrder = 0;
    /// Two indices for each line, in place of three for each triangle.
    bool lines = false;
};

class DrawList {
public:
    /// Where the camera is and looks.
    struct View {
        Vector3 position;
        Quaternion rotation;
        Matrix4 projection;

        /// From the world with the camera at its origin to clip space.
        Matrix4 ViewProjection() const;
        bool IsPerspective() const { return projection(3, 3) == 0; }
    };

    /// One call to the graphics device, unless it can be merged with its neighbours.
    struct Item {
        Material* material = nullptr;
        Matrix4 transform;  // to the world with the camera at its origin, which keeps far places precise
        int sortingOrder = 0;
        int queue = 0;
        float distance = 0;
        Mesh* mesh = nullptr;  // none for a batch
        int subMesh = 0;
        Texture* texture = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        std::optional<SoftClip> clip;
        std::optional<Rect> scissor;
        bool lines = false;
    };

    /// Empties the list for a camera.
    void Begin(const Camera& camera);
    /// Empties the list for drawing in pixels, from the bottom left.
    void BeginOverlay(int width, int height);

    const View& GetView() const { return _view; }
    bool ShowsLayer(int layer) const { return (_cullingMask >> (layer & 31)) & 1; }
    /// Tests a box in the world against the culling mask, the layer's cull distance and the frustum.
    bool IsVisible(const Bounds& bounds, int layer) const;

    /// Drawn over the scene, in the order added: for interfaces.
    void AddOrdered(const Batch& batch);
    /// Drawn as part of the scene, in its material's queue, by the distance of that point in the world.
    void AddSorted(const Batch& batch, Vector3 center);
    /// The mesh and the material must last until the frame has been drawn.
    void AddMesh(Mesh& mesh, int subMesh, Material& material, const Matrix4& transform, int sortingOrder = 0);

    /// A batch for vertices given as offsets from the camera, which keeps far places precise.
    Batch BatchAtCamera(Ref<Material> material, int sortingOrder = 0) const;
    float DistanceAhead(Vector3 point) const { return Dot(point - _view.position, _forward); }

    bool UsesDepth() const;
    /// The items in drawing order.
    std::vector<const Item*> Sorted() const;
    const std::vector<BatchVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }

private:
    void Reset(const View& view, int cullingMask);
    Item* AddBatch(const Batch& batch);
    Item& AddItem(Material& material, const Matrix4& transform, int sortingOrder);

    View _view;
    Vector3 _forward;
    Frustum _frustum;  // with the camera at the origin
    int _cullingMask = -1;
    std::vector<float> _layerCullDistances;
    Ref<Material> _interfaceMaterial;
    std::vector<Item> _items;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
