/*
 * Watches for the Escape key and passes a press to the listeners unless some source has blocked
 * it. A single handler serves the program and is reached through static methods; the first to wake
 * takes that place. Blocks are requests by source, held by the handler, so they can be made only
 * once it has woken.
 */
#include "ui/input/BackButtonHandler.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/Input.h"

using namespace engine;

namespace {

// The event is kept beside the instance and not in it, so listeners can subscribe before a handler
// exists.
struct BackButtonStatics {
    Ref<BackButtonHandler> instance;
    BackButtonHandler::DOnDeviceBackButtonPressed onPressed;
};

}  // namespace

Ref<BackButtonHandler> BackButtonHandler::_pInstance() { return Global<BackButtonStatics>().instance; }
void BackButtonHandler::_pInstance(Ref<BackButtonHandler> instance) { Global<BackButtonStatics>().instance = instance; }
BackButtonHandler::DOnDeviceBackButtonPressed& BackButtonHandler::_pOnDeviceBackButtonPressed() {
    return Global<BackButtonStatics>().onPressed;
}

void BackButtonHandler::BlockBackButton(bool wantBlocked, Ref<Object> source) {
    // The request is dropped, not saved for a handler that wakes later.
    if (!_pInstance()) {
        Log::Warning("[BackButtonHandler] BlockBackButton: No handler");
        return;
    }
    Log::Info("[BackButtonHandler] BlockBackButton: " + ToText(wantBlocked) + ", " +
              (source ? source->ToString() : ""));
    // The value true stands for disabled, so false in wantBlocked withdraws the source's block.
    _pInstance()->_backButtonDisableRequests.value().RequestState(wantBlocked, source, 0, true);
}

bool BackButtonHandler::_pIsBlocked() { return !_pInstance() || _pInstance()->_isBackButtonDisabled; }

void BackButtonHandler::OnWake() {
    if (_pInstance()) {
        Log::Error("[BackButtonHandler] Instance already exists", this);
        SetEnabled(false);
        Destroy(this);
        // Leaves before taking over the instance, so the first handler and its blocks stay in
        // place.
        return;
    }
    _pInstance(this);
    _backButtonDisableRequests.emplace([this](bool isDisabled) { _isBackButtonDisabled = isDisabled; },
                                       [this] { return _isBackButtonDisabled; }, false);
}

void BackButtonHandler::OnFrame() {
    // Starts as false for each press and is passed by reference from listener to listener.
    bool isHandled = false;
    if (!_isBackButtonDisabled && Input::GetKeyDown(Key::Escape)) _pOnDeviceBackButtonPressed()(isHandled);
}
