/*
 * Blocks UI input by disabling the current event dispatcher and remembering it until the block
 * ends. Requests are gathered in global state, which calls SetInputBlocked when the outcome
 * changes.
 */
#include "ui/input/UGUIInputBlocker.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/input/EventDispatcher.h"
#include "flow/BooleanStateRequests.h"

using namespace engine;

struct UGUIInputBlocker::State {
    // Set only while input is blocked, so it doubles as the blocked flag.
    Ref<EventDispatcher> _blockedEventSystem;
    BooleanStateRequests _blockRequests{SetInputBlocked, [this] { return static_cast<bool>(_blockedEventSystem); },
                                        false};
};

void UGUIInputBlocker::RequestInputBlocked(bool wantBlocked, Ref<Object> requester, int priority) {
    Global<State>()._blockRequests.RequestState(wantBlocked, requester, priority, true);
}

bool UGUIInputBlocker::_pIsInputBlocked() { return static_cast<bool>(Global<State>()._blockedEventSystem); }

void UGUIInputBlocker::SetInputBlocked(bool wantBlocked) {
    Ref<EventDispatcher>& blocked = Global<State>()._blockedEventSystem;
    // Unblocking goes to the dispatcher that was disabled, whichever one is current by then.
    const Ref<EventDispatcher> dispatcher = wantBlocked ? EventDispatcher::Current() : blocked;
    // Returns with the state untouched, so a block that found no dispatcher is not reported as
    // blocked.
    if (!dispatcher) {
        Log::Error(wantBlocked ? "[UGUIInputBlocker] SetInputBlocked: No current EventDispatcher"
                               : "[UGUIInputBlocker] SetInputBlocked: No blocked EventDispatcher");
        return;
    }
    blocked = wantBlocked ? dispatcher : nullptr;
    dispatcher->SetEnabled(!wantBlocked);
}
