/*
 * Fills the engine's registry with the types that progression is made of, and adds one hook.
 * Modifiers and achievement kinds come in through functions of their own, and the rest is added
 * here in one chain of calls, grouped by feature. Nothing is created or started here: registration
 * only makes the types known, and the hook runs later.
 */
#include "progression/RegisterProgression.h"

#include "engine/reflection/Registry.h"
#include "progression/achievements/Achievements.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/analytics/ControllerAnalyticData.h"
#include "progression/analytics/ProjectAnalyticsFacade.h"
#include "progression/bags/BlindBagController.h"
#include "progression/bags/BlindBagHider.h"
#include "progression/bags/BlindBagXPFTUEController.h"
#include "progression/cards/Modifiers.h"
#include "progression/cards/ModulesManagerHelper.h"
#include "progression/experience/ExperienceDebugger.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/experience/XpBar.h"
#include "progression/missions/MissionBag.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/Missions.h"
#include "progression/timers/TimedEventController.h"
#include "progression/widgets/AchievementButton.h"
#include "progression/widgets/EquipSlotButtonMainMenu.h"
#include "progression/widgets/MissionButton.h"
#include "progression/widgets/MissionCompletedPill.h"
#include "progression/widgets/MissionDebriefButtton.h"
#include "progression/widgets/ModuleButton.h"
#include "progression/widgets/ModuleRenderer.h"
#include "progression/widgets/ModuleSprites.h"
#include "progression/widgets/ShinyCardController.h"
#include "progression/widgets/SlotUnlockAnimator.h"
#include "progression/widgets/UpgradeSlotAnimator.h"

void RegisterProgression(engine::Registry& registry) {
    RegisterModifiers(registry);
    // The kinds are declared only inside Achievements.cpp, so they cannot be listed here; a new
    // kind goes into the list in that function.
    RegisterAchievementKinds(registry);
    // AAchievement itself is left out because it is abstract: Statistic and Threshold have no body
    // there, so only its kinds can be created. AchievementsData is absent too, since
    // AchievementsFacade makes it directly.
    registry.Add<Module, ModuleManager, ModulesManagerHelper>()
        .Add<MissionManager, MissionBag, MissionDistance, MissionCollectStuds, MissionDefeatEnemies,
             MissionThrowShurikens, MissionReceiveDamage, MissionEnergyUsed>()
        .Add<AchievementsFacade, AchievementsChain>()
        .Add<ExperienceManager, ExperienceDebugger, XpBar, BlindBagController, BlindBagHider,
             BlindBagXPFTUEController>()
        .Add<MissionButton, MissionCompletedPill, MissionDebriefButtton, AchievementButton>()
        .Add<ModuleSprites, ModuleButton, ModuleRenderer, ShinyCardController>()
        .Add<EquipSlotButton, EquipSlotButtonMainMenu, SlotUnlockAnimator, UpgradeSlotAnimator>()
        .Add<TavrinEngine::TimedEventController, ControllerAnalyticData>();
    // The function is passed, not called, so none of it runs during registration; it waits for the
    // AfterFirstScene stage.
    registry.AddHook(engine::LoadHook::AfterFirstScene, ProjectAnalyticsFacade::SetupAnalyticsCallbacks);
}
