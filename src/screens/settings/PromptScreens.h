/// The small screens that tell the player one thing, or ask one question.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

/// Asks for leave to send notifications: an answer, a short wait, and then a single tick that leads on.
class Screen_Notifications : public ScreenBase {
public:
    ENGINE_NESTED_ENUM(ButtonOption, Tick, TickCross, Spinner);

    static constexpr const char* ANDROID_MESSAGE = "LocalPush.AndroidRequest";
    static constexpr const char* IOS_MESSAGE = "LocalPush.IOSRequest";

    static void Describe(engine::Type<Screen_Notifications>& type);

    void OnTickPressed();
    void OnCrossPressed();
    void SetButtonOption(ButtonOption option);
    void SwitchToPostChoiceMode();

protected:
    void OnShowScreen() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Text> _labelMessage;
    engine::Ref<engine::SceneObject> _tickOnlyButton;
    engine::Ref<engine::SceneObject> _tickAndCrossButtons;
    engine::Ref<engine::SceneObject> _spinner;

    bool _isPostChoiceMode = false;
    float _countdownTimer = 0;  // seconds
};

class Screen_SlotLocked : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_SlotLocked>& type);

    void OnBack();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Text> _lockedText;  // "[]" stands for the level

    std::string _lockedFormat;
};

class Screen_PromptPlayer : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_PromptPlayer>& type);

    void OnBack();
    void OnKuboLoginPressed();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<engine::SceneObject> _leaderBoardHolder;
    engine::Ref<engine::SceneObject> _kuboLifeHolder;
    engine::Ref<engine::SceneObject> _starsHolder;
    engine::Ref<engine::SceneObject> _weaponSlotHolder;
    engine::Ref<engine::SceneObject> _bigTickButton;
};

class PromptPlayerController : public engine::Component {
public:
    /// Chooses the next prompt that is due, each at most once; false when none is left.
    bool GetCorrectPrompt();

private:
    bool _shown_LeaderBoard = false;
    bool _shown_Stars = false;
    bool _shown_Slots = false;
};

/// Offers a player of the youngest age band the next one.
class Screen_UpgradeToAdvanced : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_UpgradeToAdvanced>& type);

    void OnYes();
    void OnNo();
};

/// Asks before the game closes. Its answers are flow links, so that leaving takes the application's own way out.
class Screen_QuitGame : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_QuitGame>& type);
};
