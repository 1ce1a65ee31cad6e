/*
 * Turns the state of pairs into enter, stay and exit calls for listeners. Add copies what is
 * needed into one of two lists while the step is worked out, and Deliver later empties both,
 * telling each side in turn. As a listener may switch off or destroy colliders, a report holds
 * references and fixture ids, and IsDue checks them again before each call.
 */
#include "engine/physics/simulation/Reports.h"

#include "engine/base/Log.h"
#include "engine/physics/simulation/Body.h"

namespace engine::physics {

void Reports::Add(const Pair& pair, const btVector3& relativeVelocity) {
    // An id of 0 marks a fixture that has left, and IsPresent is never true for it.
    Report report{Phase::Exit,
                  pair.isTrigger,
                  {{pair.colliderA, pair.a ? pair.a->id : 0}, {pair.colliderB, pair.b ? pair.b->id : 0}}};
    // Does not ask whether the pair touched before, so the caller decides which pairs to pass.
    if (!pair.isTouching) return _exits.push_back(report);

    if (!pair.isTrigger) {
        btVector3 sum(0, 0, 0);
        for (const Pair::Point& point : pair.points) sum += point.place;
        // A solid pair sets isTouching only when it has points, so this does not divide by zero.
        report.point = FromBullet(sum / btScalar(pair.points.size()));
        report.normal = FromBullet(pair.points.back().normal);
        report.relativeVelocity = FromBullet(relativeVelocity);
    }
    for (const Phase phase : {Phase::Enter, Phase::Stay}) {
        report.phase = phase;
        // A new contact gives both an enter and a stay in the same step, in that order, and a
        // lasting one only a stay.
        if (phase == Phase::Stay || !pair.wasTouching) _others.push_back(report);
    }
}

void Reports::Deliver() {
    for (std::vector<Report>* reports : {&_exits, &_others}) {
        // The list is walked in place, so Add must not run until delivery is over.
        for (const Report& report : *reports) {
            for (const int side : {0, 1}) {
                if (report.IsDue(side)) (report.isTrigger ? TellTrigger : TellContact)(report, side);
            }
        }
        reports->clear();
    }
}

bool Reports::Report::IsDue(int side) const {
    const Side& other = sides[1 - side];
    // An exit only needs the other collider to exist, since its being switched off may be what
    // ended the contact. The side that is told must still be present.
    return sides[side].IsPresent() && (phase == Phase::Exit ? bool(other.collider) : other.IsPresent());
}

void Reports::TellTrigger(const Report& report, int side) {
    Fixture& own = Fixture::Of(*report.sides[side].collider);
    const Ref<Collider> other = report.sides[1 - side].collider;
    for (const Ref<TriggerListener> listener : own.triggerListeners.Of(own.object)) {
        // Asked for each listener, because the one before may have removed either side.
        if (!listener || !report.IsDue(side)) continue;
        Guarded(&own.object, [&] {
            switch (report.phase) {
                case Phase::Enter: return listener->OnTriggerEnter(other);
                case Phase::Stay: return listener->OnTriggerStay(other);
                case Phase::Exit: return listener->OnTriggerExit(other);
            }
        });
    }
}

void Reports::TellContact(const Report& report, int side) {
    Fixture& own = Fixture::Of(*report.sides[side].collider);
    // Contacts are told to the listeners of the body's object, so a collider on a child reports to
    // its holder.
    SceneObject& holder = own.GetBody() ? own.GetBody()->Holder() : own.object;
    const auto& listeners = own.contactListeners.Of(holder);
    if (listeners.empty()) return;

    Fixture& other = Fixture::Of(*report.sides[1 - side].collider);
    Ref<Rigidbody> body = other.GetBody() ? &other.GetBody()->Owner() : nullptr;
    // The other fixture may have left by now, so the collider itself is asked for its body.
    if (report.phase == Phase::Exit) body = other.collider.AttachedBody();
    // The normal points towards A and the velocity is B's less A's, so side 0 takes both as they
    // are. If a box on the ground gets (0, 1, 0), the ground gets (0, -1, 0).
    const float sign = side == 0 ? 1 : -1;
    const Contact contact{&other.collider,
                          &own.collider,
                          body,
                          body ? body->Owner() : &other.object,
                          report.point,
                          report.normal * sign,
                          report.relativeVelocity * sign};
    for (const Ref<ContactListener> listener : listeners) {
        if (!listener || !report.IsDue(side)) continue;
        Guarded(&holder, [&] {
            switch (report.phase) {
                case Phase::Enter: return listener->OnContactEnter(contact);
                case Phase::Stay: return listener->OnContactStay(contact);
                case Phase::Exit: return listener->OnContactExit(contact);
            }
        });
    }
}

}  // namespace engine::physics
