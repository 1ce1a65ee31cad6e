/// The screens shown at launch and while a scene loads.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

class GridPopulator;

class Screen_Splash : public ScreenBase {
protected:
    void OnFrame() override;
};

class SpinnerScreen : public ScreenBase {
public:
    static void Describe(engine::Type<SpinnerScreen>& type);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _spinner;
    float _spinSpeed = 0;  // degrees per second
};

class Screen_InGameLoading : public SpinnerScreen {};

/// Shown once: it destroys itself on exit.
class Screen_Loading : public SpinnerScreen {
protected:
    void OnExitScreen() override;
};

/// Stands in for the age gate: it takes the player for an adult, and leads to the tutorial or the game.
class Screen_LoadingFlowCheck : public Screen_Loading {
public:
    void LoadFtue();
    void LoadGame();

protected:
    void OnShowScreen() override;
};

/// Holds time still before a retry, and lists the missions.
class Screen_LoadingToGame : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_LoadingToGame>& type);

    static engine::Ref<Screen_LoadingToGame> _pInstance();
    /// The unscaled time at which it was last shown.
    static float _time();

    void InitMission(engine::Ref<MissionButton> button, int index);

protected:
    void OnWake() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    engine::Ref<engine::SceneObject> _missionButtonPrefab;
    engine::Ref<engine::GridLayout> _grid;
    engine::Ref<GridPopulator> _gridPopulator;
};
