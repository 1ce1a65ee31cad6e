/// One small job that a brain runs from the top of a stack.
#pragma once

#include <vector>

#include "ai/brains/BrainActorBase.h"
#include "engine/scene/Time.h"

/// Instances come from the BehavePool and serve one brain after another: what InitialiseData leaves alone carries over.
class BehaveBase : public engine::Object {
public:
    BehaveBase();
    BehaveBase(const BehaveBase&) = delete;
    ~BehaveBase() override;

    static const std::vector<BehaveBase*>& _pListBehaves();

    /// Names the instance; _pBehaviourType names the kind.
    int _pIdBehave() const { return _idBehave; }
    virtual int _pBehaviourType() const = 0;
    eBType _pBType() const { return _type; }
    void _pBType(eBType type) { _type = type; }
    engine::Ref<BrainActorBase> _pOwnerBrain() const { return _ownerBrain; }
    void _pOwnerBrain(engine::Ref<BrainActorBase> brain);
    engine::Ref<ActorLogicBase> _pOwnerActor() const { return _ownerBrain ? _ownerBrain->_pOwnerActor() : nullptr; }
    bool _pHasOwner() const { return static_cast<bool>(_pOwnerActor()); }

    virtual bool _pIsVcsBehaviour() const { return false; }
    virtual bool _pShouldPauseOnBuildPointActive() const { return true; }
    virtual bool _pShouldUpdate() const;

    /// Runs at every push.
    virtual void InitialiseData() {}
    void Update();
    void FixedUpdate();
    void LateUpdate();
    void Pause();
    void UnPause();
    /// Runs twice for each pop, the second time without an owner.
    void Shutdown();

protected:
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnShutdown() {}
    virtual void OnPause() {}
    virtual void OnUnPause() {}
    /// Pops the behaviour, which has no owner afterwards.
    virtual void Finish();

    void StopMovement() const;

    engine::Ref<BrainActorBase> _ownerBrain;
    eAllegiance _ownerAllegiance = eAllegiance::NEUTRAL;
    engine::Vector3 _ourPosCurrent;
    engine::Vector3 _ourPosLast;
    engine::Vector3 _ourForward;

private:
    int _idBehave = 0;
    eBType _type = eBType::NUM_BTYPE;
    bool _paused = false;
};

/// A behaviour that is a state machine. It starts over from State's zero value when pushed, covered or freed.
template <class State, class Base = BehaveBase>
class BehaveWithStates : public Base {
public:
    using eState = State;

    State _pState() const { return _stateCurrent; }

    void InitialiseData() override {
        _stateCurrent = State{};
        _timerBehaviour = _timerState = 0;
    }

protected:
    void OnUpdate() override {
        _timerBehaviour += engine::Time::Delta();
        _timerState += engine::Time::Delta();
        UpdateState();
    }
    void OnShutdown() override {
        Base::OnShutdown();
        StartOver();
    }
    void OnPause() override { StartOver(); }

    virtual void UpdateState() = 0;
    virtual void SwitchToState(State stateNew) {
        _timerState = 0;
        _stateCurrent = stateNew;
    }

    State _stateCurrent{};
    // Seconds.
    float _timerBehaviour = 0;
    float _timerState = 0;

private:
    void StartOver() {
        if (_stateCurrent != State{}) SwitchToState(State{});
    }
};
