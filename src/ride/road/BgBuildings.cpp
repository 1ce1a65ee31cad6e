/*
 * Moves its object along z with the player's bike, so with a lead of 300 and the bike at 100 it
 * stands at 400; with no bike, or a dead one, it stays where it was.
 */
#include "ride/road/BgBuildings.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "engine/reflection/Type.h"

using namespace engine;

void BgBuildings::Describe(Type<BgBuildings>& type) { type.Field("_leadDistance", &BgBuildings::_leadDistance); }

void BgBuildings::OnStart() {
    _posLead = {0, 0, _leadDistance};
    Owner()->SetPosition(_posLead);
    Owner()->LookAt(Vector3::Forward());
}

void BgBuildings::OnFrame() {
    if (!_playerBike) _playerBike = ActorDataBike::GetPlayerBike();
    if (!_playerBike || !_playerBike->_pIsAlive()) return;
    _posLead.z = _playerBike->_pPosition().z + _leadDistance;
    Owner()->SetPosition(_posLead);
}
