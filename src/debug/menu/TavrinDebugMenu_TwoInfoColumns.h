/// A debug page whose info area holds two texts side by side.
#pragma once

#include "debug/pages/TavrinDebugMenu.h"

class TavrinDebugMenu_TwoInfoColumns : public TavrinDebugMenu {
public:
    explicit TavrinDebugMenu_TwoInfoColumns(std::string menuName) : TavrinDebugMenu(std::move(menuName)) {}

    // Hides the base version that takes one function, so a call on this type must pass both.
    void AddInfoTextFunction(TextFunction left, TextFunction right, bool addTextRefreshButton);
    void RefreshText() override;

protected:
    void OnPreShow() override;
    void DrawInfoText() override;

private:
    TextFunction _secondColoumTextFunction;
    std::string _secondColumnDebugInfo;
    // Stays true once the right function has run; until then only the left column is drawn.
    bool _hasDefinedSecondColoumn = false;
    engine::Rect _leftSide;
    engine::Rect _rightSide;
    engine::Vector2 _leftScrollPosition;
    engine::Vector2 _rightScrollPosition;
    // Kept from the last RefreshText, so that drawing need not measure the texts.
    engine::Rect _leftTextContentRect;
    engine::Rect _rightTextContentRect;
};
