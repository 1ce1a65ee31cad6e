/// Everything that is being simulated, and the step that moves it. What is switched off is not in here at all.
#pragma once

#include <map>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/Reports.h"
#include "engine/physics/simulation/Solver.h"

namespace engine::physics {

class World : public Object {
public:
    World();

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// Only dynamic bodies are listed.
    void Add(Body& body);
    void Remove(Body& body);
    void BodyReparented() { _isBodyOrderStale = true; }
    /// Has a kinematic body travel to its target during the next step.
    void Carry(Rigidbody& body);
    void Add(Link& link) { _links.push_back(&link); }
    void Remove(Link& link) { std::erase(_links, &link); }

    const std::vector<Fixture*>& Fixtures() const { return _fixtures; }

    PhysicsSettings settings;

private:
    /// What the sweep needs of a fixture, packed together.
    struct Proxy {
        Extent extent;
        Fixture* fixture;
        uint32_t layerBit;
        uint32_t layersMet;
        bool seeksPairs;  // a trigger, or dynamic
    };

    void Step();
    void TakeWrites();
    void ShowPoses(float fraction);
    void SortBodies();
    void FindPairs(btScalar seconds);
    void NotePair(Fixture& first, Fixture& second);
    void UpdatePairs();
    void Solve(btScalar seconds);
    bool AddImpacts(btScalar seconds);
    void CollectReports();

    std::vector<Fixture*> _fixtures;  // nearly in order along z
    std::vector<Body*> _bodies;       // parents first
    std::vector<Ref<Rigidbody>> _carried;
    std::vector<Link*> _links;
    std::vector<Link*> _holdingLinks;
    std::map<std::pair<uint32_t, uint32_t>, Pair> _pairs;  // by fixture ids, which gives every run the same order
    uint32_t _lastFixtureId = 0;
    bool _isBodyOrderStale = false;

    Solver _solver;
    Reports _reports;
    std::vector<Proxy> _proxies;
    std::vector<ContactPoint> _scratch;
};

}  // namespace engine::physics
