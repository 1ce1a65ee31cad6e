/// Places one pickup on a lane ahead, for each start of its wave.
#pragma once

#include <memory>

#include "ride/encounters/ControllerSpawnerBase.h"

class ControllerSpawnerPickup : public ControllerSpawnerBase {
public:
    /// Null when its blueprint cannot be used.
    static std::unique_ptr<ControllerSpawnerPickup> CreateSpawnControllerPickup(const std::string& bpName);
    /// Tells the blueprint check which properties it reads by name.
    static void DeclareReadProperties();

    bool Update() override { return UpdateSingleAttempt(); }

private:
    explicit ControllerSpawnerPickup(std::string bpName)
        : ControllerSpawnerBase("ControllerSpawnerPickup - ", std::move(bpName)) {}

    void SpawnEntityFromList() override;
};
