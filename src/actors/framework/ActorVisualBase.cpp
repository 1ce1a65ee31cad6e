/*
 * Finds the sibling components, takes id, aim and look positions from the Logic, and spawns the
 * listed templates when the actor dies. Each frame it refreshes the in-view state, and late in the
 * frame velocity and pose.
 */
#include "actors/framework/ActorVisualBase.h"

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorLogicBase.h"
#include "actors/framework/ActorMessagesBase.h"
#include "engine/assets/Resources.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinActor {

void ActorVisualBase::Describe(Type<ActorVisualBase>& type) {
    type.Field("_spawnOnDeath", &ActorVisualBase::_spawnOnDeath);
}

// This accessor and the three below need a Logic component and do not check for one.
int ActorVisualBase::_pIdActor() const { return _actorLogic->_pIdActor(); }
Vector3 ActorVisualBase::_pTargetPos() const { return _actorLogic->_pTargetPos(); }
Quaternion ActorVisualBase::_pTargetRot() const { return _actorLogic->_pTargetRot(); }
Vector3 ActorVisualBase::_pLookOrigin() const { return _actorLogic->_pLookOrigin(); }

void ActorVisualBase::OnWake() {
    _actorData = GetComponent<ActorDataBase>();
    _actorLogic = GetComponent<ActorLogicBase>();
    _actorMsgs = GetComponent<ActorMessagesBase>();
}

void ActorVisualBase::OnFrame() {
    HandleFirstUpdate();
    UpdateInCameraView();
}

void ActorVisualBase::OnLateFrame() {
    MeasureVelocity();
    RememberPose();
}

void ActorVisualBase::OnDeath(bool quiet, int /*damageType*/, int /*killerId*/) {
    if (quiet) return;
    for (const std::string& name : _spawnOnDeath) {
        if (name.empty()) continue;
        // A name that loads nothing is skipped, and the remaining ones still spawn at the aim
        // point.
        if (const auto source = Resources::Load<SceneObject>(name)) Instantiate(source, _pTargetPos(), _pTargetRot());
    }
}

}  // namespace TavrinActor
