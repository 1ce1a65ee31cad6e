/*
 * Gathers what one view draws and puts it in drawing order. Begin or BeginOverlay comes first,
 * because adding and culling use the view set there. Batches are joined into one shared vertex and
 * index array, while meshes are referred to by pointer. Transforms are stored relative to the
 * view's position. The pointers from Sorted lead into the list and end with the next reset.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace engine {

Matrix4 DrawList::View::ViewProjection() const {
    // Leaves out the position, which AddItem has already taken off the transforms.
    return projection * Matrix4::TRS({}, rotation.Inverse(), Vector3::One());
}

void DrawList::Begin(const Camera& camera) {
    Reset({camera.Owner()->Position(), camera.Owner()->Rotation(), camera.ProjectionMatrix()}, camera.CullingMask());
    // After Reset, which clears these distances.
    _layerCullDistances = camera.LayerCullDistances();
}

void DrawList::BeginOverlay(int width, int height) {
    constexpr float Depth = 10000;  // room for flat things that are turned out of the screen's plane
    Reset({{}, {}, Matrix4::Orthographic(0, width, 0, height, -Depth, Depth)}, -1);
}

// Items hold positions in the index array, so the arrays are cleared together with them. The
// interface material is kept.
void DrawList::Reset(const View& view, int cullingMask) {
    _view = view;
    _forward = view.rotation * Vector3::Forward();
    _frustum = Frustum::FromMatrix(view.ViewProjection());
    _cullingMask = cullingMask;
    _layerCullDistances.clear();
    _items.clear();
    _vertices.clear();
    _indices.clear();
}

bool DrawList::IsVisible(const Bounds& bounds, int layer) const {
    if (!ShowsLayer(layer)) return false;
    if (static_cast<size_t>(layer) < _layerCullDistances.size() && _layerCullDistances[layer] > 0) {
        // Max gives the absolute forward, so the product is how far the box reaches towards the
        // camera. Looking along z, a centre 50 ahead with extents (1, 2, 3) gives 47: hidden by a
        // limit of 40, kept by 48.
        const float nearest = DistanceAhead(bounds.center) - Dot(bounds.extents, Max(_forward, -_forward));
        if (nearest > _layerCullDistances[layer]) return false;
    }
    // The frustum was built without the view's position, so the bounds are moved to match.
    return _frustum.Intersects({bounds.center - _view.position, bounds.extents});
}

// No distance is set, so batches of equal sorting order keep the order in which they were added.
void DrawList::AddOrdered(const Batch& batch) {
    if (Item* item = AddBatch(batch)) item->queue = RenderQueue::Interface;
}

void DrawList::AddSorted(const Batch& batch, Vector3 center) {
    if (Item* item = AddBatch(batch)) item->distance = DistanceAhead(center);
}

void DrawList::AddMesh(Mesh& mesh, int subMesh, Material& material, const Matrix4& transform, int sortingOrder) {
    if (mesh.Triangles(subMesh).empty() || !material.GetShader()) return;
    Item& item = AddItem(material, transform, sortingOrder);
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.indexCount = mesh.Triangles(subMesh).size();
    // The transform is already relative to the view, so the dot product alone is the distance
    // ahead.
    item.distance = Dot(item.transform.MultiplyPoint3x4(mesh.GetBounds().center), _forward);
}

Batch DrawList::BatchAtCamera(Ref<Material> material, int sortingOrder) const {
    // AddItem takes the same position off again, so vertices are given relative to the camera,
    // along the world's axes.
    return {.transform = Matrix4::TRS(_view.position, {}, Vector3::One()),
            .material = material,
            .sortingOrder = sortingOrder};
}

DrawList::Item* DrawList::AddBatch(const Batch& batch) {
    if (!batch.material && !_interfaceMaterial) _interfaceMaterial = Resources::Load<Material>("materials/Interface");
    const Ref<Material> material = batch.material ? batch.material : _interfaceMaterial;
    // Returns before anything is stored, so a refused batch leaves no stray vertices.
    if (batch.indices.empty() || !material || !material->GetShader()) return nullptr;
    Item& item = AddItem(*material, batch.transform, batch.sortingOrder);
    item.texture = batch.texture.Get();
    item.firstIndex = _indices.size();
    item.indexCount = batch.indices.size();
    item.clip = batch.clip;
    item.scissor = batch.scissor;
    item.lines = batch.lines;
    // Must run before the vertices are appended: with 4 stored already, indices 0, 1, 2 become 4,
    // 5, 6.
    for (const uint32_t index : batch.indices) _indices.push_back(_vertices.size() + index);
    _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    return &item;
}

DrawList::Item& DrawList::AddItem(Material& material, const Matrix4& transform, int sortingOrder) {
    Item& item = _items.emplace_back(Item{&material, transform, sortingOrder, material.Queue()});
    for (int axis = 0; axis < 3; ++axis) item.transform(axis, 3) -= _view.position[axis];
    return item;
}

bool DrawList::UsesDepth() const {
    return std::ranges::any_of(_items, [](const Item& item) { return item.material->State().depthTest; });
}

std::vector<const DrawList::Item*> DrawList::Sorted() const {
    std::vector<const Item*> sorted;
    sorted.reserve(_items.size());
    for (const Item& item : _items) sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, [](const Item* item) {
        // Opaque things go near to far, so that hidden pixels are never shaded. Added light needs no order at all.
        const bool opaque = item->queue <= RenderQueue::Sky;
        const bool additive =
            item->material->State().blend == BlendMode::Additive && item->queue < RenderQueue::Interface;
        // Equal materials are brought together where order allows it; other items get 0, since
        // grouping would upset their order by distance.
        const int group = opaque || additive ? item->material->InstanceId() : 0;
        // NaN compares as neither less nor greater, which would break the ordering the sort
        // requires.
        const float distance = std::isnan(item->distance) ? 0 : item->distance;
        // Opaque items come first, as false sorts before true. The rest go far to near within a
        // sorting order and queue: distances 5 and 20 become -5 and -20, so 20 is drawn first.
        return std::tuple(!opaque, opaque ? 0 : item->sortingOrder, item->queue, group, opaque ? distance : -distance);
    });
    return sorted;
}

}  // namespace engine
