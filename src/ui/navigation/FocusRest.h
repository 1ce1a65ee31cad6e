/// Lets the pad and key focus rest, unseen, while a pointer is in use, so that a key acts only on a focus it can see.
#pragma once

#include "engine/scene/Component.h"

/// Any key or pad press after a touch or a click brings the focus back, the back key's too: whatever a key does, the
/// focus is then seen. The press that brings it acts on no focus, for none was shown when it was made.
class FocusRest : public engine::Component {
public:
    static void Describe(engine::Type<FocusRest>& type);

private:
    static constexpr int Priority = 1;  // above the flow's wish

    void OnLateFrame() override;
    void OnDisable() override;

    bool _isResting = false;
};
