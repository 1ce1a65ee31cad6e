/*
 * Keeps one process-wide record of movies and builds the mesh of the quad that would show them.
 * The first look-up also creates the camera holder, whatever id is asked for.
 */
#include "presentation/effects/MovieTexture.h"

#include <map>

#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

struct Movies {
    Ref<SceneObject> cameraHolder;
    std::map<std::string, MovieTextureInfo> movieTextures;
};

}  // namespace

MovieTextureInfo* MovieTextureManager::getMovie(const std::string& movieId, Vector2, int, bool) {
    // The names bind by reference, so the new holder is stored in the shared record and later
    // calls find it there.
    auto& [cameraHolder, movieTextures] = Global<Movies>();
    if (!cameraHolder) {
        cameraHolder = SceneObject::Create("MovieTexture Camera Holder");
        cameraHolder->SetPosition({0, 1000, 0});
        cameraHolder->KeepAcrossScenes();
    }
    const auto found = movieTextures.find(movieId);
    return found != movieTextures.end() ? &found->second : nullptr;
}

void MovieTextureQuad::Describe(Type<MovieTextureQuad>& type) {
    type.Field("newVertices", &MovieTextureQuad::newVertices)
        .Field("newUV", &MovieTextureQuad::newUV)
        .Field("newUV2", &MovieTextureQuad::newUV2)
        .Field("newTriangles", &MovieTextureQuad::newTriangles);
}

// Replaces the mesh's contents with the four lists. The triangles go in last because their numbers
// index the vertices.
void MovieTextureQuad::OnWake() {
    Mesh& mesh = *GetComponent<MeshRenderer>()->OwnMesh();
    mesh.Clear();
    mesh.SetVertices(newVertices);
    mesh.SetUvs(newUV);
    mesh.SetUvs2(newUV2);
    mesh.SetTriangles(newTriangles);
}
