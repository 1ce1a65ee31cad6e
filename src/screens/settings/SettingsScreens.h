/// The settings screen of each age band: rows of buttons that follow flow links.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

// Also the parent of Screen_SettingsAdvanced. The handlers are not virtual, so redefining one in
// the child would not change what the parent's Describe registers.
class Screen_Settings : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_Settings>& type);

    void OnAchievements();
    void OnBack();
    void OnCredits();
    void OnUpgradeAdvanced();
    void OnLeaderboard();
    // This and the three handlers below do nothing when called; they exist so that Describe can
    // register their names.
    void OnTerms() {}
    void OnSetOrientation() {}
    void OnEnableSound() {}
    void OnDisableSound() {}

protected:
    void OnShowScreen() override;

private:
    // May be unset; OnShowScreen checks it before writing the version.
    engine::Ref<engine::Text> _labelVersion;
    engine::Ref<engine::Image> _settingsHolder;
};

class Screen_SettingsAdvanced : public Screen_Settings {
public:
    static void Describe(engine::Type<Screen_SettingsAdvanced>& type);

    void OnMissions();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<engine::ClipPlayer> _achiAnim;
    engine::Ref<engine::SceneObject> _achiNotifications;
    engine::Ref<engine::Text> _achiNotificationLabel;
    engine::Ref<engine::SceneObject> _settingsAdvanceHolder;
};

// Derives from ScreenBase directly, so it has neither the version label nor the reward badge of
// the other two.
class Screen_Mid_Settings : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_Mid_Settings>& type);

    void OnAchievements();
    void OnBack();
    void OnCredits();
    void OnMissions();
    void OnUpgrade();
    void OnLeaderboard();
    void OnOrientationLeft() {}
    void OnOrientationRight() {}
    void OnEnableSound() {}
    void OnDisableSound() {}
};
