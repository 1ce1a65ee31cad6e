/*
 * Splits a page's info area into two halves, each with its own text and scroll view. OnPreShow has
 * to set the halves before the base class's Show reaches RefreshText, because both texts are
 * measured against the column width. RefreshText stores the texts and their content rectangles,
 * and DrawInfoText draws from those without running either text function.
 */
#include "debug/menu/TavrinDebugMenu_TwoInfoColumns.h"

#include "debug/pages/TavrinDebugMenuManager.h"

using namespace engine;
using Manager = TavrinDebugMenuManager;

namespace {

Rect ContentRect(Rect column, const std::string& text) {
    // The width is cut first because the height is measured for it: a 300 pixel column with a 20
    // pixel bar leaves 275 for the text.
    column.width -= Manager::_pInstance()->_pScrollBarWidth() + 5;
    column.height = Manager::_pInstance()->_infoTextStyle.CalcHeight(text, column.width);
    return column;
}

void DrawColumn(const Rect& column, Vector2& scrollPosition, const Rect& content, const std::string& text) {
    scrollPosition = Gui::BeginScrollView(column, scrollPosition, content);
    Gui::Label(content, text, Manager::_pInstance()->_infoTextStyle);
    Gui::EndScrollView();
}

}  // namespace

void TavrinDebugMenu_TwoInfoColumns::AddInfoTextFunction(TextFunction left, TextFunction right,
                                                         bool addTextRefreshButton) {
    _secondColoumTextFunction = std::move(right);
    TavrinDebugMenu::AddInfoTextFunction(std::move(left), addTextRefreshButton);
}

void TavrinDebugMenu_TwoInfoColumns::OnPreShow() {
    if (!Manager::_pInstance()) return;
    _leftSide = Manager::_pInstance()->_infoTextDisplayArea;
    _leftSide.width /= 2;
    _rightSide = _leftSide;
    _rightSide.x += _leftSide.width;
}

void TavrinDebugMenu_TwoInfoColumns::RefreshText() {
    if (_secondColoumTextFunction) {
        _secondColumnDebugInfo = _secondColoumTextFunction();
        _hasDefinedSecondColoumn = true;
    }
    TavrinDebugMenu::RefreshText();
    if (!Manager::_pInstance()) return;
    _leftTextContentRect = ContentRect(_leftSide, _debugText);
    // Both columns have the same width, so the left one also serves to measure the right text.
    _rightTextContentRect = ContentRect(_leftSide, _secondColumnDebugInfo);
}

void TavrinDebugMenu_TwoInfoColumns::DrawInfoText() {
    // The base RefreshText sets this flag, so a right text is not drawn until there is a left one.
    if (!_hasTextDefined) return;
    DrawColumn(_leftSide, _leftScrollPosition, _leftTextContentRect, _debugText);
    if (_hasDefinedSecondColoumn)
        DrawColumn(_rightSide, _rightScrollPosition, _rightTextContentRect, _secondColumnDebugInfo);
}
