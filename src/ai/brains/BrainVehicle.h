/// The brain of a road vehicle: it watches the road ahead, and holds the steering that its behaviours ask for.
#pragma once

#include "ai/brains/BrainProject.h"

class ActorLogicVehicle;
class EnvironmentController;
class RoadData;

class BrainVehicle : public BrainProject {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "BrainVehicle - ";
    static constexpr const char* BPPARAM_LOOKAHEAD_MIN = "LookAheadMin";
    static constexpr const char* BPPARAM_LOOKAHEAD_MAX = "LookAheadMax";
    static constexpr float DEBUG_SPHERE_RADIUS = 1;
    static constexpr float SPEED_FOR_MAX_LOOKAHEAD = 60;
    static constexpr float SPEED_FOR_MAX_LOOKAHEAD_INV = 1 / SPEED_FOR_MAX_LOOKAHEAD;

    static void Describe(engine::Type<BrainVehicle>& type);

    BrainVehicle(engine::Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp);
    ~BrainVehicle() override;

    engine::Ref<ActorLogicVehicle> _pOwnerVehicle() const;
    /// -1 for left to 1 for right.
    float _pSteerHoriz() const { return _steerHoriz; }
    void _pSteerHoriz(float value) { _steerHoriz = value; }
    /// The throttle: 1 cruises, less falls back and more catches up.
    float _pSteerVert() const { return _steerVert; }
    void _pSteerVert(float value) { _steerVert = value; }
    float _pDistLookAhead() const { return _distLookAheadCurrent; }
    /// None before the first fixed step.
    RoadData* _pRoadData() const { return _roadData.get(); }

    void Initialise() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    /// None outside a ride.
    static engine::Ref<EnvironmentController> FindEnvironment();

    void PopulateDataFromBlurprint() override;
    virtual void UpdateRoadData();

private:
    float _distLookAheadMin = 0;
    float _distLookAheadMax = 0;
    float _distLookAheadCurrent = 0;
    float _steerHoriz = 0;
    float _steerVert = 0;
    std::unique_ptr<RoadData> _roadData;
};
