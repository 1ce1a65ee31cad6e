/// The base of every component that draws its object in the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Material;

class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    Renderer();
    ~Renderer() override;

    /// The enabled renderers on active objects.
    static const std::vector<Renderer*>& All();

    /// One for each sub-mesh. Changing one of them changes everything that uses it.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    /// Null when there is none at that index.
    Ref<Material> SharedMaterial(int index = 0) const;
    void SetSharedMaterial(Ref<Material> material, int index = 0);
    /// Swaps the material, on first use, for a copy that lasts as long as this renderer.
    Ref<Material> OwnMaterial(int index = 0);

    /// See Batch::sortingOrder.
    int SortingOrder() const { return _sortingOrder; }

    /// Called once for each picture, before any camera draws.
    virtual void Prepare() {}
    /// Adds what that list's camera can see of it.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Material>> _materials;
    int _sortingOrder = 0;
    std::vector<std::unique_ptr<Material>> _ownMaterials;
    int _listIndex = -1;
};

}  // namespace engine
