/*
 * Makes the AI classes known to the engine's registry: brains, knowledge systems, squads with
 * their tactics, and the curves and nodes of paths. It then declares which blueprint properties
 * are read for a brain, so that the data and the classes it names are set up in one place.
 */
#include "ai/RegisterAi.h"

#include "ai/brains/BrainBike.h"
#include "ai/brains/BrainNpc.h"
#include "ai/curves/BezierCurveManager.h"
#include "ai/curves/BezierWaypoint.h"
#include "ai/curves/PathSpline.h"
#include "ai/knowledge/KnowledgeSystemProject.h"
#include "ai/paths/PathNodeGroup.h"
#include "ai/squads/SquadBikers.h"
#include "ai/tactics/TacticFtueStandOff.h"
#include "ai/tactics/TacticTriangle.h"
#include "core/blueprints/ReadProperties.h"
#include "engine/reflection/Registry.h"

void RegisterAi(engine::Registry& registry) {
    registry.Add<BrainActorBase, BrainProject, BrainVehicle, BrainNpc, BrainBike>();
    // The property BPPARAM_KNOWLEDGE_SYS, declared below, holds the name of a class, so a
    // knowledge system that a blueprint is to name belongs in the registry.
    registry.Add<KnowledgeSystem::KnowledgeSystemBase, KnowledgeSystemProject, KnowledgeSystemVehicle,
                 KnowledgeSystemBike, KnowledgeSystemPlayer>();
    registry.Add<SquadBikers, TacticTriangleMRO, TacticFtueStandOff, TacticTriangleMelee, TacticTriangleWithRanged>();
    registry.Add<BezierControlPoint, BezierWaypoint, BezierCurveManager, PathSpline, PathNodeGroup, PathNode>();
    // The keys are the constants of the brain classes themselves, so renaming one there carries
    // over to this table.
    DataBlueprints::DeclareReadProperties(DataBlueprints::ReadFrom::BRAIN,
                                          {{BrainActorBase::BPPARAM_ARRIVAL_RANGE, 0},
                                           {.name = BrainActorBase::BPPARAM_KNOWLEDGE_SYS, .names = "class"},
                                           {BrainActorBase::BPPARAM_BEHAVE_DEFAULT_ROOT},
                                           {BrainActorBase::BPPARAM_BEHAVE_DEFAULT_MOVE},
                                           {BrainActorBase::BPPARAM_BEHAVE_DEFAULT_ATTACK},
                                           {BrainActorBase::BPPARAM_BEHAVE_DEFAULT_MISC},
                                           {BrainVehicle::BPPARAM_LOOKAHEAD_MIN, 0},
                                           {BrainVehicle::BPPARAM_LOOKAHEAD_MAX, 0}});
}
