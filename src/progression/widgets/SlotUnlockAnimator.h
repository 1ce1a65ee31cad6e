/// Plays the opening of an equip slot, and then hides its own object.
#pragma once

#include "progression/WidgetParts.h"

// Has no public call to start it: enabling its object does that.
class SlotUnlockAnimator : public engine::Component {
public:
    static void Describe(engine::Type<SlotUnlockAnimator>& type);

private:
    void OnEnable() override;
    // Sets the locked look only; the timers are left to OnEnable.
    void OnStart() override { ShowLocked(true); }
    void OnFrame() override;
    void ShowLocked(bool isLocked);
    void SwingPadlock(float deltaTime);

    engine::Ref<engine::Sprite> _lockedFrame, _emptyFrame, _levelFrameActive, _levelFrameInactive;
    engine::Ref<engine::SceneObject> _padlock, _ring;
    engine::Ref<engine::Image> _ringImage, _levelEdge, _glowImage, _frame, _plusHide;
    engine::Ref<engine::Text> _unlockLevelLabel;
    // Added to a scale of 1, so the ring ends at 2.5.
    float _scaleMax = 1.5f;
    // Multiplied by at most 0.5, so the label's parent peaks at 1.25.
    float _scaleMaxPlus = 0.5f;
    float _padLockRotationMax = -30;  // degrees
    float _animTime = 2;              // seconds
    float _delayTime = 0.5f;          // seconds

    float _animTimer = 0;
    // -1 while swinging towards the limit, 1 on the way back to 0.
    float _padLockDir = -1;
    float _padAng = 0;
    float _delayTimer = 0;
    bool _doDelay = true;
};
