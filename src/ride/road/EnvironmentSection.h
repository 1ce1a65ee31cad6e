/// One piece of road, which notices the player entering and leaving it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class RoadPoint;

class EnvironmentSection : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EPlayerLocation, Behind, Inside, After);

    static void Describe(engine::Type<EnvironmentSection>& type);

    const std::string& _pId() const { return _id; }

    /// Moves this piece to the other's end, without turning it.
    void ConnectTo(engine::Ref<EnvironmentSection> other);
    void Activate();
    void DeactivateAndReset();
    void Reset() { PlayerLocation = prevPlayerLocation = EPlayerLocation::Behind; }
    void Init() {}
    /// The first point at or ahead of that z, else the last one.
    engine::Ref<RoadPoint> GetCurrentPoint(float z, bool withSpawners) const;
    void DrawPoints() const;

    engine::Ref<engine::SceneObject> _connectionEnd;
    bool _useInFtue = false;

    bool IsActive = false;  // in the chain
    EPlayerLocation PlayerLocation = EPlayerLocation::Behind;
    EPlayerLocation prevPlayerLocation = EPlayerLocation::Behind;
    engine::Event<engine::Ref<EnvironmentSection>> onPlayerEnter;
    engine::Event<engine::Ref<EnvironmentSection>> onPlayerExit;

private:
    void OnFrame() override;

    std::string _id;
    std::vector<engine::Ref<RoadPoint>> _roadPoints;  // by rising z
};
