/*
 * Builds the road by laying pieces end to end. Init collects the pieces, subscribes to their
 * events and numbers the road points, and must run before a piece is drawn from the full set.
 * Append is the one way into the chain: it places a piece, activates it and adds it at the back.
 * The position queries walk that chain from the rear, so a removed piece no longer counts as road.
 */
#include "ride/road/EnvironmentController.h"

#include <ranges>

#include "core/collections/CollectionExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "ride/road/EnvironmentSection.h"
#include "ride/road/RoadData.h"
#include "ride/road/RoadPoint.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using Section = EnvironmentController::Section;

void EnvironmentController::Describe(Type<EnvironmentController>& type) {
    type.Field("_vehicleSelectLight", &EnvironmentController::_vehicleSelectLight);
}

void EnvironmentController::Init() {
    allSections = Owner()->GetComponentsInChildren<EnvironmentSection>(Inactive::Include);
    for (const Section& section : allSections) {
        // The handlers pass these on through the controller's own events, so a listener subscribes
        // once, however many pieces there are.
        section->onPlayerEnter.Add(this, &EnvironmentController::OnPlayerEnteredSection);
        section->onPlayerExit.Add(this, &EnvironmentController::OnPlayerExitedSection);
    }
    int id = 0;
    for (const auto point : Owner()->GetComponentsInChildren<RoadPoint>(Inactive::Include)) {
        // Only points still at 0 get a number, and the counter moves only for them: ids 7, 0, 0
        // become 7, 1, 2.
        if (point->_id == 0) point->_id = ++id;
    }
    DeactivateAll();
}

void EnvironmentController::DeactivateAll() {
    const Sections sections = Owner()->GetComponentsInChildren<EnvironmentSection>(Inactive::Include);
    for (const Section& section : sections | std::views::reverse) section->DeactivateAndReset();
}

void EnvironmentController::ResetSections() {
    chain.clear();
    DeactivateAll();
}

void EnvironmentController::AddSections(const Sections& sections) {
    for (const Section& section : sections) Append(section ? section : GetInactiveSection());
}

// Picks again for each piece, since the one just added is no longer free, and stops at the first
// failure: a count of 5 with three free options adds at most three.
void EnvironmentController::AddSection(const Sections& options, int count) {
    while (count > 0 && Append(GetInactiveSection(options))) --count;
}

bool EnvironmentController::Append(Section section) {
    if (!section) {
        Log::Error("No available sections");
        return false;
    }
    if (chain.empty()) {
        section->Owner()->SetPosition(Vector3::Zero());
    } else {
        // Has to happen before the push below, or chain.back() would be the piece itself.
        section->ConnectTo(chain.back());
    }
    section->Activate();
    chain.push_back(section);
    return true;
}

void EnvironmentController::RemoveSection(Section section) {
    // The other pieces keep their places. A piece that is not in the chain is logged but still
    // deactivated.
    if (std::erase(chain, section) == 0) Log::Error("Can't remove section - it is not in the current chain", section);
    section->DeactivateAndReset();
}

Section EnvironmentController::GetInactiveSection(const Sections& options) const {
    const bool isTutorial = ControllerFtue::_pFtueActive();
    Sections free;
    for (const Section& section : options | std::views::reverse) {
        if (section && !section->IsActive && (!isTutorial || section->_useInFtue)) free.push_back(section);
    }
    return CollectionExtensions::GetRandom(free);
}

float EnvironmentController::_pMinZ() const {
    return !chain.empty() && chain.front() ? chain.front()->Owner()->Position().z : 0;
}

Section EnvironmentController::FindSectionForPosition(Vector3 position) const {
    for (const Section& section : chain) {
        if (!section || section->Owner()->Position().z > position.z) continue;
        // Both ends count as inside. Where pieces spanning 0 to 100 and 100 to 200 meet, z = 100
        // gives the rear one, because it comes first in the chain.
        if (section->_connectionEnd->Position().z >= position.z) return section;
    }
    return nullptr;
}

Ref<RoadPoint> EnvironmentController::GetRoadPointForPosition(Vector3 position, bool withSpawners) const {
    const Section section = FindSectionForPosition(position);
    return section ? section->GetCurrentPoint(position.z, withSpawners) : nullptr;
}

void EnvironmentController::UpdateRoadDataForBike(Vector3 position, float lookAhead,
                                                  std::unique_ptr<RoadData>& data) const {
    if (!data) data = std::make_unique<RoadData>();
    data->_followDist = lookAhead;

    // The section is stored even when null, but the point only when there is a section. Off the
    // road, the null section is what tells a reader that the figures are old.
    data->_pSectionUs(FindSectionForPosition(position));
    if (const Section here = data->_pSectionUs()) data->_pPointUs(here->GetCurrentPoint(position.z, false));

    // The position is a copy, so moving it ahead leaves the caller's value alone.
    position.z += lookAhead;
    data->_pSectionFollow(FindSectionForPosition(position));
    if (const Section ahead = data->_pSectionFollow()) data->_pPointFollow(ahead->GetCurrentPoint(position.z, false));
}
