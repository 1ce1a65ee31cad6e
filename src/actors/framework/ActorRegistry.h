/// The list of all woken actors of one kind, pooled ones included, and the searches that every kind offers.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

template <class Logic>
class ActorRegistry {
public:
    using List = std::vector<engine::Ref<Logic>>;

    static const List& All() { return Entries(); }
    static void Add(engine::Ref<Logic> actor) {
        if (actor && std::ranges::find(Entries(), actor) == Entries().end()) Entries().push_back(actor);
    }
    static void Remove(engine::Ref<Logic> actor) {
        std::erase_if(Entries(), [&](engine::Ref<Logic> entry) { return !entry || entry == actor; });
    }

    template <class Condition>
    static engine::Ref<Logic> First(Condition condition) {
        for (const engine::Ref<Logic>& actor : All()) {
            if (actor && condition(*actor)) return actor;
        }
        return nullptr;
    }
    static engine::Ref<Logic> WithId(int idActor) {
        return First([&](const Logic& actor) { return actor._pIdActor() == idActor; });
    }

    /// The distance, or the largest float when none meets the condition. The later of two equally near wins.
    template <class Condition>
    static float Nearest(engine::Vector3 position, engine::Ref<Logic>& nearest, Condition condition) {
        float least = std::numeric_limits<float>::max();
        nearest = nullptr;
        for (const engine::Ref<Logic>& actor : All()) {
            if (!actor || !condition(*actor)) continue;
            const float distance = Distance(position, actor->_pTargetPos());
            if (distance > least) continue;
            least = distance;
            nearest = actor;
        }
        return least;
    }
    static float NearestAlive(engine::Vector3 position, engine::Ref<Logic>& nearest, const std::vector<int>& excluded) {
        return Nearest(position, nearest, [&](const Logic& actor) {
            return actor._pIsAlive() && std::ranges::find(excluded, actor._pIdActor()) == excluded.end();
        });
    }

    /// Walks a copy, because returning an actor may change the list.
    template <class Condition>
    static void ReturnInUse(Condition condition) {
        for (const engine::Ref<Logic>& actor : List(All())) {
            if (actor && actor->_pIsInUse() && condition(*actor)) actor->ReturnActor();
        }
    }

private:
    static List& Entries() { return engine::Global<ActorRegistry>()._entries; }

    List _entries;
};
