/*
 * Loads every effect pool and takes one effect through three lives, playing it and handing it back
 * each time. Bursts must have stopped after 1.7 seconds, whereas state and weapon effects must
 * still be playing.
 */
#include "core/pools/PrefabPool.h"
#include "engine/assets/Resources.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

using namespace engine;

using PooledEffectsTest = GameClassesTest;

// A handler gives an effect back only when the particle system on its root has stopped.
TEST_F(PooledEffectsTest, BurstsEndInEveryLifeAndStatesGoOn) {
    int pools = 0;
    for (const ResourceFile& file : Resources::List("pools")) {
        if (!file.name.starts_with("pools/PFX_")) continue;
        SCOPED_TRACE(file.name);
        ++pools;
        // The pool's name alone decides which kind is expected, so a new lasting effect needs
        // STATE or WEAPON in its name.
        const bool lasts =
            file.name.find("STATE") != std::string::npos || file.name.find("WEAPON") != std::string::npos;
        const Ref<PrefabPool> pool = Instantiate(Resources::Load<SceneObject>(file.name))->GetComponent<PrefabPool>();
        pool->Initialize();
        for (int life = 0; life < 3; ++life) {
            const Ref<SceneObject> effect = pool->Instantiate();
            const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>();
            ASSERT_TRUE(particles);
            particles->Play();
            StepSeconds(0.2f);
            EXPECT_TRUE(particles->IsPlaying());
            StepSeconds(1.5f);
            EXPECT_EQ(particles->IsPlaying(), lasts);
            pool->ReturnToPool(effect);
        }
    }
    // Guards against a listing that comes back short or empty, with which the loop would pass
    // unnoticed.
    EXPECT_EQ(pools, 38);
    EXPECT_EQ(TakeWarnings(), 0);
}
