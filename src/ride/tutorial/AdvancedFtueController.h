/// The state of the menu tutorial, which always reads as finished.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class AdvancedFtueController : public engine::Component {
public:
    ENGINE_NESTED_ENUM(FtueState, BEGIN, OPENED_BLIND_BAG, EQUIP_ITEM, UPGRADE_CARD, END, NULL_STATE);

    /// Looks in the scene while none is known.
    static engine::Ref<AdvancedFtueController> _pInstance();
    /// False without a controller.
    static bool IsIn(FtueState state);

    FtueState GetState() const { return _currentState; }
    void SetState(FtueState) {}

private:
    void OnWake() override;

    FtueState _currentState = FtueState::BEGIN;
};
