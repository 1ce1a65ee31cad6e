/*
 * Colours the first images of a row as enabled and the rest as disabled, up to the number counted
 * at start.
 */
#include "ui/widgets/UIBulletController.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"

using namespace engine;

void UIBulletController::Describe(Type<UIBulletController>& type) {
    type.Field("_images", &UIBulletController::_images)
        .Field("_enabledColor", &UIBulletController::_enabledColor)
        .Field("_disabledColor", &UIBulletController::_disabledColor);
}

void UIBulletController::SetCurrentValue(int value) {
    // A value out of range is dropped, not clamped: with 5 images, 6 leaves the last count
    // showing.
    if (value == _currentValue || value < 0 || value > _maxNumber) return;
    _currentValue = value;
    for (int i = 0; i < _maxNumber; i++) _images[i]->SetColor(i < value ? _enabledColor : _disabledColor);
}
