/*
 * Describes the two texture sources to reflection and picks between them on request.
 */
#include "core/singletons/ResourceLoadedTexture.h"

#include "engine/assets/Resources.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine {

void ResourceLoadedTexture::Describe(Type<ResourceLoadedTexture>& type) {
    type.Field("_resourcePath", &ResourceLoadedTexture::_resourcePath)
        .Field("_preLoadedTexture", &ResourceLoadedTexture::_preLoadedTexture);
}

Ref<Texture> ResourceLoadedTexture::_pTexture() const {
    // A given texture wins over the path, and with neither the result is null. The loaded texture
    // is not stored here, so each call asks Resources again.
    return _preLoadedTexture || _resourcePath.empty() ? _preLoadedTexture : Resources::Load<Texture>(_resourcePath);
}

}  // namespace TavrinEngine
