/// Play sessions: a reopening after a long absence ends one and begins the next, an early one resumes it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "savedata/prefs/PlayerPrefsValue.h"

namespace TavrinEngine {

/// It runs only when a scene holds it or someone subscribes.
class AppSessionEvents : public engine::Component {
public:
    static constexpr char LOG_TAG[] = "[AppSessionEvents] ";
    static constexpr char RESOURCE_NAME[] = "AppSessionEvents";

    static void Describe(engine::Type<AppSessionEvents>& type);
    static engine::Ref<AppSessionEvents> _pInstance();
    /// Copies the resource template if there is one.
    static void EnsureInstance();

    /// For subscribing: these make the component exist.
    static engine::Event<>& _pOnBeginSession();
    static engine::Event<>& _pOnEndSession();
    static engine::Event<>& _pOnResumeSession();
    /// The same events for unsubscribing, which makes nothing.
    static engine::Event<>& _onBeginSession();
    static engine::Event<>& _onEndSession();
    static engine::Event<>& _onResumeSession();

    static bool _pHasAlreadyBegunNewSession();
    static bool _pHasAlreadyResumedOldSession();
    /// Seconds; 0 without a live component.
    static float _pSessionLength();
    static float _pAllSessionsLength();
    /// The session's length at the last closing.
    static float _pEndSessionLength();

private:
    void OnWake() override;
    void OnStart() override;
    void OnAppOpened();
    void OnAppClosed();
    void BeginSession();
    void ResumeSession();

    float _appClosedLengthMaxSecs = 600;
    bool _forceNewSessionInEditor = false;  // no effect in the game
    bool _isOpen = false;                   // it has seen the present opening
    PlayerPrefsValue<bool> _isNewSession{"SSFC_INS", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, true, true};
    PlayerPrefsValue<float> _currSessionLength{"SSFC_CSLN", engine::KeyValueStore::GetFloat,
                                               engine::KeyValueStore::SetFloat, 0.0f, true};
    PlayerPrefsValue<float> _prevSessionsLength{"SSFC_PSLN", engine::KeyValueStore::GetFloat,
                                                engine::KeyValueStore::SetFloat, 0.0f, true};
};

}  // namespace TavrinEngine
