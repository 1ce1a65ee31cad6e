/// Switches the interface's event dispatcher off while anyone asks for that.
#pragma once

#include "engine/base/Ref.h"

class UGUIInputBlocker {
public:
    static void RequestInputBlocked(bool wantBlocked, engine::Ref<engine::Object> requester, int priority);
    static bool _pIsInputBlocked();

private:
    struct State;
    static void SetInputBlocked(bool wantBlocked);
};
