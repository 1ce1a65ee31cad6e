/// The base of the missions: a value that rides raise towards a target.
#pragma once

#include "actors/framework/ActorFwd.h"
#include "core/json/JsonData.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class AMission : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EMissionDiffficulty, EASY, MEDIUM, HARD);
    ENGINE_NESTED_ENUM(EPeriod, InOneRun, Ever);

    static constexpr char LOCAL_PATH[] = "Missions.";

    static void Describe(engine::Type<AMission>& type);

    /// Built once, in the language of that moment.
    const std::string& _pDescription();
    int _pStudReward() const;
    /// 1 once completed.
    float _pProgress() const { return _isCompleted ? 1 : ProgressOf(_currentValue); }
    void _pProgress(float progress);
    float _pProgressOnStartRecording() const { return _progressOnStartRecording; }
    bool _pHasMadeProgressSinceStartedRecording() const { return _progressOnStartRecording < _pProgress(); }
    bool _pIsRecording() const { return _isRecording; }
    bool _pIsCompleted() const { return _isCompleted; }
    /// Names the kind, the target and the rules, as "Distance1000Ever".
    const std::string& _pSerializationKey();
    const std::string& _pDescriptiveName() { return _pSerializationKey(); }
    /// As "300/1000"; an override other than -1 stands in for the progress.
    std::string GetCompletionStatus(float completionPercentageOverride = -1) const;

    /// An unfinished mission of one run starts over.
    virtual void CleanUpPostMission();
    virtual void StartRecording();
    virtual void StopRecording();
    /// Makes it as new.
    void CleanUp();

    void Serialize(JsonWriter& writer);
    /// As Serialize, with the value that CleanUpPostMission will leave.
    void SerializeCleanedUp(JsonWriter& writer);
    /// A value that is missing, as after the mission was retuned, reads as 0; one at the target reads as completed.
    void Deserialize(const JsonPtr& data);

    EMissionDiffficulty _difficulty = EMissionDiffficulty::EASY;
    float _targetValue = 0;
    std::string _scriptedDescription;  // shown when the string table has no text for it
    std::string _localId;
    EPeriod _period = EPeriod::Ever;
    bool _endWhenPlayerTakesDamage = false;

protected:
    /// Subscribe a kind to what it counts, and unsubscribe it.
    virtual void Listen() = 0;
    virtual void StopListening() = 0;
    void AddProgress(float amount);

private:
    float ProgressOf(float value) const { return _targetValue > 0 ? value / _targetValue : 0; }
    void ProgressMade();
    void StartOver();
    void OnPlayerTookDamage(engine::Ref<TavrinActor::ActorLogicBase> actor, float amount);

    float _currentValue = 0;
    float _prevValue = 0;
    float _progressOnStartRecording = 0;
    bool _isRecording = false;
    bool _isCompleted = false;
    std::string _descriptionCached;
    std::string _serializationKeyCached;
};
