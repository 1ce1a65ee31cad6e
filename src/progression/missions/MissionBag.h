/// A group of missions, its children, that is dealt in a shuffled order.
#pragma once

#include "progression/missions/AMission.h"

class MissionBag : public engine::Component {
public:
    using Missions = std::vector<engine::Ref<AMission>>;

    static void Describe(engine::Type<MissionBag>& type);

    /// Finds its missions and appends them to the list.
    void AcquireMissions(Missions& allMissions);
    /// Shuffles it anew, or as it was when it has just been restored. Missions in play keep their progress.
    void Init(const Missions& active);
    /// Passes over missions in play; none when it is used up.
    engine::Ref<AMission> GetNextMission(const Missions& active);
    /// One of its follow-ups, shuffled; itself when it lists none.
    engine::Ref<MissionBag> GetNextBag(const Missions& active);
    /// Whether any bag that can follow it, at once or later, has a mission that is not in play.
    bool LeadsToAMission(const Missions& active) const;

    void Serialize(JsonWriter& writer) const;
    /// A damaged place or seed leaves the bag to be shuffled anew.
    void Deserialize(const JsonPtr& data);

    std::vector<engine::Ref<MissionBag>> _nextBags;

private:
    Missions _authoredOrder;
    Missions _missions;
    int _currentElementPointer = 0;
    int _seed = 0;
    bool _hasBeenDeserialized = false;  // until the shuffle that rebuilds the saved order
};
