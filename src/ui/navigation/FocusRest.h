/// Lets the pad and key focus rest, unseen, while a pointer is in use, so that a key acts only on a focus it can see.
#pragma once

#include "engine/scene/Component.h"

/// The first key or pad press after a touch or a click only brings the focus back: it shows once that press is over.
class FocusRest : public engine::Component {
public:
    static void Describe(engine::Type<FocusRest>& type);

private:
    static constexpr int Priority = 1;  // above the flow's wish

    void OnLateFrame() override;
    void OnDisable() override;

    bool _isResting = false;
    bool _isWaking = false;  // a key went down while it rested
};
