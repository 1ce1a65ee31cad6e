/// Turns start, pause, resume and quit into openings and closings that strictly alternate.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace TavrinEngine {

/// It also keeps the moment of the last closing, and the open time over all launches.
class AppOpenCloseEvents : public engine::Component {
public:
    static constexpr char LOG_TAG[] = "[AppOpenCloseEvents] ";

    static engine::Ref<AppOpenCloseEvents> _pInstance();
    /// Makes none once the application is quitting.
    static void EnsureInstance();

    /// For subscribing: these make the component exist.
    static engine::Event<>& _pOnAppOpen();
    static engine::Event<>& _pOnAppClose();
    /// The same events for unsubscribing, which makes nothing.
    static engine::Event<>& _onAppOpen();
    static engine::Event<>& _onAppClose();

    static bool _pHasHandledAppOpen();
    static bool _pHasHandledAppClose();
    static bool _pHasAppClosedTime();
    static engine::TimeSpan _pAppClosedTimeSpan();

    /// Seconds.
    static float _pAppOpenLength();
    static engine::TimeSpan _pAppOpenTimeSpan() { return engine::TimeSpan::FromSeconds(_pAppOpenLength()); }
    static float _pSavedAppOpenLength();
    static void _pSavedAppOpenLength(float seconds);
    static float _pLengthSinceOpening();

    /// Whether a system popup caused the last closing, which this platform cannot tell.
    static bool _pClosedForPopup();
    static bool _pIsShowingFullScreenAd() { return false; }
    static bool _pIsMakingPurchase() { return false; }

private:
    static bool CheckClosingForPopup() { return _pIsShowingFullScreenAd() || _pIsMakingPurchase(); }
    static void OnAppOpened(bool checkPopup);
    static void OnAppClosed(bool checkPopup);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;
    void OnDestroy() override;
    void OnSave();
    bool IsLive() const { return _pInstance() == this; }
};

}  // namespace TavrinEngine
