/*
 * Adds the component types of the screens to the engine's registry, with the calls grouped by
 * area: shared parts, the ride's HUD, launch and loading, the save notice, the menu, results and
 * settings. The types are passed as template arguments, so a new one needs both its header
 * included above and its name in one of these lists. The calls pass nothing to one another.
 */
#include "screens/RegisterScreens.h"

#include "engine/reflection/Registry.h"
#include "screens/BackButtonPress.h"
#include "screens/CoveringPart.h"
#include "screens/hud/ControlsPrompt.h"
#include "screens/hud/Overlay_Countdown.h"
#include "screens/hud/Screen_Ftue.h"
#include "screens/hud/Screen_GameIntro.h"
#include "screens/hud/Screen_HUD.h"
#include "screens/hud/Screen_Pause.h"
#include "screens/launch/AgeGate.h"
#include "screens/launch/LoadingScreens.h"
#include "screens/menu/SaveTroubleNotice.h"
#include "screens/menu/Screen_Achievements.h"
#include "screens/menu/Screen_BlindBag.h"
#include "screens/menu/Screen_Missions.h"
#include "screens/menu/Screen_Start.h"
#include "screens/menu/Screen_Upgrade.h"
#include "screens/menu/ScrollComponent.h"
#include "screens/menu/StartButton.h"
#include "screens/menu/SwipeGuard.h"
#include "screens/results/Screen_Leaderboard.h"
#include "screens/results/Screen_Results.h"
#include "screens/settings/PromptScreens.h"
#include "screens/settings/ScreenFtueGyroSelect.h"
#include "screens/settings/ScreenNeonSettings.h"
#include "screens/settings/Screen_Credits.h"
#include "screens/settings/SettingSwitch.h"
#include "screens/settings/SettingsScreens.h"
#include "screens/settings/UIGyroController.h"

void RegisterScreens(engine::Registry& registry) {
    // SettingSwitch is listed with the shared parts although its header lies with the settings.
    registry.Add<BackButtonPress, CoveringPart, SettingSwitch>();
    registry.Add<Screen_HUD, Screen_Ftue, ControlsPrompt, Screen_Pause, Screen_GameIntro, Overlay_Countdown>();
    // Several types here have no include of their own name, such as Screen_Loading and AgeButton;
    // they arrive through a header that declares more than one type.
    registry.Add<Screen_Splash, Screen_Loading, Screen_InGameLoading, Screen_LoadingFlowCheck, Screen_LoadingToGame,
                 Screen_AgeGate, AgeGateController, AgeButton>();
    registry.Add<SaveTroubleNotice>();
    registry.Add<Screen_Start, StartButton, SwipeGuard, Screen_BlindBag, Screen_Upgrade, ScrollComponent,
                 Screen_Achievements, Screen_Missions>();
    registry.Add<Screen_Results, Screen_Leaderboard, LeaderboardFacade, LeaderboardPanel>();
    registry.Add<UIGyroController, ScreenFtueGyroSelect, ScreenNeonSettings, Screen_Settings, Screen_SettingsAdvanced,
                 Screen_Mid_Settings, Screen_Credits, Screen_Notifications, Screen_SlotLocked, Screen_PromptPlayer,
                 PromptPlayerController, Screen_UpgradeToAdvanced, Screen_QuitGame>();
}
