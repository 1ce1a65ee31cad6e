/// An actor's presentation: whether it is in view, and how it shows damage and death.
#pragma once

#include "actors/framework/ActorComponent.h"

namespace TavrinActor {

// Holds the in-view flags that the Logic reads, and gives subclasses empty hooks for damage,
// return and the view test. The Logic calls the hooks for damage, death and return, while the
// frame hook runs the view test.
class ActorVisualBase : public ActorComponent {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorVisualBase - ";

    static void Describe(engine::Type<ActorVisualBase>& type);

    int _pIdActor() const;
    bool _pIsLocalActor() const { return true; }
    bool _pIsInCameraViewPart() const { return _isInCameraViewPart; }
    bool _pIsInCameraViewFull() const { return _isInCameraViewFull; }
    engine::Vector3 _pTargetPos() const;
    engine::Quaternion _pTargetRot() const;
    virtual engine::Vector3 _pLookOrigin() const;

    virtual void InitialiseActorVisual() { _firstUpdate = true; }
    virtual void TakeDamage(float /*amount*/, engine::Vector3 /*pos*/, engine::Vector3 /*normal*/, int /*damageType*/) {
    }
    // The Logic calls this once a life, before it tells the squad, the brain and the listeners.
    virtual void OnDeath(bool quiet, int damageType, int killerId);
    virtual void ReturnActor() {}

protected:
    void OnWake() override;
    void OnStart() override { InitialiseActorVisual(); }
    void OnFrame() override;
    void OnLateFrame() override;

    virtual void UpdateInCameraView() {}
    bool _pHasHandledFirstNetworkUpdate() const { return true; }

    std::vector<std::string> _spawnOnDeath;  // resource names of templates
    // Both flags start true and this class never changes them, so an actor counts as in view until
    // a subclass's UpdateInCameraView says otherwise.
    bool _isInCameraViewPart = true;
    bool _isInCameraViewFull = true;
    engine::Ref<ActorDataBase> _actorData;
    engine::Ref<ActorLogicBase> _actorLogic;
    engine::Ref<ActorMessagesBase> _actorMsgs;
};

}  // namespace TavrinActor
