/// The owner of a countdown that is measured by the clock on the wall.
#pragma once

#include <functional>
#include <string>

namespace TavrinEngine {

class ITimedEvent {
public:
    virtual ~ITimedEvent() = default;

    virtual std::string _pTimedEventId() const = 0;
    virtual void StartTimedEvent(const ITimedEvent& timedEvent, double duration) = 0;
    virtual void RegisterTimedEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete) = 0;
    virtual void UnRegisterTimedEvent(const ITimedEvent& timedEvent) = 0;
};

}  // namespace TavrinEngine
