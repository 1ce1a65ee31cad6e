/*
 * Deals child missions one by one in a seeded shuffle, and chooses the bag that follows.
 * AcquireMissions has to run on every linked bag first, because the shuffle, the check of a saved
 * place and LeadsToAMission read the lists it collects. A save holds only the seed and the place;
 * Deserialize followed by Init rebuilds the order. Callers pass in the missions in play, so that
 * these are not dealt again.
 */
#include "progression/missions/MissionBag.h"

#include <algorithm>

#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Clock.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

template <class T>
bool Holds(const std::vector<Ref<T>>& list, Ref<T> item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void MissionBag::Describe(Type<MissionBag>& type) { type.Field("_nextBags", &MissionBag::_nextBags); }

void MissionBag::AcquireMissions(Missions& allMissions) {
    _authoredOrder = Owner()->GetComponentsInChildren<AMission>();
    allMissions.insert(allMissions.end(), _authoredOrder.begin(), _authoredOrder.end());
    // Unset links are dropped and an empty list becomes a link to itself, so GetNextBag has at
    // least one bag to pick.
    std::erase(_nextBags, nullptr);
    if (_nextBags.empty()) _nextBags.push_back(this);
}

void MissionBag::Init(const Missions& active) {
    // The exchange uses up the flag: the first Init after a restore keeps the saved seed and
    // place, and the next one draws new ones.
    if (!std::exchange(_hasBeenDeserialized, false)) {
        _seed = Clock::Now().TimeOfDay().Milliseconds();
        _currentElementPointer = 0;
        for (const Ref<AMission> mission : _authoredOrder) {
            if (!Holds(active, mission)) mission->CleanUp();
        }
    }
    // Always from the authored order, so that the seed alone rebuilds a saved one.
    _missions = _authoredOrder;
    RandomGenerator generator(_seed);
    // Each place from the back swaps with one at or before it; four missions draw from 0 to 3, 0
    // to 2 and 0 to 1. Adding or reordering missions changes the order that a saved seed gives.
    for (int last = static_cast<int>(_missions.size()) - 1; last > 0; --last) {
        std::swap(_missions[last], _missions[generator.Range(0, last + 1)]);
    }
}

Ref<AMission> MissionBag::GetNextMission(const Missions& active) {
    while (_currentElementPointer < std::ssize(_missions)) {
        // The place also moves past missions in play, so a skipped one waits until the bag is
        // shuffled again.
        const Ref<AMission> mission = _missions[_currentElementPointer++];
        if (Holds(active, mission)) continue;
        mission->CleanUp();  // it may have been in play at the shuffle
        return mission;
    }
    return nullptr;
}

Ref<MissionBag> MissionBag::GetNextBag(const Missions& active) {
    const Ref<MissionBag> next = _nextBags[Random::Range(0, static_cast<int>(_nextBags.size()))];
    next->Init(active);
    return next;
}

bool MissionBag::LeadsToAMission(const Missions& active) const {
    std::vector<Ref<MissionBag>> reached = _nextBags;
    // The list grows while it is walked, hence the index instead of an iterator. Adding each bag
    // once ends the walk on cycles, such as a bag that follows itself.
    for (size_t i = 0; i < reached.size(); ++i) {
        const Ref<MissionBag> bag = reached[i];
        for (const Ref<AMission> mission : bag->_authoredOrder) {
            if (!Holds(active, mission)) return true;
        }
        for (const Ref<MissionBag> next : bag->_nextBags) {
            if (!Holds(reached, next)) reached.push_back(next);
        }
    }
    return false;
}

void MissionBag::Serialize(JsonWriter& writer) const {
    Extensions::WriteValue(writer, "elem", _currentElementPointer);
    Extensions::WriteValue(writer, "seed", _seed);
}

void MissionBag::Deserialize(const JsonPtr& data) {
    _currentElementPointer = Extensions::TryGetInt(data, "elem", -1);
    _seed = Extensions::TryGetInt(data, "seed", -1);
    _hasBeenDeserialized =
        _seed >= 0 && _currentElementPointer >= 0 && _currentElementPointer <= std::ssize(_authoredOrder);
}
