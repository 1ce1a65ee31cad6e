/*
 * Turns a strength into the look of smoke and skid marks. Waking fetches the component that
 * Intensity uses and starts at 0, so Intensity must not be called earlier.
 */
#include "presentation/effects/TyreEffects.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

using namespace engine;

void TyreSmoke::OnWake() {
    _ps = GetComponent<ParticleSystem>();
    _initColor = _ps->StartColor();
    Intensity(0);
}

void TyreSmoke::Intensity(float value) {
    value = Clamp01(value);
    _ps->SetEmissionEnabled(value > 0);
    // Scales the alpha saved at waking, so repeated calls do not compound: 0.8 at half strength is
    // 0.4.
    _ps->SetStartColor(_initColor.WithAlpha(_initColor.a * value));
}

void TyreSkidTrail::OnWake() {
    _tr = GetComponent<TrailRenderer>();
    Intensity(0);
}

void TyreSkidTrail::Intensity(float value) {
    const Color color = Color::Black().WithAlpha(Clamp01(value));
    _tr->SetEnabled(value > 0);
    _tr->SetStartColor(color);
    _tr->SetEndColor(color);
}
