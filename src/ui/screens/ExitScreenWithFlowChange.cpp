/*
 * When OnSignal is called, also by its reflected name, it asks the ScreenFacade to leave whichever
 * screen is current by the link in linkToFollow.
 */
#include "ui/screens/ExitScreenWithFlowChange.h"

#include "engine/reflection/Type.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

void ExitScreenWithFlowChange::Describe(Type<ExitScreenWithFlowChange>& type) {
    type.Field("linkToFollow", &ExitScreenWithFlowChange::linkToFollow)
        .Method("OnSignal", &ExitScreenWithFlowChange::OnSignal);
}

void ExitScreenWithFlowChange::OnSignal() {
    Facades<ScreenFacade>::Instance()->ExitCurrentScreenWithFlowChange(linkToFollow, false);
}
