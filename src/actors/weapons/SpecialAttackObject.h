/// The parts of the player's bike that swing out for the special attack.
#pragma once

#include <limits>

#include "engine/scene/Component.h"

class ActorLogicBike;
class Weapon;

class SpecialAttackObject : public engine::Component {
public:
    static void Describe(engine::Type<SpecialAttackObject>& type);

    virtual void _pOwner(engine::Ref<ActorLogicBike> owner) { _ownerBike = owner; }
    virtual bool _pIsWeapon() const = 0;
    virtual void OnSpecialMove(bool start) = 0;

protected:
    void OnWake() override;
    bool IsPlayers() const;
    // One frame's turn; true on arrival.
    bool TurnOpen() { return Turn(_targetRotation, _desiredLocalRotation, _speedOpen); }
    bool TurnClosed() { return Turn(_localRotAtStart, _rotationStart, _speedClose); }

    bool _test = false;  // for trying a part out from the inspector

private:
    bool Turn(engine::Quaternion rotation, engine::Vector3 angles, float speed);

    float _speedOpen = 0;
    float _speedClose = 0;
    engine::Vector3 _desiredLocalRotation;  // degrees within 0 to 360, or the part never counts as open
    engine::Ref<ActorLogicBike> _ownerBike;
    engine::Quaternion _targetRotation;
    engine::Vector3 _rotationStart;
    engine::Quaternion _localRotAtStart;
};

/// A blade.
class SpecialAttackWeapon : public SpecialAttackObject {
public:
    static void Describe(engine::Type<SpecialAttackWeapon>& type);

    void _pOwner(engine::Ref<ActorLogicBike> owner) override;
    bool _pIsWeapon() const override { return true; }
    void OnSpecialMove(bool) override {}
    engine::Ref<Weapon> _pWeapon() const { return _weapon; }
    bool _pIsIdle() const { return _waiting; }

    void Attack();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    bool _openForDuration = false;  // opens by itself for the whole special move
    float _openTime = 0;
    engine::Ref<Weapon> _weapon;
    bool _waiting = true;
    bool _opening = false;
    bool _open = false;
    float _timerOpen = 0;
    float _timeOfLastAttack = std::numeric_limits<float>::lowest();
};

/// A part that folds open for show.
class SpecialAttackTransform : public SpecialAttackObject {
public:
    bool _pIsWeapon() const override { return false; }
    void OnSpecialMove(bool start) override;

private:
    void OnFrame() override;

    bool _opening = false;
    bool _closing = false;
    bool _testWas = false;
};
