/// Who made the game and what it is made with; its one button goes back.
#pragma once

#include "ui/screens/ScreenBase.h"

class Screen_Credits : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_Credits>& type);

    void OnBack();
};
