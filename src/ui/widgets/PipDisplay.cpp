/*
 * Turns two shares into pip counts: the first sets how many pips are enabled, the second how many
 * of those are lit. The second count is worked out from the first, so the maximum has to be set
 * before the fill. A separate component shows a single pip by swapping two child objects.
 */
#include "ui/widgets/PipDisplay.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"

using namespace engine;

void PipDisplay::Describe(Type<PipDisplay>& type) {
    type.Field("_pips", &PipDisplay::_pips)
        .Field("_normMax", &PipDisplay::_normMax)
        .Field("_normFill", &PipDisplay::_normFill);
}

void PipDisplay::_pNormMax(float value) {
    _normMax = value;
    _maxActivePipsCount = RoundToInt(_pips.size() * value);
    for (int i = 0; i < std::ssize(_pips); i++) _pips[i]->SetEnabled(i < _maxActivePipsCount);
}

void PipDisplay::_pNormFill(float value) {
    _normFill = value;
    // With 10 pips, a maximum of 0.5 enables 5, and a fill of 0.6 then lights 3.
    _currActivePipsCount = RoundToInt(_maxActivePipsCount * value);
    for (int i = 0; i <= _maxActivePipsCount && i < std::ssize(_pips); i++) {
        _pips[i]->SetColor(i < _currActivePipsCount ? COLOR_ACTIVE : COLOR_INACTIVE);
    }
}

void HealthPip::OnStart() {
    _on = Owner()->FindChild("On");
    _off = Owner()->FindChild("Off");
    _valid = _on && _off;
    // Starts lit whatever was asked for earlier, as _pOn returns at once until _valid is set.
    _pOn(true);
}

void HealthPip::_pOn(bool isOn) {
    if (!_valid) return;
    _on->SetActive(isOn);
    _off->SetActive(!isOn);
}
