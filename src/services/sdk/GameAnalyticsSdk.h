/// What the game asks of a game-analytics service, and the stand-in that only keeps a journal.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "services/analytics/EventData.h"

/// A value is null, a text or a number.
class IGameAnalyticsSdk {
public:
    using EventValue = TavrinEngine::Analytics::EventValue;
    ENGINE_NESTED_ENUM(Progression, Started, Completed, Failed);

    virtual ~IGameAnalyticsSdk() = default;

    virtual void Initialise() = 0;
    virtual void CustomEvent(const std::string& name, const EventValue& value) = 0;
    virtual void ProgressionEvent(Progression kind, const std::string& environment, const std::string& stage,
                                  const EventValue& value) = 0;
    virtual void SetUserAttribute(const std::string& key, const EventValue& value) = 0;
};

class LocalGameAnalyticsSdk : public engine::Component, public IGameAnalyticsSdk {
public:
    void Initialise() override { Owner()->KeepAcrossScenes(); }
    void CustomEvent(const std::string& name, const EventValue& value) override;
    void ProgressionEvent(Progression kind, const std::string& environment, const std::string& stage,
                          const EventValue& value) override;
    void SetUserAttribute(const std::string& key, const EventValue& value) override;
};
