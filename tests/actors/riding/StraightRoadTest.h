/// A fixture with the shipped pools, a straight road walled on the left only, and helpers to put actors on it.
#pragma once

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/SelectableBike.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Input.h"
#include "support/GameTest.h"

class StraightRoadTest : public GameClassesTest {
protected:
    void SetUp() override {
        GameClassesTest::SetUp();
        Spawn(R"({"layer": 8, "components": {"BoxCollider": {"size": [36, 2, 20000], "center": [0, -1, 9000]}}})");
        Spawn(R"({"components": {"BoxCollider": {"size": [2, 30, 20000], "center": [-19, 15, 9000]}}})");
        const auto pools = Spawn(R"({"template": "pools/Pools", "components": {"InitialisationProxy": null}})")
                               ->GetComponent<ObjectPoolProject>();
        pools->OnStartInitialising();
        while (!pools->_pPoolsReadyForUse()) pools->OnUpdateInitialising();
    }

    /// In a bay 25 to the left of the road's middle.
    engine::Ref<SelectableBike> Park(const std::string& name = "Orrin") {
        const auto bay =
            Spawn(R"({"position": [-25, 0, 0], "children": [{"template": "bikes/player/)" + name + "\"}]}");
        _bike = bay->GetComponentInChildren<ActorLogicBike>();
        Step();
        return _bike->GetComponent<SelectableBike>();
    }

    /// At full speed in the middle of the road.
    void Ride(const std::string& name = "Orrin") {
        Park(name)->SkipIntro();
        _bike->Reset(true);
        StepSeconds(1);
    }

    /// From its pool as the spawners do it, at that offset from the bike.
    engine::Ref<ActorLogicBase> Place(const std::string& blueprintName, engine::Vector3 offset, float yaw = 0) {
        const DataBlueprint* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(blueprintName);
        const auto pool = GameDefines::GlobalDefines::ParseEnum<ePooledObjects>(blueprint->GetString("PoolObjectName"));
        const engine::Vector3 from = _bike ? _bike->_pPosition() : engine::Vector3();
        const auto actor = ActorDataProject::CreateActor(pool, engine::Vector3(from.x, 0, from.z) + offset, blueprint);
        actor->Owner()->SetEulerAngles({0, yaw, 0});
        if (const auto vehicle = actor.As<ActorLogicVehicle>()) vehicle->Reset(false);
        return actor;
    }

    void Hold(engine::Key key, float seconds) {
        engine::Input::Inject(engine::KeyEvent{key, true});
        StepSeconds(seconds);
        engine::Input::Inject(engine::KeyEvent{key, false});
    }

    float Yaw() const { return engine::DeltaAngle(0, _bike->Owner()->EulerAngles().y); }

    engine::Ref<ActorLogicBike> _bike;
};
