/// How a traffic vehicle or an obstacle treats bikes, and the registry of them all.
#pragma once

#include "actors/vehicles/ActorDataVehicle.h"

class ActorLogicNpc;
class RoadData;

class ActorDataNpc : public ActorDataVehicle {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorDataNpc - ";

    static void Describe(engine::Type<ActorDataNpc>& type);

    static const std::vector<engine::Ref<ActorLogicNpc>>& _pListActorLogicNpcs();
    static bool FindActorLogicNpc(int idActor, engine::Ref<ActorLogicNpc>& npc);
    /// These give the largest float when no vehicle is alive.
    static float GetDistanceToNearestNpc(engine::Vector3 position);
    static float GetNearestNpcToPos(engine::Vector3 position, engine::Ref<ActorLogicNpc>& npc,
                                    const std::vector<int>& exclusions = {});
    static void StopAllTraffic();
    static RoadData* GetRoadDataForNpc(int idActor);
    /// Only among those that enemy bikes avoid or are drawn to.
    static engine::Ref<ActorLogicNpc> FindNearestNpcOnRoadPoint(int idRoadPoint, float zValue);

    float _pColDamageMinPlayer() const { return _damageOnHitPlayerMin; }
    float _pColDamageRangePlayer() const { return _damageOnHitPlayerMax - _damageOnHitPlayerMin; }
    float _pColDamageMinAi() const { return _damageOnHitAiMin; }
    float _pColDamageRangeAi() const { return _damageOnHitAiMax - _damageOnHitAiMin; }
    float _pCollisionKnockback() const { return _knockbackToColliderFromUs; }
    float _pCollisionKnockbackFromPlayer() const { return _knockbackToUsFromPlayer; }
    bool _pAppliesDamage() const { return _damageOnHitPlayerMax != 0 || _damageOnHitAiMax != 0; }
    bool _pAiAvoidsUs() const { return _aiAvoidsUs; }
    bool _pAiAttractedToUs() const { return _aiAttractedToUs; }
    const std::string& _pAuidioCollision() const { return _audioCollision; }
    bool _pIsStaticNpc() const { return _pSpeedBase() <= 0; }

private:
    void OnWake() override;
    void OnDestroy() override;

    bool _aiAvoidsUs = false;
    bool _aiAttractedToUs = false;
    // The least is for a touch, the most for a hit at the bike's full speed.
    float _damageOnHitPlayerMin = 0;
    float _damageOnHitPlayerMax = 0;
    float _damageOnHitAiMin = 0;
    float _damageOnHitAiMax = 0;
    float _knockbackToColliderFromUs = 0;
    float _knockbackToUsFromPlayer = 0;
    std::string _audioCollision;  // a sound group
    engine::Ref<ActorLogicNpc> _actorLogicNpc;
};
