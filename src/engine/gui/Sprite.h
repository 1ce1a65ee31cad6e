/// A picture for the interface: a texture or a part of one, with the borders that keep their size when it stretches.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/gui/layout/RectPlacement.h"

namespace engine {

class Texture;

/// Every PNG resource can be loaded as one.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    explicit Sprite(Ref<Texture> texture = nullptr);

    Ref<Texture> GetTexture() const { return _texture; }
    /// In the texture's pixels.
    Rect Area() const;
    const Edges& Border() const { return _border; }

    void OnLoaded() override;

private:
    Ref<Texture> _texture;
    std::optional<Rect> _area;
    Edges _border;
};

}  // namespace engine
