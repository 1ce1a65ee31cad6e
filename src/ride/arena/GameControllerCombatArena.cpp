/*
 * Builds one player bike from a loaded body on waking, braked and with its input switched off, and
 * from then on only sets the time scale.
 */
#include "ride/arena/GameControllerCombatArena.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/input/InputUser.h"
#include "engine/assets/Resources.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void GameControllerCombatArena::Describe(Type<GameControllerCombatArena>& type) {
    type.Field("_timeScale", &GameControllerCombatArena::_timeScale);
}

void GameControllerCombatArena::OnWake() {
    const auto body = Resources::Load<SceneObject>("VehicleParts/Bodies/Body_EnemyBikeNew");
    const auto bike = Instantiate(body, {0, 2, 0}, Quaternion::Identity())->GetComponent<ActorLogicBike>();
    const auto input = std::make_shared<InputUser>();
    input->_pOwnerBike(bike);
    bike->_pUserInput(input);
    bike->Owner()->SetName("Player");

    bike->_pDoBrake(true);
    input->enabled = false;
    bike->_pIsPlayer(true);
    bike->_debugStopBike = true;
}

// Written every frame, so a changed _timeScale takes effect at once and a scale set elsewhere does
// not last.
void GameControllerCombatArena::OnFrame() { Time::SetScale(_timeScale); }
