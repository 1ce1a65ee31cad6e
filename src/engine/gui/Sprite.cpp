/*
 * Gives a sprite its rectangle in the texture, falling back to the whole texture when no area was
 * set, and makes loading fail with an exception if there is no texture.
 */
#include "engine/gui/Sprite.h"

#include "engine/reflection/Type.h"
#include "engine/render/Texture.h"

namespace engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::_texture).Field("area", &Sprite::_area).Field("border", &Sprite::_border);
}

Sprite::Sprite(Ref<Texture> texture) : _texture(texture) {}

Rect Sprite::Area() const {
    if (_area) return *_area;
    return _texture ? Rect(0, 0, _texture->Width(), _texture->Height()) : Rect{};
}

void Sprite::OnLoaded() {
    if (!_texture) throw std::runtime_error("a sprite needs a texture");
}

}  // namespace engine
