/*
 * Puts the sprite of a given index on an image, through a method also registered by name for
 * reflection.
 */
#include "ui/widgets/AnimSwapSprite.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"

using namespace engine;

void AnimSwapSprite::Describe(Type<AnimSwapSprite>& type) {
    type.Field("_sprites", &AnimSwapSprite::_sprites)
        .Field("_imgFireIcon", &AnimSwapSprite::_imgFireIcon)
        .Method("SwapeSprite", &AnimSwapSprite::SwapeSprite);
}

void AnimSwapSprite::SwapeSprite(int index) {
    // With three sprites, 0 to 2 are accepted; the image must then be set.
    if (index >= 0 && index < std::ssize(_sprites)) _imgFireIcon->SetSprite(_sprites[index]);
}
