/// Places one obstacle or vehicle on a lane ahead, for each start of its wave.
#pragma once

#include <memory>

#include "ride/encounters/ControllerSpawnerBase.h"

class ControllerSpawnerObstacle : public ControllerSpawnerBase {
public:
    /// Null when its blueprint cannot be used.
    static std::unique_ptr<ControllerSpawnerObstacle> CreateSpawnControllerObstacle(const std::string& bpName);
    /// Tells the blueprint check which properties it reads by name.
    static void DeclareReadProperties();

    bool Update() override { return UpdateSingleAttempt(); }

private:
    explicit ControllerSpawnerObstacle(std::string bpName)
        : ControllerSpawnerBase("ControllerSpawnerObstacle - ", std::move(bpName)) {}

    void SpawnEntityFromList() override;
    void Face(engine::SceneObject& object, const engine::SceneObject& marker) const;

    bool _rotateY = false;
    bool _forceForward = false;
};
