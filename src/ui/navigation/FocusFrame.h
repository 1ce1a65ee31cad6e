/// The look of the focus mark: a frame that stays round the focused widget, and rests while a pointer is in use.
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
    bool _isPointerInUse = false;
};
