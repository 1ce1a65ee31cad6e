/*
 * Turns button presses on the three settings screens into named flow links.
 * Screen_SettingsAdvanced builds on Screen_Settings and keeps its handlers and version label,
 * while Screen_Mid_Settings stands apart and has its own set. The handlers keep no state: they
 * name a link, and the flow decides what opens.
 */
#include "screens/settings/SettingsScreens.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"
#include "services/app/HearthelBuildInfo.h"

using namespace engine;
using namespace ScreenActions;

void Screen_Settings::Describe(Type<Screen_Settings>& type) {
    type.Base<ScreenBase>()
        .Field("_labelVersion", &Screen_Settings::_labelVersion)
        .Field("_settingsHolder", &Screen_Settings::_settingsHolder);
    // The handlers from OnTerms to OnDisableSound, except for the links above them, have empty
    // bodies in the header. They stay registered by name, and a press on them has no effect.
    type.Method("OnAchievements", &Screen_Settings::OnAchievements)
        .Method("OnBack", &Screen_Settings::OnBack)
        .Method("OnCredits", &Screen_Settings::OnCredits)
        .Method("OnUpgradeAdvanced", &Screen_Settings::OnUpgradeAdvanced)
        .Method("OnLeaderboard", &Screen_Settings::OnLeaderboard)
        .Method("OnTerms", &Screen_Settings::OnTerms)
        .Method("OnSetOrientation", &Screen_Settings::OnSetOrientation)
        .Method("OnEnableSound", &Screen_Settings::OnEnableSound)
        .Method("OnDisableSound", &Screen_Settings::OnDisableSound);
}

void Screen_Settings::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // The label is optional, so a layout without one simply shows no version. A bundle version of
    // 1.4 reads "v.1.4".
    if (_labelVersion) _labelVersion->SetText("v." + HearthelBuildInfo::_pBundleVersion());
}

void Screen_Settings::OnAchievements() { Follow("Achievements"); }
void Screen_Settings::OnBack() { Follow("Back"); }
void Screen_Settings::OnCredits() { Follow("Credits"); }
// The link name differs from the handler's name here, and from the "Upgrade" link that
// Screen_Mid_Settings follows. A link string has to match the flow, not the method.
void Screen_Settings::OnUpgradeAdvanced() { Follow("UpgradeToAdvanced"); }
void Screen_Settings::OnLeaderboard() { Follow("Leaderboard"); }

void Screen_SettingsAdvanced::Describe(Type<Screen_SettingsAdvanced>& type) {
    // The base named here has to follow the C++ parent, which is Screen_Settings and not
    // ScreenBase.
    type.Base<Screen_Settings>()
        .Field("_achiAnim", &Screen_SettingsAdvanced::_achiAnim)
        .Field("_achiNotifications", &Screen_SettingsAdvanced::_achiNotifications)
        .Field("_achiNotificationLabel", &Screen_SettingsAdvanced::_achiNotificationLabel)
        .Field("_settingsAdvanceHolder", &Screen_SettingsAdvanced::_settingsAdvanceHolder);
    type.Method("OnMissions", &Screen_SettingsAdvanced::OnMissions);
}

void Screen_SettingsAdvanced::OnShowScreen() {
    // Goes through the direct parent, which fills in the version label and calls ScreenBase in its
    // turn. Calling ScreenBase straight away would leave the label unset.
    Screen_Settings::OnShowScreen();
    // Runs at each showing, so the badge is brought up to date whenever the player returns.
    ShowRewardBadge(_achiAnim, _achiNotifications, _achiNotificationLabel);
}

void Screen_SettingsAdvanced::OnMissions() { Follow("Missions"); }

void Screen_Mid_Settings::Describe(Type<Screen_Mid_Settings>& type) {
    type.Base<ScreenBase>();
    // These handlers are registered in full because nothing is inherited from Screen_Settings, so
    // a change to a handler there does not reach this screen.
    type.Method("OnAchievements", &Screen_Mid_Settings::OnAchievements)
        .Method("OnBack", &Screen_Mid_Settings::OnBack)
        .Method("OnCredits", &Screen_Mid_Settings::OnCredits)
        .Method("OnMissions", &Screen_Mid_Settings::OnMissions)
        .Method("OnUpgrade", &Screen_Mid_Settings::OnUpgrade)
        .Method("OnLeaderboard", &Screen_Mid_Settings::OnLeaderboard)
        .Method("OnOrientationLeft", &Screen_Mid_Settings::OnOrientationLeft)
        .Method("OnOrientationRight", &Screen_Mid_Settings::OnOrientationRight)
        .Method("OnEnableSound", &Screen_Mid_Settings::OnEnableSound)
        .Method("OnDisableSound", &Screen_Mid_Settings::OnDisableSound);
}

void Screen_Mid_Settings::OnAchievements() { Follow("Achievements"); }
void Screen_Mid_Settings::OnBack() { Follow("Back"); }
void Screen_Mid_Settings::OnCredits() { Follow("Credits"); }
void Screen_Mid_Settings::OnMissions() { Follow("Missions"); }
void Screen_Mid_Settings::OnUpgrade() { Follow("Upgrade"); }
void Screen_Mid_Settings::OnLeaderboard() { Follow("Leaderboard"); }
