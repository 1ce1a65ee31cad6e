/// The look of the focus mark: a frame that stays round the focused widget while that can be seen.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

class FocusFrame : public engine::Component {
public:
    static void Describe(engine::Type<FocusFrame>& type);

private:
    void OnLateFrame() override;

    float _margin = 12;  // canvas units
    float _pulse = 4;    // how far it breathes out
};
