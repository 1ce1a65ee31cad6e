/// Gathers the vertices and indices of a batch.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

struct BatchBuffer {
    /// Shows a whole texture. The two directions reach from the middle to the edges.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color32 color) {
        vertices.insert(vertices.end(), {{center - right - up, {0, 0}, color},
                                         {center - right + up, {0, 1}, color},
                                         {center + right - up, {1, 0}, color},
                                         {center + right + up, {1, 1}, color}});
        JoinLastPairs();
    }

    /// Makes a quad of the last two pairs of vertices, as a strip grows.
    void JoinLastPairs() {
        const auto first = static_cast<uint32_t>(vertices.size() - 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }

    /// That batch with this geometry.
    Batch Fill(Batch batch) const {
        batch.vertices = vertices;
        batch.indices = indices;
        return batch;
    }

    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine
