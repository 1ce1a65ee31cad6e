/*
 * Locks or frees the screen's rotation and fits the interface's scaling to the screen's shape. A
 * click on OrientationButton toggles the lock in the globally held OrientationController, then
 * repaints the button from the controller's new state. Separately, ScreenOrientationLayoutUpdater
 * takes the scaling values from the active screens and applies the one for the present shape,
 * whenever those screens change, the screen is resized or its timer comes round.
 */
#include "ui/screens/Orientation.h"

#include "engine/base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

struct OrientationStatics {
    Ref<OrientationController> instance;
    Event<> onChanged;
};

ScreenOrientation LockFor(DeviceOrientation held) {
    switch (held) {
        case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        case DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
        case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        // Any pose without a case of its own locks to upright portrait.
        default: return ScreenOrientation::Portrait;
    }
}

}  // namespace

Ref<OrientationController> OrientationController::_pInstance() { return Global<OrientationStatics>().instance; }
void OrientationController::_pInstance(Ref<OrientationController> instance) {
    Global<OrientationStatics>().instance = instance;
}
Event<>& OrientationController::_pOnOrientationChanged() { return Global<OrientationStatics>().onChanged; }

void OrientationController::_pIsLocked(bool isLocked) {
    // Only stores and saves the flag; turning or freeing the screen is done in
    // ToggleOrientationLock.
    _isLocked = isLocked;
    KeyValueStore::SetString(SAVE_KEY_ROTATION, ToText(isLocked));
}

void OrientationController::ToggleOrientationLock() {
    _isLocked = !_isLocked;
    // Reads the flag just flipped: a device held in LandscapeLeft locks to that, and the next
    // toggle returns it to automatic rotation.
    Screen::SetOrientation(_isLocked ? LockFor(Screen::HeldOrientation()) : ScreenOrientation::AutoRotation);
    _currentOrientation = Screen::Orientation();
}

void OrientationButton::Describe(Type<OrientationButton>& type) {
    type.Field("_border", &OrientationButton::_border)
        .Field("_iconRotate", &OrientationButton::_iconRotate)
        .Field("_iconLocked", &OrientationButton::_iconLocked)
        .Method("OnClicked", &OrientationButton::OnClicked);
}

void OrientationButton::OnClicked() {
    if (const auto controller = OrientationController::_pInstance()) controller->ToggleOrientationLock();
    SetStatus();
}

void OrientationButton::SetStatus() {
    const auto controller = OrientationController::_pInstance();
    // Without a controller the icons and the border stay as they were.
    if (!controller) return;
    _isLocked = controller->_pIsLocked();
    // A square screen, such as 1000 by 1000, counts as portrait, here and in the layout updater.
    _isLandscape = Screen::Width() > Screen::Height();
    _iconRotate->SetActive(!_isLocked);
    _iconLocked->SetActive(_isLocked);
    _border->SetColor(_isLocked ? Color::White() : Color(1, 1, 0.53f));
}

void ScreenOrientationLayoutUpdater::Describe(Type<ScreenOrientationLayoutUpdater>& type) {
    type.Field("_matchWidthOrHeightLandscape", &ScreenOrientationLayoutUpdater::_matchWidthOrHeightLandscape)
        .Field("_matchWidthOrHeightPortrait", &ScreenOrientationLayoutUpdater::_matchWidthOrHeightPortrait)
        .Field("_checkOrientationEverySeconds", &ScreenOrientationLayoutUpdater::_checkOrientationEverySeconds);
}

void ScreenOrientationLayoutUpdater::OnWake() {
    _canvasScaler = GetComponent<CanvasScaler>();
    if (!_canvasScaler) Log::Warning("[ScreenOrientationLayoutUpdater] A CanvasScaler is required", this);
    ScreenFacade::_pOnActiveScreensChanged().Add(this, &ScreenOrientationLayoutUpdater::Refresh);
    Screen::OnResized().Add(this, &ScreenOrientationLayoutUpdater::Refresh);
}

void ScreenOrientationLayoutUpdater::OnStart() {
    // Without a scaler there is nothing to set, so the timer never starts and Refresh returns at
    // once when an event calls it.
    if (_canvasScaler) StartRoutine(KeepRefreshing());
}

Routine ScreenOrientationLayoutUpdater::KeepRefreshing() {
    while (true) {
        // Refreshing before the wait applies the right value at the start, not one interval later.
        Refresh();
        co_await RealSeconds(_checkOrientationEverySeconds);
    }
}

void ScreenOrientationLayoutUpdater::Refresh() {
    if (!_canvasScaler) return;
    if (const auto facade = Facades<ScreenFacade>::Instance()) {
        facade->ForEachActiveScreen([this](Ref<ScreenBase> screen) {
            // Each active screen overwrites the values of the one before, so the last visited
            // wins: 0.2 and then 0.8 leaves 0.8. With no active screen the earlier values stay in
            // use.
            _matchWidthOrHeightLandscape = screen->_matchWidthOrHeightLandscape;
            _matchWidthOrHeightPortrait = screen->_matchWidthOrHeightPortrait;
        });
    }
    const bool isLandscape = Screen::Width() > Screen::Height();
    _canvasScaler->SetMatchWidthOrHeight(isLandscape ? _matchWidthOrHeightLandscape : _matchWidthOrHeightPortrait);
}
