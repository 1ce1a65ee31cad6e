/// The look of the focus mark: a frame that stays round the focused widget while that can be seen.
#pragma once

#include "engine/scene/Component.h"

/// It springs out and back when a key is held back, so that the key is seen to have come.
class FocusFrame : public engine::Component {
public:
    static void Describe(engine::Type<FocusFrame>& type);

private:
    void OnLateFrame() override;
    float Nudge() const;

    float _margin = 12;  // canvas units
    float _pulse = 4;    // how far it breathes out
    float _nudge = 28;   // how far it springs out
    float _nudgeSeconds = 0.4f;
};
