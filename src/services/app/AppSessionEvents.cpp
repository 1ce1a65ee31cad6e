/*
 * Groups the openings and closings of AppOpenCloseEvents into play sessions. At an opening the
 * time since the last closing decides: within the limit the session resumes, beyond it the old one
 * ends and a new one begins. Without a recorded closing a session begins and none is ended. Each
 * closing stores the length so far, from which a resumed session goes on counting. The instance
 * and the events are in a shared record, whereas the lengths belong to the component.
 */
#include "services/app/AppSessionEvents.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/AppEvents.h"
#include "services/app/AppOpenCloseEvents.h"

using namespace engine;

namespace TavrinEngine {

namespace {

struct Statics {
    Ref<AppSessionEvents> _instance;
    Event<> _onBeginSession;
    Event<> _onEndSession;
    Event<> _onResumeSession;
};

// The event lives in the record, so the reference is good even when no component could be made.
Event<>& ForSubscribing(Event<>& event) {
    AppSessionEvents::EnsureInstance();
    return event;
}

}  // namespace

void AppSessionEvents::Describe(Type<AppSessionEvents>& type) {
    type.Field("_appClosedLengthMaxSecs", &AppSessionEvents::_appClosedLengthMaxSecs)
        .Field("_forceNewSessionInEditor", &AppSessionEvents::_forceNewSessionInEditor);
}

Ref<AppSessionEvents> AppSessionEvents::_pInstance() { return Global<Statics>()._instance; }

void AppSessionEvents::EnsureInstance() {
    if (_pInstance() || AppEvents::IsQuitting()) return;
    const Ref<SceneObject> asset = Resources::Load<SceneObject>(RESOURCE_NAME);
    if (!asset) {
        // Without a template the component runs on its built-in defaults, such as the limit of 600
        // seconds.
        SceneObject::Create(RESOURCE_NAME)->AddComponent<AppSessionEvents>();
    } else if (const Ref<SceneObject> copy = Instantiate(asset)) {
        copy->SetName(RESOURCE_NAME);
        copy->SetActive(true);
    } else {
        // No instance exists after this, so the next subscription tries again; meanwhile the
        // lengths read as 0.
        Log::Error(fmt::format("{}EnsureInstance: Failed to instantiate asset: {}", LOG_TAG, asset->ToString()));
    }
}

Event<>& AppSessionEvents::_pOnBeginSession() { return ForSubscribing(_onBeginSession()); }
Event<>& AppSessionEvents::_pOnEndSession() { return ForSubscribing(_onEndSession()); }
Event<>& AppSessionEvents::_pOnResumeSession() { return ForSubscribing(_onResumeSession()); }
Event<>& AppSessionEvents::_onBeginSession() { return Global<Statics>()._onBeginSession; }
Event<>& AppSessionEvents::_onEndSession() { return Global<Statics>()._onEndSession; }
Event<>& AppSessionEvents::_onResumeSession() { return Global<Statics>()._onResumeSession; }

// Tells a late subscriber what it has missed. It is false while AppOpenCloseEvents is still
// raising the opening, because the handled flag is set after the listeners have run.
bool AppSessionEvents::_pHasAlreadyBegunNewSession() {
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _pInstance() && _pInstance()->_isNewSession._pValue();
}

bool AppSessionEvents::_pHasAlreadyResumedOldSession() {
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _pInstance() && !_pInstance()->_isNewSession._pValue();
}

float AppSessionEvents::_pSessionLength() {
    const bool isOpen = _pInstance() && _pInstance()->_isOpen;
    // Stored length plus the present opening: closed at 50 s, resumed and open for 20 s gives 70.
    // Once closed, the stored value already holds the 70, so nothing is added.
    return _pEndSessionLength() + (isOpen ? AppOpenCloseEvents::_pLengthSinceOpening() : 0);
}

float AppSessionEvents::_pAllSessionsLength() {
    return _pInstance() ? _pInstance()->_prevSessionsLength._pValue() + _pSessionLength() : 0;
}

float AppSessionEvents::_pEndSessionLength() { return _pInstance() ? _pInstance()->_currSessionLength._pValue() : 0; }

void AppSessionEvents::OnWake() {
    if (_pInstance()) {
        Log::Error(fmt::format("{}Singleton instance already exists", LOG_TAG), this);
        return Destroy(this);
    }
    Global<Statics>()._instance = this;
    Owner()->KeepAcrossScenes();
    // These getters also create AppOpenCloseEvents if needed, so a session component works without
    // one in the scene.
    AppOpenCloseEvents::_pOnAppOpen().Add(this, &AppSessionEvents::OnAppOpened);
    AppOpenCloseEvents::_pOnAppClose().Add(this, &AppSessionEvents::OnAppClosed);
}

void AppSessionEvents::OnStart() {
    // A component made after the opening was handled has missed the event and catches up here. The
    // _isOpen test keeps an opening it did see from counting twice.
    if (_pInstance() == this && AppOpenCloseEvents::_pHasHandledAppOpen() && !_isOpen) OnAppOpened();
}

void AppSessionEvents::OnAppOpened() {
    // OnAppClosed skips popups as well, so the session simply stays open across one.
    if (AppOpenCloseEvents::_pClosedForPopup()) return;
    if (AppOpenCloseEvents::_pHasAppClosedTime()) {
        // The limit is inclusive: with 600, an absence of exactly 600 s resumes and a longer one
        // ends the session.
        if (AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds() <= _appClosedLengthMaxSecs) return ResumeSession();
        // Raised before BeginSession resets the length, so listeners can still read the ended
        // session's length.
        _onEndSession()();
    }
    BeginSession();
}

void AppSessionEvents::OnAppClosed() {
    if (AppOpenCloseEvents::_pClosedForPopup()) return;
    // Must come before _isOpen is cleared, or the time since the opening would be left out.
    _currSessionLength._pValue(_pSessionLength());
    _isOpen = false;
}

void AppSessionEvents::BeginSession() {
    _isOpen = true;
    _isNewSession._pValue(true);
    // Add, then reset: 300 s before and 50 s now become 350 and 0, so the length of all sessions
    // does not change.
    _prevSessionsLength._pValue(_prevSessionsLength._pValue() + _currSessionLength._pValue());
    _currSessionLength._pValue(0);
    // Last, so that listeners see the new session's state.
    _onBeginSession()();
}

void AppSessionEvents::ResumeSession() {
    _isOpen = true;
    _isNewSession._pValue(false);
    _onResumeSession()();
}

}  // namespace TavrinEngine
