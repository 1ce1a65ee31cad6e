/// Flies a bag to the counter when the experience bar shows a new level.
#pragma once

#include "progression/WidgetParts.h"

class UIElementMover;

class BlindBagXPFTUEController : public engine::Component {
public:
    static void Describe(engine::Type<BlindBagXPFTUEController>& type);
    /// Looked up in the scene while none has woken.
    static engine::Ref<BlindBagXPFTUEController> _pInstance();

    void TriggerBlindBagMove();
    void UpdateBlindBagTotalValue();
    void SetFinalValue(int finalValue);
    void Reset();
    void ToggleBagAnimator(bool isEnabled);

private:
    void OnWake() override;
    void OnStart() override;
    void OnReachedPosition();
    void OnFinishedTransition() { ResetElements(); }
    void ResetElements() { _bags->SetActive(false); }

    engine::Ref<UIElementMover> _uiElementMover_1;
    engine::Ref<UIElementMover> _uiElementMover_2;
    engine::Ref<engine::Animator> _blindBagAnim;
    engine::Ref<engine::Text> _blindBagCount;
    engine::Ref<engine::Text> _blindBagCountAlpha;
    engine::Ref<engine::SceneObject> _bags;
    bool _animPlayed = false;
    int _blindBagValue = 0;
    int _step = 0;
    bool _forceFinalValue = false;
};
