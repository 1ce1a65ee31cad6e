/*
 * Fills a row once from a mission's current state, with no later updates, so Init has to be called
 * again to show a change.
 */
#include "progression/widgets/MissionDebriefButtton.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "progression/missions/AMission.h"

using namespace engine;

void MissionDebriefButtton::Describe(Type<MissionDebriefButtton>& type) {
    type.Field("_completed", &MissionDebriefButtton::_completed)
        .Field("_failed", &MissionDebriefButtton::_failed)
        .Field("_progressLVL", &MissionDebriefButtton::_progressLVL)
        .Field("_name", &MissionDebriefButtton::_name);
}

void MissionDebriefButtton::Init(Ref<AMission> mission) {
    _name->SetText(mission->_pDescription());
    // Exactly one of the two marks is enabled.
    _completed->SetEnabled(mission->_pIsCompleted());
    _failed->SetEnabled(!mission->_pIsCompleted());
    // Set for unfinished missions too, showing how far they got.
    _progressLVL->SetFillAmount(mission->_pProgress());
}
