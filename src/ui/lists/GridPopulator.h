/// Fills a grid with one column of copies that share its height.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {
class GridLayout;
}

class GridPopulator : public engine::Component {
public:
    /// `compression` is the share of the height that the cells take. T is SceneObject or a component of the template.
    template <class T>
    static void populateGridVertically(
        engine::Ref<engine::GridLayout> grid, engine::Ref<T> prefab, int count, float compression,
        const std::type_identity_t<std::function<void(engine::Ref<T>, int)>>& callback = nullptr) {
        const engine::Ref<engine::SceneObject> parent = Prepare(grid, count, compression);
        for (int i = 0; i < count; i++) {
            engine::Ref<T> copy;
            if constexpr (std::is_same_v<T, engine::SceneObject>) {
                copy = engine::Instantiate(prefab, parent);
            } else {
                copy = engine::Instantiate(prefab->Owner(), parent)->template GetComponent<T>();
            }
            if (callback) callback(copy, i);
        }
    }

private:
    /// Empties the grid, sizes its cells and returns its object.
    static engine::Ref<engine::SceneObject> Prepare(engine::Ref<engine::GridLayout> grid, int count, float compression);
};
