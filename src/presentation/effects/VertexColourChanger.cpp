/*
 * Paints a stored list of vertices in one colour, picked at random from the options. The list can
 * be filled beforehand by GrabVertexColoursFromMesh, which reads the shared mesh, while painting
 * writes to the mesh from OwnMesh.
 */
#include "presentation/effects/VertexColourChanger.h"

#include "core/collections/CollectionExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void VertexColourChanger::Describe(Type<VertexColourChanger>& type) {
    type.Field("colorToMatch", &VertexColourChanger::colorToMatch)
        .Field("colorOptions", &VertexColourChanger::colorOptions)
        .Field("vertsToChangeColor", &VertexColourChanger::vertsToChangeColor);
}

void VertexColourChanger::DoColourChange() {
    // With no options the mesh keeps its present colours.
    if (!colorOptions.empty()) SetNewColour(CollectionExtensions::GetRandom(colorOptions));
}

void VertexColourChanger::SetNewColour(Color32 colour) {
    const auto mesh = GetComponent<MeshRenderer>()->OwnMesh();
    std::vector<Color32> colors = mesh->Colors();
    for (const int index : vertsToChangeColor) {
        // The list may not fit the mesh; indices out of range are skipped, and a mesh without
        // colours gets none.
        if (index >= 0 && index < std::ssize(colors)) colors[index] = colour;
    }
    mesh->SetColors(std::move(colors));
}

void VertexColourChanger::GrabVertexColoursFromMesh() {
    const auto& colors = GetComponent<MeshRenderer>()->SharedMesh()->Colors();
    std::vector<int> found;
    for (int index = static_cast<int>(colors.size()) - 1; index >= 0; --index) {
        if (colors[index] == colorToMatch) found.push_back(index);
    }
    // Returns before the assignment, so a failed search leaves the earlier list in place.
    if (found.empty()) return Log::Error("No verts found that match color " + ToText(colorToMatch));
    vertsToChangeColor = found;
    Log::Error("Verts found: " + ToText(found.size()));
}
