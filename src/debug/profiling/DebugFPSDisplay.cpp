/*
 * Supplies the frame rate display with its described settings, the screen point of its anchor and
 * the text of the current rate, and hides its UI root when it wakes.
 */
#include "debug/profiling/DebugFPSDisplay.h"

#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/WorldText.h"
#include "engine/reflection/Type.h"

using namespace engine;

void DebugFPSDisplay::Describe(Type<DebugFPSDisplay>& type) {
    using Self = DebugFPSDisplay;
    type.Field("_measurePeriod", &Self::_measurePeriod)
        .Field("_decimalPlaces", &Self::_decimalPlaces)
        .Field("_displayType", &Self::_displayType)
        .Field("_textAnchor", &Self::_textAnchor)
        .Field("_offsetNorm", &Self::_offsetNorm)
        .Field("_fontSize", &Self::_fontSize)
        .Field("_textColour", &Self::_textColour)
        .Field("_skin", &Self::_skin)
        .Field("_plainUiText", &Self::_plainUiText)
        .Field("_worldText", &Self::_worldText)
        .Field("_uiText", &Self::_uiText)
        .Field("_uiRoot", &Self::_uiRoot);
}

Vector2 DebugFPSDisplay::ScreenPointOf(TextAnchor anchor) {
    const Vector2 fromBottomLeft = AnchorFraction(anchor);
    // Turns the height over, so that y counts from the top: a bottom left anchor (0, 0) becomes
    // (0, 1).
    return {fromBottomLeft.x, 1 - fromBottomLeft.y};
}

std::string DebugFPSDisplay::_pCurrentFpsString() const {
    // Without a tracker the rate is 0. Two decimal places give the format "F2".
    return ToText(_frameRateTracker ? _frameRateTracker->_pCurrentFps() : 0.0f, "F" + ToText(_decimalPlaces));
}

void DebugFPSDisplay::OnWake() {
    // The root is optional.
    if (_uiRoot) _uiRoot->SetActive(false);
}
