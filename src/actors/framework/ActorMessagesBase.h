/// The entry for move requests: the seam at which a networked game would route them.
#pragma once

#include "actors/framework/ActorFwd.h"
#include "engine/scene/Component.h"

namespace TavrinActor {

class ActorMessagesBase : public engine::Component {
public:
    bool _pIsLocalActor() const { return true; }
    void RequestMove(uint32_t hashId, bool abortCurrentIfPoss, bool queueOtherwise) {
        PlayMove(hashId, abortCurrentIfPoss, queueOtherwise);
    }

protected:
    void OnWake() override;

    engine::Ref<ActorDataBase> _actorData;
    engine::Ref<ActorVisualBase> _actorVis;
    engine::Ref<ActorLogicBase> _actorLogic;

private:
    void PlayMove(uint32_t hashId, bool abortCurrentIfPoss, bool queueOtherwise);
};

}  // namespace TavrinActor
