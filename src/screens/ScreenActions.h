/// The small things that most screens do.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "flow/FlowController.h"
#include "progression/analytics/ProjectAnalyticsFacade.h"
#include "screens/ScreenFwd.h"

namespace ScreenActions {

void PlayClick();
void StopLoopingSounds();
/// The calling screen may have exited by the time this returns.
void Follow(std::string link);
void ClickAndFollow(std::string link);

/// Does nothing without an object.
void Show(engine::Ref<engine::SceneObject> object, bool isShown);
/// Through the button's own wish, so that its screen's disabling of all of its input, as a ride starts, still holds.
void AllowPress(engine::Ref<engine::Button> button, bool isAllowed);
/// The key itself when it has no text.
std::string Localised(const std::string& key);
/// Shows how many achievement rewards are waiting, if any.
void ShowRewardBadge(engine::Ref<engine::ClipPlayer> animation, engine::Ref<engine::SceneObject> badge,
                     engine::Ref<engine::Text> label);
/// A row under that parent, not yet given its mission.
engine::Ref<MissionButton> NewMissionButton(engine::Ref<engine::SceneObject> prefab,
                                            engine::Ref<engine::SceneObject> parent);

int Wallet();
/// An amount of studs that the player holds, pays or is paid, as every wallet, price and reward writes it: "12,345".
std::string StudsText(int studs);
std::vector<engine::Ref<AMission>> ActiveMissions();
/// False without a flow controller.
bool IsFlowState(FlowController::EFlowState state);
std::string OrientationName();
/// The type of the bike parked at that place of the carousel, as its data gives it; INVALID outside the row.
std::string BikeName(int index);
/// Gives a player who has no record of them the slots of an older version.
void OpenSlotsOfOlderVersion();

inline void Report(std::string_view event, const ProjectAnalyticsFacade::LegacyEventData& data = {}) {
    ProjectAnalyticsFacade::LegacyCustomEvent(event, data);
}
void ReportLevelAndRaces();

}  // namespace ScreenActions
