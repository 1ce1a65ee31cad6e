/*
 * Hides part of a bar by padding its mask, in proportion to the bar's measured width. Setup has to
 * come first: until then the width is 0, and so is the padding for any value. The width is
 * measured there alone, so a resized bar needs Setup again, followed by its value.
 */
#include "ui/widgets/UIBarController.h"

#include "engine/gui/ClipMask.h"
#include "engine/gui/RectTransform.h"
#include "engine/reflection/Type.h"

using namespace engine;

void UIBarController::Describe(Type<UIBarController>& type) {
    type.Field("_mask", &UIBarController::_mask)
        .Field("_rectTrans", &UIBarController::_rectTrans)
        .Field("_alignment", &UIBarController::_alignment);
}

void UIBarController::Setup() {
    _currentMaxSize = _rectTrans->Width();
    _normalisedValue = 1;
    UpdateMask();
}

void UIBarController::SetMaskValue(float value) {
    if (value == _normalisedValue) return;
    _normalisedValue = Clamp(value, -1, 1);
    UpdateMask();
}

void UIBarController::UpdateMask() {
    // A width of 200 and a value of 0.25 give a padding of 50.
    const float hidden = _currentMaxSize * _normalisedValue;
    switch (_alignment) {
        case EAlignment::LEFT: return _mask->SetPadding({hidden, 0, 0, 0});
        case EAlignment::RIGHT: return _mask->SetPadding({0, 0, hidden, 0});
        case EAlignment::MIDDLE: return _mask->SetPadding({hidden, hidden, 0, 0});
    }
}
