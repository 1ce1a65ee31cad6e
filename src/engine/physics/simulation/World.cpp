/*
 * Keeps the lists of fixtures, bodies and links, and moves them on by one fixed step at a time. A
 * step takes in outside writes, finds near pairs by a sweep along z, updates their contacts and
 * solves them, then solves again for impacts met on the way. Pairs outlive a step, which is how
 * the start and end of a touch are told apart. Reports are gathered once the solving is over and
 * delivered at the very end.
 */
#include "engine/physics/simulation/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace engine::physics {
namespace {

/// Allows for turning, and for what the solver adds to a body's motion.
constexpr btScalar PairMargin = 0.1;
/// How many solids a body can run into, one after the other, within a step.
constexpr int MaxImpactRounds = 3;
constexpr btScalar SameMoment = 0.02;  // of a step

int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

// Finds the nearest one above; disabled and kinematic bodies on the way up are passed over.
Body* DynamicAncestorOf(const SceneObject& object) {
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        const auto body = above->GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled() && !body->IsKinematic()) return &Body::Of(*body);
    }
    return nullptr;
}

// A pair whose fixture was removed holds null on that side, and counts as standing still there.
btVector3 VelocityOf(const Fixture* fixture) {
    return fixture && fixture->DynamicBody() ? fixture->DynamicBody()->StepVelocity() : btVector3(0, 0, 0);
}

}  // namespace

World::World() : settings(PhysicsSettings::Load()), _solver(settings.bounceThreshold) {
    // Both handlers take writes in before they show poses. The fixed steps begin from poses shown
    // at 1, and afterwards the fraction of the step under way is used.
    Frame::On(FramePhase::BeforeFixedSteps).Add(this, [this] {
        TakeWrites();
        ShowPoses(1);
    });
    Frame::On(FramePhase::Physics).Add(this, &World::Step);
    Frame::On(FramePhase::AfterFixedSteps).Add(this, [this] {
        TakeWrites();
        ShowPoses(Time::FixedFraction());
    });
}

void World::Add(Fixture& fixture) {
    // Ids start at 1, and a fixture added again gets a new one, so it is never matched with its
    // old pairs.
    fixture.id = ++_lastFixtureId;
    _fixtures.push_back(&fixture);
}

void World::Remove(Fixture& fixture) {
    std::erase(_fixtures, &fixture);
    // The pairs stay until the next step, which finds them no longer near, reports the end of a
    // touch and erases them.
    for (auto& [ids, pair] : _pairs) {
        if (pair.a == &fixture) pair.a = nullptr;
        if (pair.b == &fixture) pair.b = nullptr;
    }
    fixture.id = 0;
    fixture.Detach();
}

void World::Add(Body& body) {
    body.TakePose();
    body.WakeUp();
    _bodies.push_back(&body);
    _isBodyOrderStale = true;
}

void World::Remove(Body& body) {
    std::erase(_bodies, &body);
    // The order still holds, but another body's dynamicAncestor may point to the one removed.
    _isBodyOrderStale = true;
}

void World::Carry(Rigidbody& body) {
    if (std::ranges::find(_carried, Ref(&body)) == _carried.end()) _carried.emplace_back(&body);
}

void World::SortBodies() {
    std::ranges::stable_sort(_bodies, {}, [](const Body* body) { return DepthOf(body->Holder()); });
    for (Body* body : _bodies) body->dynamicAncestor = DynamicAncestorOf(body->Holder());
    _isBodyOrderStale = false;
}

void World::TakeWrites() {
    if (_isBodyOrderStale) SortBodies();
    for (Body* body : _bodies) body->TakeWrites();
}

void World::ShowPoses(float fraction) {
    for (Body* body : _bodies) body->Show(fraction);
}

void World::Step() {
    const btScalar seconds = Time::Delta();
    TakeWrites();
    for (Fixture* fixture : _fixtures) fixture->FindBody();
    for (Body* body : _bodies) body->BeginStep(seconds, ToBullet(settings.gravity));
    // A carried body may have been destroyed or made dynamic since it was listed.
    std::erase_if(_carried, [](Ref<Rigidbody> body) { return !body || !body->IsKinematic(); });
    for (const Ref<Rigidbody> body : _carried) Body::Of(*body).BeginKinematicStep(seconds);
    _holdingLinks.clear();
    for (Link* link : _links) {
        // A link that declines the step is not solved, does not keep its bodies from colliding,
        // and gets no EndStep.
        if (link->BeginStep(seconds, _solver.FixedBody())) _holdingLinks.push_back(link);
    }

    FindPairs(seconds);
    UpdatePairs();
    Solve(seconds);
    // Each round adds the impacts found on the current paths, puts the bodies back to the start
    // and solves everything again, so a step solves four times at most.
    for (int round = 0; round < MaxImpactRounds && AddImpacts(seconds); ++round) {
        for (Body* body : _bodies) body->RestartStep();
        Solve(seconds);
    }
    CollectReports();

    for (Fixture* fixture : _fixtures) fixture->hasMoved = false;
    for (Link* link : _holdingLinks) link->EndStep();
    // The list is emptied before the loop, so a body carried from here on waits for the next step.
    for (const Ref<Rigidbody> body : std::exchange(_carried, {})) Body::Of(*body).EndKinematicStep();
    for (Body* body : _bodies) body->EndStep(seconds);
    ShowPoses(1);
    // Comes last, so that listeners meet finished poses and no loop over the lists is still
    // running.
    _reports.Deliver();
}

void World::FindPairs(btScalar seconds) {
    // Sweep and prune along z, the way the world is laid out. The order hardly changes from step to step.
    _proxies.clear();
    for (Fixture* fixture : _fixtures) {
        fixture->PlaceForStep();
        const int layer = fixture->object.Layer();
        // Layer 5 becomes bit 32, to be tested against another layer's mask.
        Proxy proxy{fixture->WorldExtent(), fixture, 1u << layer, settings.LayersMetBy(layer),
                    fixture->DynamicBody() || fixture->collider.IsTrigger()};
        if (fixture->DynamicBody() && !fixture->collider.IsTrigger()) {
            // At a speed of 10 and a step of 0.02 the box is stretched by 0.2 along the motion, so
            // that a fast body still meets what it would pass through.
            proxy.extent = proxy.extent.Swept(VelocityOf(fixture) * seconds).Grown(PairMargin);
        }
        // An insertion sort from the back, which costs little when the fixtures are nearly in
        // order.
        auto place = _proxies.end();
        while (place != _proxies.begin() && (place - 1)->extent.min.z() > proxy.extent.min.z()) --place;
        _proxies.insert(place, proxy);
    }

    for (auto& [ids, pair] : _pairs) pair.isNear = false;
    for (auto first = _proxies.begin(); first != _proxies.end(); ++first) {
        // Writes the sorted order back for the next step. There is one proxy for each fixture, so
        // the indices match.
        _fixtures[first - _proxies.begin()] = first->fixture;
        if (!first->layersMet) continue;
        for (auto second = first + 1; second != _proxies.end(); ++second) {
            // Later proxies start no lower: if this one ends at z 2 and the next starts at 3, none
            // after it can overlap.
            if (second->extent.min.z() > first->extent.max.z()) break;
            if ((first->seeksPairs || second->seeksPairs) && (first->layersMet & second->layerBit) &&
                first->extent.Overlaps(second->extent)) {
                NotePair(*first->fixture, *second->fixture);
            }
        }
    }
}

void World::NotePair(Fixture& first, Fixture& second) {
    // The lower id goes first, so two fixtures share one key whichever way the sweep meets them.
    if (first.id > second.id) return NotePair(second, first);
    if (first.GetShape().IsSurface() && second.GetShape().IsSurface()) return;
    const Body *a = first.GetBody(), *b = second.GetBody();
    if (a && a == b) return;
    const auto joinsThem = [&](const Link* link) { return link->Joins(a, b); };
    if (a && b && a->isJoined && std::ranges::any_of(_holdingLinks, joinsThem)) return;
    // A known pair is kept with its history; only a new one is constructed.
    _pairs.try_emplace({first.id, second.id}, first, second).first->second.isNear = true;
}

void World::UpdatePairs() {
    for (auto& [ids, pair] : _pairs) {
        // Must be saved before the update below overwrites it, or the start and end of a touch
        // would be lost.
        pair.wasTouching = pair.isTouching;
        if (pair.isNear) {
            pair.Update(settings.stepHeight, _scratch);
        } else {
            pair.isTouching = false;
        }
        pair.WakeBodies();
    }
}

void World::Solve(btScalar seconds) {
    for (auto& [ids, pair] : _pairs) {
        // Triggers are reported but never push.
        if (pair.isTouching && !pair.isTrigger) _solver.Add(pair);
    }
    for (Link* link : _holdingLinks) _solver.Add(*link);
    _solver.Solve(seconds);
}

bool World::AddImpacts(btScalar seconds) {
    std::vector<std::pair<btScalar, Pair*>> impacts;
    for (auto& [ids, pair] : _pairs) {
        if (!pair.isNear) continue;
        if (const auto fraction = pair.FindImpact(seconds)) impacts.emplace_back(*fraction, &pair);
    }
    std::ranges::stable_sort(impacts, {}, [](const auto& impact) { return impact.first; });

    // Only a body's first impacts are certain: they change its path.
    std::unordered_map<const Body*, btScalar> firstImpacts;
    for (const auto& [fraction, pair] : impacts) {
        bool isFirst = true;
        for (const Body* body : {pair->a->DynamicBody(), pair->b->DynamicBody()}) {
            // Sorted order makes the first fraction stored for a body its earliest. With impacts
            // at 0.30, 0.31 and 0.50, the second passes, being below 0.32, and the third is left
            // for a later round. Both bodies are entered even when the first has already failed.
            if (body) isFirst &= fraction < firstImpacts.try_emplace(body, fraction).first->second + SameMoment;
        }
        if (isFirst) pair->AddImpact(fraction, seconds, settings.stepHeight, _scratch);
    }
    // The earliest impact always passes the test above, so true means that at least one was added.
    return !impacts.empty();
}

void World::CollectReports() {
    for (auto entry = _pairs.begin(); entry != _pairs.end();) {
        const Pair& pair = entry->second;
        // A touch that has just ended is still reported, which must happen before its pair is
        // erased below.
        if (pair.isTouching || pair.wasTouching) _reports.Add(pair, VelocityOf(pair.b) - VelocityOf(pair.a));
        entry = pair.isNear ? std::next(entry) : _pairs.erase(entry);
    }
}

}  // namespace engine::physics
