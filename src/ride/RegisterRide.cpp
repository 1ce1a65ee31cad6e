/*
 * Makes the ride's types known to the engine: the component classes go into the registry, and the
 * stage, wave and spawner classes then declare the properties they read. Both parts are plain
 * lists kept by hand, so a new class takes part only once it is named here.
 */
#include "ride/RegisterRide.h"

#include "engine/reflection/Registry.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/GameController.h"
#include "ride/arena/GameControllerCombatArena.h"
#include "ride/cameras/CinematicVehicleCam.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/cameras/VehicleCamera.h"
#include "ride/cameras/VehicleSelectionCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerSwipe.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/death/DeathLocation.h"
#include "ride/encounters/ControllerArea.h"
#include "ride/encounters/ControllerSpawnerEnemy.h"
#include "ride/encounters/ControllerSpawnerObstacle.h"
#include "ride/encounters/ControllerSpawnerPickup.h"
#include "ride/encounters/ControllerStage.h"
#include "ride/road/BgBuildings.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/EnvironmentSection.h"
#include "ride/road/PlayerTrigger.h"
#include "ride/road/RoadPoint.h"
#include "ride/selection/OrrinValet.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "ride/studs/StudsMover.h"
#include "ride/tutorial/AdvancedFtueController.h"
#include "ride/tutorial/ControllerFtue.h"

void RegisterRide(engine::Registry& registry) {
    // Add takes several types at once and can be chained, so the groups only keep the list
    // readable. Each type needs its header above; GoalLinePFX has none under its own name and
    // comes in through another.
    registry.Add<GameController, GameControllerCombatArena, ControllerGameFeatures, ControllerArea, DeathLocation>()
        .Add<CinematicVehicleCam, ControllerCamera, VehicleCamera, VehicleSelectionCamera>()
        .Add<ControllerSpecialMove, ControllerSwipe, ControllerTime, TargetMarker>()
        .Add<BgBuildings, EnvironmentController, EnvironmentSection, RoadPoint, PlayerTrigger, GoalLinePFX>()
        .Add<ControllerFtue, AdvancedFtueController>()
        .Add<OrrinValet, ParkedVehiclesController, StudsManager, StudsMover>();
    // These classes are not in the registry list and announce themselves through static calls
    // instead. The base spawner has its own call besides those of the enemy, obstacle and pickup
    // spawners.
    ControllerStage::DeclareReadProperties();
    ControllerWave::DeclareReadProperties();
    ControllerSpawnerBase::DeclareReadProperties();
    ControllerSpawnerEnemy::DeclareReadProperties();
    ControllerSpawnerObstacle::DeclareReadProperties();
    ControllerSpawnerPickup::DeclareReadProperties();
}
