/// Shows one of a row of sprites.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class AnimSwapSprite : public engine::Component {
public:
    static void Describe(engine::Type<AnimSwapSprite>& type);

    /// An index outside the row is ignored.
    void SwapeSprite(int index);

private:
    std::vector<engine::Ref<engine::Sprite>> _sprites;
    engine::Ref<engine::Image> _imgFireIcon;
};
