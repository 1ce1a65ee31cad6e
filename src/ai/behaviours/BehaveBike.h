/// The base of the behaviours that only a bike's brain can run.
#pragma once

#include "actors/bike/ActorLogicBike.h"
#include "ai/behaviours/BehaveBase.h"
#include "ai/brains/BrainBike.h"

class BehaveBike : public BehaveBase {
public:
    engine::Ref<BrainBike> _pBrainBike() const { return _ownerBrain.As<BrainBike>(); }
    engine::Ref<ActorLogicBike> _pActorBike() const { return _pOwnerActor().As<ActorLogicBike>(); }

    /// The pool lends a free instance to any brain that asks for it.
    bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && _pBrainBike(); }
};
