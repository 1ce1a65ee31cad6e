/*
 * Finds the sibling components on waking and passes move requests through the Logic to its
 * movement system.
 */
#include "actors/framework/ActorMessagesBase.h"

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorLogicBase.h"
#include "actors/framework/ActorVisualBase.h"
#include "actors/moves/MovementSystemBase.h"

namespace TavrinActor {

void ActorMessagesBase::OnWake() {
    _actorData = GetComponent<ActorDataBase>();
    _actorVis = GetComponent<ActorVisualBase>();
    _actorLogic = GetComponent<ActorLogicBase>();
}

void ActorMessagesBase::PlayMove(uint32_t hashId, bool abortCurrentIfPoss, bool queueOtherwise) {
    // An actor without Logic or a movement system drops the request, and no result tells the
    // caller.
    if (!_actorLogic || !_actorLogic->_pMovementSystem()) return;
    _actorLogic->_pMovementSystem()->PlayMove(hashId, abortCurrentIfPoss, queueOtherwise);
}

}  // namespace TavrinActor
