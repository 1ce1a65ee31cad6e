/*
 * Defines the concrete achievements, each pairing a live statistic with a threshold set in data.
 * The macro writes out the kinds that differ only in those two; the energy kind is written by hand
 * because it also overrides UpdateStatus. The base class does the rest: it compares the two
 * numbers on each update of the statistics and derives the ratio and the texts from them.
 */
#include "progression/achievements/Achievements.h"

#include "engine/reflection/Registry.h"
#include "progression/achievements/AAchievement.h"
#include "progression/achievements/AchievementsData.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

/// Declares a kind that compares one statistic with an authored whole threshold.
#define ACHIEVEMENT_KIND(Class, field, initial, statistic, key)                                             \
    class Class : public AAchievement {                                                                     \
    public:                                                                                                 \
        static constexpr char KEY[] = key;                                                                  \
        static void Describe(Type<Class>& type) { type.Base<AAchievement>().Field(#field, &Class::field); } \
                                                                                                            \
    private:                                                                                                \
        double Statistic() const override { return statistic; }                                             \
        double Threshold() const override { return field; }                                                 \
                                                                                                            \
        int field = initial;                                                                                \
    }

// The arguments are the class, its threshold field, that field's default, the statistic and the
// key. With the default of 20, 12 kills give a ratio of 0.6 and the 20th completes the step. The
// field's own name is also its name in data, so renaming it cuts off the authored values.
ACHIEVEMENT_KIND(KillAchievement, _kills, 20, Statistics()._totalKills, "<KILLS>");
// Both sides are compared as doubles and nothing is rounded: 199.5 damage does not reach 200.
ACHIEVEMENT_KIND(DamageDoneAchievement, _damage, 200, Statistics()._totalDamage, "<DAMAGE>");
ACHIEVEMENT_KIND(DistanceAchievement, _meters, 200, Statistics()._totalDistance, "<DISTANCE>");
ACHIEVEMENT_KIND(MaxHealthAchievement, _maxHealth, 200, Statistics()._maxHealth, "<HEATLH>");
ACHIEVEMENT_KIND(MaxShurikenAmmoAchievement, _ammo, 20, Statistics()._maxShurikenAmmo, "<AMMO>");
// The one kind here that reads another singleton than the facade, so StudsManager must exist
// whenever its status, ratio or text is asked for.
ACHIEVEMENT_KIND(MaxStudsAchievement, _studs, 200, StudsManager::_pInstance()->_totalStudsOverTime, "<STUDS>");
// Reads the count in memory, which includes the completed missions that the saved record leaves
// out until SettleMissions.
ACHIEVEMENT_KIND(MissionCompletedAchievement, _missions, 200, Statistics()._missonCompelted, "<MISSION>");
ACHIEVEMENT_KIND(ModulesMaxedOutAchievement, _modules, 200, Statistics()._modulesMaxedOut, "<MODULES>");
ACHIEVEMENT_KIND(ModulesUnlockedAchievement, _modules, 200, Statistics()._modulesUnlocked, "<MODULES>");
ACHIEVEMENT_KIND(ObstaclesHitAchievement, _obstacles, 200, Statistics()._obstaclesHit, "<OBSTACLES>");
ACHIEVEMENT_KIND(ShurikenThrownAchievement, _shurikens, 200, Statistics()._totalShurikenThrown, "<SHURIKENS>");

/// Completes only while there is a special-move bar.
class MaxEnergyAchievement : public AAchievement {
public:
    static constexpr char KEY[] = "<ENERGY>";

    static void Describe(Type<MaxEnergyAchievement>& type) {
        // Base brings in what AAchievement describes, such as the reward and the texts, beside
        // this kind's own threshold.
        type.Base<AAchievement>().Field("_energy", &MaxEnergyAchievement::_energy);
    }
    void UpdateStatus() override {
        // Without a bar the check is only put off: the base's test runs again at the next update
        // that finds one. The ratio does not ask for the bar, so it can already show 1 before the
        // step completes.
        if (ControllerSpecialMove::_pDoesExit()) AAchievement::UpdateStatus();
    }

private:
    double Statistic() const override { return Statistics()._maxEnergy; }
    double Threshold() const override { return _energy; }

    // A float, unlike the whole thresholds that the macro declares.
    float _energy = 200;
};

void RegisterAchievementKinds(Registry& registry) {
    // A kind missing from this list compiles all the same, but data files could not name it.
    registry
        .Add<KillAchievement, DamageDoneAchievement, DistanceAchievement, MaxEnergyAchievement, MaxHealthAchievement,
             MaxShurikenAmmoAchievement, MaxStudsAchievement, MissionCompletedAchievement, ModulesMaxedOutAchievement,
             ModulesUnlockedAchievement, ObstaclesHitAchievement, ShurikenThrownAchievement>();
}
