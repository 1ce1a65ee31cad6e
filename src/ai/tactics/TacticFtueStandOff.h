/// The usual formation without its sword slots, so that every rider keeps its distance.
#pragma once

#include "ai/tactics/TacticTriangleMRO.h"

class TacticFtueStandOff : public TacticFormation {
public:
    static constexpr int MAX_REGION3_FIRST_PASS = 2;

    using eRegion2 = TacticTriangleMRO::eRegion2;
    using eRegion3 = TacticTriangleMRO::eRegion3;

    static void Describe(engine::Type<TacticFtueStandOff>& type);

    explicit TacticFtueStandOff(engine::Ref<SquadBase> squad);

private:
    void AllocateTargeterOffsets(Plan& plan) override;
};
