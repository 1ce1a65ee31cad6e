/// A texture that is either given outright or loaded by name when it is asked for.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace TavrinEngine {

struct ResourceLoadedTexture {
    static void Describe(engine::Type<ResourceLoadedTexture>& type);

    engine::Ref<engine::Texture> _pTexture() const;
    bool _pIsValid() const { return _preLoadedTexture || !_resourcePath.empty(); }
    std::string ToString() const { return _preLoadedTexture ? _preLoadedTexture->ToString() : _resourcePath; }

    std::string _resourcePath;
    engine::Ref<engine::Texture> _preLoadedTexture;
};

}  // namespace TavrinEngine
