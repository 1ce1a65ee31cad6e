/// Lists the active missions, and counts down to the next one that may be replaced.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

class Screen_Missions : public ScreenBase {
public:
    ENGINE_NESTED_ENUM(ScreenState, DEFAULT, REPLACING, TIMER);

    static void Describe(engine::Type<Screen_Missions>& type);

    static engine::Ref<Screen_Missions> _pInstance();

    void OnBack();
    void OnAdvertPressed();
    void OnTerms() {}
    /// The player has replaced a mission.
    void SetCurrentStateToTimer();
    /// Asks whether to swap the row's mission and lose its progress.
    void AskToReplace(engine::Ref<MissionButton> row);
    void OnReplaceConfirmed();
    void OnReplaceDeclined();
    void ClearButtons();

protected:
    void OnWake() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnFrame() override;

private:
    void CreateButtons();
    /// Swap buttons that press only while a swap is allowed, and the hint again once the countdown has run out.
    void ShowWhetherSwapsAreAllowed();
    void HoldBackButton(bool isHeld);

    engine::Ref<engine::SceneObject> _missionButtonPrefab;
    engine::Ref<engine::SceneObject> _missionsGrid;
    engine::Ref<engine::SceneObject> _advertObject;
    engine::Ref<engine::SceneObject> _timerObject;
    engine::Ref<engine::Text> _timerLabel;
    engine::Ref<engine::SceneObject> _replaceQuestion;
    engine::Ref<engine::Text> _replaceQuestionText;
    engine::Ref<MissionButton> _rowToReplace;
    bool _isHoldingBackButton = false;

    ScreenState _currentState = ScreenState::DEFAULT;
};
