/*
 * Keeps the screens registered by name and the list of those now active, and swaps one set for
 * another when the flow's location changes. ChangeLocation stores the new flow data and exits the
 * screens not in it, with the facade itself as transition manager; ShowNextScreens shows the
 * stored set, and RefreshFocus has the active screens check their focus. Screens shown manually
 * are spared by ExitScreens. The active list is locked while it is searched or walked for a
 * callback: additions, removals and focus refreshes asked for meanwhile are queued until the last
 * unlock.
 */
#include "ui/screens/ScreenFacade.h"

#include "core/singletons/Singleton.h"
#include "engine/base/Text.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "flow/FlowFacade.h"
#include "flow/scenes/FlowSceneLoader.h"

using namespace engine;

namespace {

using ScreenRef = ScreenFacade::ScreenRef;
using ScreenList = ScreenFacade::ScreenList;

struct FacadeEvents {
    Event<ScreenRef> onRegisterScreen;
    Event<> onActiveScreensChanged;
};

bool Holds(const ScreenList& screens, ScreenRef screen) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// ExitScreens passes over such a screen, as a second exit would begin its jobs and tweens again.
bool IsLeaving(ScreenRef screen) { return screen->_pCurrentTweenType() == ScreenBase::ScreenTweenType::TweenOut; }

/// Of a repeated name the last value counts.
std::map<std::string, std::string> ParseArguments(const std::string& text) {
    std::map<std::string, std::string> arguments;
    for (const std::string& pair : Split(text, '&')) {
        const std::vector<std::string> parts = Split(pair, '=');
        // Pairs with no name, no value or more than one '=' are dropped: "a=1&b=&c&a=2" leaves
        // only a = 2.
        if (parts.size() == 2 && !parts[0].empty() && !parts[1].empty()) arguments[parts[0]] = parts[1];
    }
    return arguments;
}

}  // namespace

void ScreenFacade::Describe(Type<ScreenFacade>& type) {
    type.Field("_uguiUICamera", &ScreenFacade::_uguiUICamera)
        .Field("_touchBlockerScreenName", &ScreenFacade::_touchBlockerScreenName)
        .Field("_doReshowScreens", &ScreenFacade::_doReshowScreens);
}

Event<ScreenRef>& ScreenFacade::_pOnRegisterScreen() { return Global<FacadeEvents>().onRegisterScreen; }
Event<>& ScreenFacade::_pOnActiveScreensChanged() { return Global<FacadeEvents>().onActiveScreensChanged; }
float ScreenFacade::GetScreenRatio() { return Screen::Size().x / Screen::Size().y; }

void ScreenFacade::OnWake() {
    Facades<ScreenFacade>::Register(this);
    ScreenBase::_pOnScreenDepthChanged().Add(this, [this](ScreenRef) { RefreshSiblingOrder(); });
    FlowFacade::AddLocationHandler(this);
    Owner()->KeepAcrossScenes();
}

void ScreenFacade::OnStart() {
    // While this job is open RefreshSiblingOrder returns at once, so the screens are not sorted
    // again after each registration.
    BeginRegisteringScreens();
    for (const ScreenRef screen : Owner()->GetComponentsInChildren<ScreenBase>(Inactive::Include))
        RegisterScreen(screen);
    EndRegisteringScreens();
}

void ScreenFacade::OnFrame() {
    if (_isAnyScreenTweening) {
        // Raised by ExitScreens and lowered here once no active screen tweens, so the list is
        // scanned only while a transition runs.
        _isAnyScreenTweening =
            std::ranges::any_of(_activeScreens, [](ScreenRef screen) { return screen && screen->_pIsTweening(); });
    }
    if (_pollTimer > 0) {
        // The frame that uses up the timer still returns; the poll comes on the next one. Unscaled
        // time keeps the polls coming when game time is slowed or stopped.
        _pollTimer -= Time::UnscaledDelta();
        return;
    }
    _pollTimer = POLL_TIME;
    ForEachActiveScreen([](ScreenRef screen) { screen->PollUpdate(); });
}

void ScreenFacade::RegisterScreen(ScreenRef screen) {
    const std::string name = screen->_pScreenName();
    const auto entry = std::ranges::find_if(_screens, [&](const auto& other) { return other.first == name; });
    if (entry != _screens.end()) {
        entry->second = screen;
    } else {
        _screens.emplace_back(name, screen);
    }
    RefreshSiblingOrder();
    screen->RegisterScreen();
    _pOnRegisterScreen()(screen);
}

ScreenRef ScreenFacade::GetScreen(const std::string& name) const {
    if (const ScreenRef screen = FindScreen(name)) return screen;
    throw std::out_of_range("No screen is registered as " + name);
}

ScreenRef ScreenFacade::FindScreen(const std::string& screenName) const {
    for (const auto& [name, screen] : _screens) {
        if (name == screenName) return screen;
    }
    return nullptr;
}

ScreenList ScreenFacade::RegisteredScreens() const {
    ScreenList screens;
    for (const auto& [name, screen] : _screens) {
        if (screen) screens.push_back(screen);
    }
    return screens;
}

void ScreenFacade::RefreshSiblingOrder() {
    if (_registeringScreensJobs._pHasJobs()) return;
    ScreenList sorted = RegisteredScreens();
    // Stable, so equal depths keep their order of registration: depths 5, 0, 5 get sibling indices
    // 1, 0, 2.
    std::ranges::stable_sort(sorted, {}, [](ScreenRef screen) { return screen->_pDepth(); });
    for (int i = 0; i < std::ssize(sorted); i++) sorted[i]->Owner()->SetSiblingIndex(i);
}

void ScreenFacade::ChangeLocation(const std::string&, std::string&, const std::string&, const JsonPtr&,
                                  const JsonPtr& currentLocationData) {
    _currFlowData = _flowDataOverrider ? _flowDataOverrider->_pFlowData() : nullptr;
    if (!_currFlowData) _currFlowData = ReadFlowScreenData(FindFlowScreenData(currentLocationData));
    // A location without screens leaves the present ones up.
    if (_currFlowData->_pScreensCount() == 0) return;

    // A copy, because ExitScreens adds the screens it spares, and those must not join the set to
    // be shown.
    ScreenList exceptions = _currFlowData->_pScreens();
    // Not owned: the facade outlives the screens that hang below it.
    ExitScreens(exceptions, std::shared_ptr<IScreenTransitionManager>(std::shared_ptr<void>(), this));
}

void ScreenFacade::ExitScreens(ScreenList& exceptions, const std::shared_ptr<IScreenTransitionManager>& manager) {
    const auto lists = [&](bool isOverlay) {
        return std::ranges::any_of(exceptions,
                                   [=](ScreenRef screen) { return screen && screen->_pIsOverlay() == isOverlay; });
    };
    // When the next screens are all overlays, the plain screens stay up beneath them. An empty
    // list does not count as all overlays, so then only manual screens are spared.
    const bool isAllOverlays = lists(true) && !lists(false);
    for (const ScreenRef screen : _activeScreens) {
        if (screen && (screen->_pIsManualShow() || (isAllOverlays && !screen->_pIsOverlay())))
            exceptions.push_back(screen);
    }

    // Holds the jobs open for the whole walk. A screen without tweens ends its own jobs inside
    // ExitScreen, and without this pair the jobs could run out while other screens still had to
    // leave.
    manager->BeginExitScreenJob();
    manager->BeginBlockNextScreenJob();
    // The walk locks the active list, so a screen that finishes its exit at once is taken off only
    // afterwards.
    ForEachActiveScreen([&](ScreenRef screen) {
        if (!Holds(exceptions, screen) && !IsLeaving(screen) && screen->ExitScreen(manager) > 0)
            _isAnyScreenTweening = true;
    });
    manager->EndExitScreenJob();
    manager->EndBlockNextScreenJob();
}

void ScreenFacade::OnExitJobsBegun() {
    if (const auto loader = FlowSceneLoader::_pInstance())
        loader->RequestSceneLoadBlocker(_flowSceneLoadBlockerHandle, "ScreenFacade");
}

void ScreenFacade::OnExitJobsEnded() {
    if (const auto loader = FlowSceneLoader::_pInstance()) loader->ReleaseSceneLoadBlocker(_flowSceneLoadBlockerHandle);
    RefreshFocus();
}

void ScreenFacade::ShowNextScreens() {
    // Held, because a screen's hooks may change the location.
    const std::shared_ptr<const IFlowData> data = _currFlowData;
    for (int i = 0; data && i < data->_pScreensCount(); i++) {
        // The arguments are set for the length of this ShowScreen call, where GetShowScreenFlowArg
        // can read them. The outer set is put back because a hook that changes the location can
        // lead into this method again.
        std::optional<Arguments> outer =
            std::exchange(_currShowScreenFlowArgs, ParseArguments(data->_pScreenArgs()[i]));
        Guarded(data->_pScreens()[i], [&] { ShowScreen(data->_pScreens()[i], false); });
        _currShowScreenFlowArgs = std::move(outer);
    }
    RefreshFocus();
}

void ScreenFacade::ShowScreen(ScreenRef screen, bool isManual) {
    if (!screen) return;
    // A screen on its way out must finish first: the end of its exit would take it off the list
    // and deactivate it again.
    screen->AfterExit([this, screen, isManual] {
        AddActiveScreen(screen);
        const bool wasActive = screen->Owner()->IsActive();
        screen->Owner()->SetActive(true);
        // Without _doReshowScreens, a screen that was already active is left as it is, its manual
        // flag included.
        if (!wasActive || _doReshowScreens) screen->ShowScreen(isManual);
    });
}

void ScreenFacade::ShowFirstScreen(ScreenRef screen) {
    if (!screen) return;
    ShowScreen(screen, false);
    RefreshFocus();
}

void ScreenFacade::ManualShowScreen(ScreenRef screen) {
    if (!screen) return;
    ShowScreen(screen, true);
    RefreshFocus();
}

void ScreenFacade::ManualExitScreen(ScreenRef screen) {
    if (!screen) return;
    if (!screen->_pIsManualShow()) Log::Warning("Manual exit but wasn't manual show", screen);
    screen->ExitScreen(std::make_shared<ManualScreenTransitionManager>([this] { RefreshFocus(); }, nullptr));
}

void ScreenFacade::ManualChangeScreens(ScreenList& nextScreens, std::function<void()> onComplete) {
    // The show may come after the caller's list is gone.
    const auto next = std::make_shared<ScreenList>(nextScreens);
    const auto show = [this, next] {
        for (const ScreenRef screen : *next) ShowScreen(screen, false);
        RefreshFocus();
    };
    ExitScreens(*next, std::make_shared<ManualScreenTransitionManager>(std::move(onComplete), show));
    // Hands the caller the list with the spared screens added.
    nextScreens = *next;
}

float ScreenFacade::ExitCurrentScreenWithFlowChange(const std::string& flowChange, bool) {
    // No screen exits here directly: the facade is registered with the flow as a location handler,
    // and the exits happen in ChangeLocation.
    Facades<FlowFacade>::Instance()->FollowLink(flowChange);
    return 0;
}

std::optional<std::string> ScreenFacade::GetShowScreenFlowArg(const std::string& argName) const {
    if (!_currShowScreenFlowArgs || !_currShowScreenFlowArgs->contains(argName)) return std::nullopt;
    return _currShowScreenFlowArgs->at(argName);
}

// Takes effect at the next ChangeLocation, since the flow data read there is kept until then.
void ScreenFacade::OverrideFlowData(Ref<IFlowDataOverrider> overrider, bool wantOverride) {
    using Slot = TavrinEngine::Singleton<IFlowDataOverrider>;
    wantOverride ? Slot::Set(_flowDataOverrider, overrider) : Slot::Unset(_flowDataOverrider, overrider);
}

void ScreenFacade::SetActiveScreensLocked(bool isLocked) {
    _activeScreensLockedCount += isLocked ? 1 : -1;
    if (_activeScreensLockedCount < 0) {
        Log::Error("[ScreenFacade] Active screens locking error, count = " + ToText(_activeScreensLockedCount), this);
        // Back to 0, or the next lock would only bring the count up to 0 and lock nothing.
        _activeScreensLockedCount = 0;
    } else if (_activeScreensLockedCount == 0) {
        // Locks nest: two walks, one inside the other, bring the count to 2, then 1, then 0, and
        // only the 0 runs the queued work. The queue is emptied first, so work that locks and
        // queues again fills a fresh one.
        std::exchange(_onActiveScreensUnlocked, {})();
    }
}

// True means the work was queued and the caller must return. The callers queue a call to
// themselves, so the lock is tested again when the work runs.
bool ScreenFacade::Defer(std::function<void()> work) {
    if (_pIsActiveScreensLocked()) _onActiveScreensUnlocked.Add(std::move(work));
    return _pIsActiveScreensLocked();
}

void ScreenFacade::AddActiveScreen(ScreenRef screen) {
    if (Defer([this, screen] { AddActiveScreen(screen); })) return;
    if (!Holds(_activeScreens, screen)) _activeScreens.push_back(screen);
}

void ScreenFacade::RemoveActiveScreen(ScreenRef screen) {
    if (Defer([this, screen] { RemoveActiveScreen(screen); })) return;
    std::erase(_activeScreens, screen);
}

void ScreenFacade::RefreshFocus() {
    if (Defer([this] { RefreshFocus(); })) return;
    for (const ScreenRef screen : GetCurrentlyActiveScreens()) {
        if (screen) screen->CheckFocused();
    }
    _pOnActiveScreensChanged()();
}

void ScreenFacade::ForEachActiveScreen(const std::function<void(ScreenRef)>& action) {
    if (!action) return;
    FindActiveScreen([&](ScreenRef screen) {
        action(screen);
        // False never ends the search, so the action reaches each active screen under the lock and
        // guard of FindActiveScreen.
        return false;
    });
}

ScreenRef ScreenFacade::FindActiveScreen(const std::function<bool(ScreenRef)>& predicate) {
    if (!predicate) return nullptr;
    ScreenRef found;
    SetActiveScreensLocked(true);
    for (const ScreenRef screen : GetCurrentlyActiveScreens()) {
        // One screen's failure must not leave the list locked.
        Guarded(screen, [&] {
            if (!found && screen && predicate(screen)) found = screen;
        });
    }
    SetActiveScreensLocked(false);
    return found;
}

bool ScreenFacade::IsOverlayShowing(ScreenRef& topOverlay) const {
    topOverlay = nullptr;
    for (const ScreenRef screen : _activeScreens) {
        if (!screen || !screen->_pIsShowing() || !screen->_pIsOverlay()) continue;
        // Of two overlays at the same depth the one earlier in the list wins. One that is tweening
        // out still counts, as it shows until its exit completes.
        if (!topOverlay || screen->_pDepth() > topOverlay->_pDepth()) topOverlay = screen;
    }
    return static_cast<bool>(topOverlay);
}

std::vector<std::string> ScreenFacade::getNamesOfCurrentlyActiveScreens() const {
    std::vector<std::string> names;
    for (const ScreenRef screen : _activeScreens) {
        if (screen) names.push_back(screen->Owner()->Name());
    }
    return names;
}

void ScreenFacade::RequestTouchesBlocked(bool wantBlocked, Ref<Object> source) {
    if (!_blockTouchesRequests) {
        _blockTouchesRequests.emplace([this](bool isBlocked) { SetTouchesBlocked(isBlocked); },
                                      [this] { return _isTouchesBlocked; }, false);
        // Looked up once, with the first request, so the blocker screen must be registered by
        // then.
        if (!_touchBlockerScreenName.empty()) _touchBlockerScreen = FindScreen(_touchBlockerScreenName);
    }
    _blockTouchesRequests->RequestState(wantBlocked, source, 0, true);
}

void ScreenFacade::SetTouchesBlocked(bool isBlocked) {
    // Set even when there is no blocker screen, because the requests read the state back from it.
    _isTouchesBlocked = isBlocked;
    if (!_touchBlockerScreen || _touchBlockerScreen->_pIsShowing() == isBlocked) return;
    isBlocked ? ManualShowScreen(_touchBlockerScreen) : ManualExitScreen(_touchBlockerScreen);
}

void ScreenFacade::AdjustForIphoneX() {
    constexpr std::string_view FullScreens[] = {
        "Screen_SettingsAdvanced", "Screen_Settings",   "Screen_Achievements", "Screen_HUD",      "Screen_Pause",
        "Screen_Results",          "Screen_Missions",   "Screen_Start",        "Screen_BlindBag", "Screen_Upgrade",
        "Screen_Credits",          "Screen_Leaderboard"};
    for (const Ref<SceneObject> object : Owner()->Hierarchy()) {
        // Matched by object name, not by the class name used for registration. In a parent 1000 by
        // 1000 the anchors fall at 50 and 950 in x and at 30 and 930 in y, so the margins in y are
        // uneven: 30 and 70.
        if (std::ranges::count(FullScreens, object->Name()))
            AdjustOnOrientation(RectTransform::Of(object), 0.05f, 0.95f, 0.03f, 0.93f);
    }
}

void ScreenFacade::AdjustOnOrientation(Ref<RectTransform> rect, float anchorMinX, float anchorMaxX, float anchorMinY,
                                       float anchorMaxY) {
    // Headers, footers and labels are anchored to their screen's edges, and so come along.
    rect->SetAnchors({anchorMinX, anchorMinY}, {anchorMaxX, anchorMaxY});
}
