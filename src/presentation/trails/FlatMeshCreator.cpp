/*
 * Builds the mesh row by row from the top left, with vertices shared between neighbouring quads.
 */
#include "presentation/trails/FlatMeshCreator.h"

#include "engine/render/Mesh.h"

using namespace engine;

std::unique_ptr<Mesh> TavrinEngine::FlatMeshCreator::CreateMesh(const MeshParameters& meshParams, Resolution& resOut) {
    const auto& [size, quad, textureSize, xAxis, yAxis] = meshParams;
    // Rounded up: a width of 2.5 with quads of 1 gives 3 columns and 4 vertices per row. A quad
    // size of 0 gives 0 columns, which avoids the division and yields no triangles.
    const int columns = quad.x > 0 ? CeilToInt(size.x / quad.x) : 0;
    const int rows = quad.y > 0 ? CeilToInt(size.y / quad.y) : 0;
    resOut = {columns, rows};

    const Vector3 topLeft = xAxis * (-size.x / 2) + yAxis * (size.y / 2);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            if (row < rows && column < columns) {
                // The row below is not built yet, but its vertex will lie columns + 1 places
                // further on.
                const int top = static_cast<int>(vertices.size()), bottom = top + columns + 1;
                triangles.insert(triangles.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
            }
            vertices.push_back(topLeft + xAxis * (column * quad.x) - yAxis * (row * quad.y));
            uvs.emplace_back(column * quad.x / textureSize.x, (rows - row) * quad.y / textureSize.y);
        }
    }

    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(vertices);
    // The default axes give (0, 0, -1).
    mesh->SetNormals(std::vector(vertices.size(), Cross(yAxis, xAxis)));
    mesh->SetColors(std::vector<Color32>(vertices.size(), Color::White()));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}
