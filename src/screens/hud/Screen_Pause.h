/// The overlay that stops a ride.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

// Remembers the mute setting and time scale that a ride had before the pause, so that continuing
// can restore them. Both are meaningful only after OnShowScreen has paused a game; the mission
// buttons are created on showing and destroyed on exit.
class Screen_Pause : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_Pause>& type);

    void OnContinueClicked();
    void OnQuitClicked();
    void OnCredits();
    void OnTerms() {}
    void OnSettingsButtonPressed();
    void SetActiveContainer(int mode);

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void CreateMissionButtons();

    engine::Ref<UIGyroController> _goSettingsMenu;
    engine::Ref<engine::SceneObject> _exitButton;
    engine::Ref<engine::SceneObject> _layoutAdv;
    engine::Ref<engine::SceneObject> _missionButtonPrefab;
    std::vector<engine::Ref<engine::SceneObject>> _missionContainers;
    engine::Ref<engine::Text> _globalStudsLabel;

    bool _prevMute = false;
    float _timeScaleWas = 1;
    std::vector<engine::Ref<MissionButton>> _missionButtons;
};
