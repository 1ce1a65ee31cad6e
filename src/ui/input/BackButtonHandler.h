/// Turns presses of the device's back button into an event.
#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/BooleanStateRequests.h"

class BackButtonHandler : public engine::Component {
public:
    /// The argument says whether an earlier listener has handled the press.
    using DOnDeviceBackButtonPressed = engine::Event<bool&>;

    static engine::Ref<BackButtonHandler> _pInstance();
    static void _pInstance(engine::Ref<BackButtonHandler> instance);
    static DOnDeviceBackButtonPressed& _pOnDeviceBackButtonPressed();
    static void BlockBackButton(bool wantBlocked, engine::Ref<engine::Object> source);
    /// A press would go unheard now.
    static bool _pIsBlocked();

private:
    void OnWake() override;
    void OnFrame() override;

    std::optional<BooleanStateRequests> _backButtonDisableRequests;
    bool _isBackButtonDisabled = false;
};
