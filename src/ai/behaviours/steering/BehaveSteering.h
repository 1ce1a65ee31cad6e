/// The base of the behaviours that drive a bike, with the rule that turns an aim point into steering and throttle.
#pragma once

#include "ai/behaviours/BehaveBike.h"

class BehaveSteering : public BehaveBike {
public:
    static constexpr float STEER_HORIZ_MAX = 1;
    static constexpr float STEER_HORIZ_MIN = 0;
    /// Of the mark on the aim point while gizmos are shown.
    static constexpr float DEBUG_SPHERE_RADIUS = 0.3f;

protected:
    /// How hard a control is worked for a given error: not at all within the dead zone, then in proportion.
    struct Response {
        /// With the sign of the error.
        float To(float error) const;

        float deadZone;
        float fullAtInverse;  // 1 / the error at which the response is full
        float most;
    };

    /// The aim point relative to the bike.
    engine::Vector3 OffsetTo(engine::Vector3 aim) const { return aim - _pOwnerActor()->_pPosition(); }
    /// None while the brain has none.
    engine::Ref<ActorLogicBase> Target() const;
    void SetSteerValues(engine::Vector3 aim, float steerHoriz, float steerVert);
    /// Straight on, for want of anything better.
    void Cruise();
};
