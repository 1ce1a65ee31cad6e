/*
 * Tracks one mission's value against its target and reports progress and completion to the
 * MissionManager. A derived kind subscribes in Listen, unsubscribes in StopListening and feeds
 * amounts to AddProgress. AddProgress and the progress setter both end in ProgressMade, which
 * alone decides completion during play. The value is saved under a key built from the mission's
 * kind, target and rules.
 */
#include "progression/missions/AMission.h"

#include "actors/bike/ActorLogicBike.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Scalar.h"
#include "engine/reflection/Type.h"
#include "progression/SavedRecord.h"
#include "progression/Surroundings.h"
#include "progression/missions/MissionManager.h"

using namespace engine;

void AMission::Describe(Type<AMission>& type) {
    type.Field("_difficulty", &AMission::_difficulty)
        .Field("_targetValue", &AMission::_targetValue)
        .Above(0, "progress is the value over the target")
        .Field("_scriptedDescription", &AMission::_scriptedDescription)
        .Field("_localId", &AMission::_localId)
        .Naming("mission text")
        .Field("_period", &AMission::_period)
        .Field("_endWhenPlayerTakesDamage", &AMission::_endWhenPlayerTakesDamage);
}

const std::string& AMission::_pDescription() {
    if (_descriptionCached.empty()) {
        _descriptionCached =
            FormatText(Surroundings::LocalText(LOCAL_PATH + _localId, _scriptedDescription), _targetValue);
    }
    return _descriptionCached;
}

int AMission::_pStudReward() const {
    static constexpr std::array _getStudReward{250, 500, 1500};  // by difficulty
    return _getStudReward.at(static_cast<size_t>(_difficulty));
}

void AMission::_pProgress(float progress) {
    // Takes a fraction of the target: 0.5 of 1000 sets the value to 500.
    _currentValue = _targetValue * progress;
    ProgressMade();
}

const std::string& AMission::_pSerializationKey() {
    if (_serializationKeyCached.empty()) {
        // Cuts the first seven characters, so a kind's class name has to begin with "Mission":
        // MissionDistance gives Distance.
        const std::string kind = ClassName().substr(std::string_view("Mission").size());
        _serializationKeyCached =
            kind + ToText(_targetValue) + EnumName(_period) + (_endWhenPlayerTakesDamage ? "EndOnTakeDamage" : "");
    }
    return _serializationKeyCached;
}

std::string AMission::GetCompletionStatus(float completionPercentageOverride) const {
    // Only an override is truncated to a whole number: 0.3337 of 1000 shows as 333.
    const float value =
        completionPercentageOverride == -1 ? _currentValue : std::trunc(_targetValue * completionPercentageOverride);
    return FormatText("{0}/{1}", value, _targetValue);
}

void AMission::CleanUpPostMission() {
    if (_period == EPeriod::InOneRun) StartOver();
}

void AMission::StartRecording() {
    // A second start would subscribe the handlers again and overwrite the starting progress.
    if (_isRecording) {
        Log::Error(ToString() + " - Can't start recording - already recording!");
        return;
    }
    _isRecording = true;
    // Read before Listen, so that nothing counted in this recording is already part of the
    // starting point.
    _progressOnStartRecording = _pProgress();
    if (const auto player = Surroundings::Player(); player && _endWhenPlayerTakesDamage) {
        player->_OnTakeDamageSpecificActor.Add(this, &AMission::OnPlayerTookDamage);
    }
    Listen();
}

void AMission::StopRecording() {
    // There is no check for a running recording, since the manager also stops missions that have
    // stopped themselves on completion. StopListening must therefore cope with being called when
    // nothing is subscribed.
    _isRecording = false;
    if (const auto player = Surroundings::Player()) {
        player->_OnTakeDamageSpecificActor.Remove(this, &AMission::OnPlayerTookDamage);
    }
    StopListening();
}

void AMission::CleanUp() {
    // The flag has to fall first, because StartOver leaves completed missions alone.
    _isCompleted = false;
    StartOver();
}

void AMission::StartOver() {
    if (!_isCompleted) _currentValue = _prevValue = 0;
}

void AMission::OnPlayerTookDamage(Ref<ActorLogicBase>, float) { StartOver(); }

void AMission::AddProgress(float amount) {
    if (_isCompleted) return;
    _currentValue += amount;
    ProgressMade();
}

void AMission::ProgressMade() {
    // In the Kid flow the value may have changed by now, but it is neither reported nor able to
    // complete the mission.
    if (_isCompleted || Surroundings::IsKidFlow()) return;
    const Ref<MissionManager> manager = MissionManager::_pInstance();
    // Runs before _prevValue moves, so the manager sees both ends of this step and can tell which
    // milestone was crossed.
    if (manager) manager->OnMissionProgress(this, ProgressOf(_prevValue), _pProgress());
    if (_currentValue >= _targetValue) {
        // Overshoot is dropped: 990 plus 25 towards 1000 ends at 1000. The manager is told last,
        // so its listeners find the mission stopped and completed.
        _currentValue = _targetValue;
        StopRecording();
        _isCompleted = true;
        if (manager) manager->OnMissionCompleted(this);
    }
    _prevValue = _currentValue;
}

void AMission::Serialize(JsonWriter& writer) {
    Extensions::WriteValue(writer, _pSerializationKey(), double{_currentValue});
}

void AMission::SerializeCleanedUp(JsonWriter& writer) {
    // Writes 0 without touching the live value, which CleanUpPostMission resets separately.
    const bool startsOver = _period == EPeriod::InOneRun && !_isCompleted;
    Extensions::WriteValue(writer, _pSerializationKey(), startsOver ? 0.0 : double{_currentValue});
}

void AMission::Deserialize(const JsonPtr& data) {
    _currentValue = SavedRecord::ReadAmount(data, _pSerializationKey());
    // Saved at its target, the mission was completed in a ride that was ended before its results, and pays at the next.
    _isCompleted = _currentValue >= _targetValue;
    if (_isCompleted) _currentValue = _targetValue;
}
