/// Asks for the player's age on the first launch, and passes on at once on later ones.
#pragma once

#include <memory>

#include "engine/gui/controls/VerticalPicker.h"
#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

/// One entry of the picker.
class AgeButton : public engine::Component {
public:
    /// The age of the entry that the picker starts on.
    static constexpr int NO_AGE = 999;

    static void Describe(engine::Type<AgeButton>& type);

    void Init(int age);
    void SetStatus(bool status);
    void OnClicked();
    int Age() const { return _age; }
    bool _pIsActive() const { return _active; }

    std::function<void(engine::Ref<AgeButton>)> _onClicked;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::SceneObject> _bg;
    engine::Color _colorHighlight = engine::Color::White();
    engine::Color _colorStandard = engine::Color::White();

    int _age = 0;
    bool _active = false;
};

class AgeGateController : public engine::Component {
public:
    static void Describe(engine::Type<AgeGateController>& type);

    void Init();
    void OnAgeSelected();
    /// The wheel turns up, bringing the next older age to the marker; every control that turns it up does so.
    void ScrollUp();
    void ScrollDown();

private:
    void OnWake() override;
    void OnFrame() override;
    void CreateButtons();
    void OnAgeTarget(int target);
    /// By one entry, 1 older or -1 younger. One that may go round turns away from "----" either way: a fresh press
    /// may, a key's repeat or a roll of the wheel that goes on may not.
    void Turn(int older, bool mayGoRound);
    /// The up and down keys and the pad turn the wheel, and turn it on while held.
    void TurnByKeys();
    /// Anywhere on the screen: rolled up, away from the player, it turns the wheel up.
    void TurnByMouseWheel();
    /// Digits typed together name an age.
    void TurnToTypedAge();

    engine::Ref<engine::RectTransform> _scrollingPanel;
    engine::Ref<engine::SceneObject> _ageButtonPrefab;
    engine::Ref<engine::RectTransform> _center;
    engine::Ref<engine::Button> _buttonSubmit;

    std::vector<engine::Ref<engine::SceneObject>> _buttons;
    std::unique_ptr<engine::VerticalPicker> _verticalScroller;
    int _age = -1;
    int _previousTarget = -1;
    bool _hasAge = false;
    int _heldTurn = 0;        // 1 up, -1 down
    float _heldTime = 0;      // unscaled seconds since the key went down
    float _nextTurnTime = 0;  // the held time at which the wheel turns again
    float _wheelNotches = 0;  // rolled and not yet turned
    float _rolledTime = -1;   // unscaled, of the last notch
    std::string _typedAge;
    float _typedTime = 0;  // unscaled, of the last digit
};

/// Shown once: it destroys itself on exit.
class Screen_AgeGate : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_AgeGate>& type);

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    engine::Ref<AgeGateController> _ageGateController;
};
