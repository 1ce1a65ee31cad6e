/// The keys, mouse buttons and pad controls that input knows.
#pragma once

#include "engine/base/Enum.h"

namespace engine {

// clang-format off
/// Escape is also a phone's back button and a pad's B and Back buttons.
ENGINE_ENUM(Key, None,
            A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
            Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0,
            F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
            Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, BackQuote, Comma, Period,
            Home, End, PageUp, PageDown, Delete, KeypadPlus, KeypadMinus,
            LeftArrow, RightArrow, UpArrow, DownArrow,
            LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
            MouseLeft, MouseRight, MouseMiddle,
            PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftShoulder, PadRightShoulder,
            PadUp, PadDown, PadLeft, PadRight);
// clang-format on

}  // namespace engine
