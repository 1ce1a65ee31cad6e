/// An enemy's attack: wait for the moment and the squad's permission, choose a weapon, play the move and see it out.
#pragma once

#include "ai/behaviours/BehaveBike.h"

enum class eAttackState { A_IDLE, A_HASTARGET, A_ATTACK, A_FINISHED };

/// Being popped lets a move play on; being covered aborts it.
class BehaveAttack : public BehaveWithStates<eAttackState, BehaveBike> {
protected:
    void SwitchToState(eState stateNew) override;
    void OnPause() override;
    void Finish() override;

    virtual void UpdateIdle();
    virtual void UpdateHasTarget();
    virtual void UpdateAttacking();

    virtual uint32_t MoveHash() const = 0;
    virtual int AttackRegion() const = 0;
    /// False sends it back to idle.
    virtual bool IsAble() const { return _pOwnerActor()->_pMovementSystem(); }
    virtual bool IsGoodMoment() const;
    virtual const ActorLogicBike::Weapons& Weapons() const = 0;
    virtual bool Suits(const Weapon& weapon) const = 0;

private:
    void UpdateState() override;
    engine::Ref<Weapon> FindWeapon() const;
    void _pWeaponInUse(engine::Ref<Weapon> weapon);
    void TellSquad(bool attacking) const;
    void AbortAttackMove();

    bool _moveStarted = false;
    float _timeSinceLastAttackFinished = 0;  // carries over to the next bike
};
