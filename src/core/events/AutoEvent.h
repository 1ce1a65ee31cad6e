/// An event with lasting listeners and with listeners for its next occurrence only.
#pragma once

#include <utility>

#include "engine/base/Event.h"

namespace TavrinEngine {

template <class... Args>
class AutoEvent {
public:
    engine::Event<Args...>& _pOnEvent() { return _onEvent; }
    engine::Event<Args...>& _pOnNextEvent() { return _onNextEvent; }

    /// A one-shot listener that is added during the call waits for the next event.
    void OnEvent(Args... args) {
        _onEvent(args...);
        std::exchange(_onNextEvent, {})(args...);
    }

private:
    engine::Event<Args...> _onEvent;
    engine::Event<Args...> _onNextEvent;
};

}  // namespace TavrinEngine
