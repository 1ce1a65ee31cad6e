/*
 * Runs the energy bar and the special move that uses it up. OnFrame either drains the bar while
 * the move is on or fills it once the race has started, and StartSpecial is the one place that
 * switches the move on or off. Other code goes through static functions, which look up the
 * instance registered in OnWake, and hears of changes through static events. The move ends by
 * itself when the bar is empty, or earlier through AbortSpecialMove.
 */
#include "ride/controllers/ControllerSpecialMove.h"

#include "core/defines/GlobalDefines.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/cards/ModuleManager.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using GameDefines::GlobalDefines;
using Special = ControllerSpecialMove;

namespace {

// The events are kept apart from the instance, so listeners can subscribe before one exists.
struct SpecialStatics {
    Ref<Special> _instance;
    Event<bool> _onSpecialMoveStart;
    Event<> _onSpecialBarFull;
    Event<> _onSpecialBarEmpty;
    Event<float> _onBarChange;
};

Ref<Special> Instance() { return Global<SpecialStatics>()._instance; }

// Keeps the normalised bar value at 0 when the maximum is 0.
float InverseOrZero(float value) { return value != 0 ? 1 / value : 0; }

}  // namespace

void Special::Describe(Type<Special>& type) {
    type.Base<DataBlueprintBehaviour>()
        .Field("_energyMax", &Special::_energyMax)
        .Field("_timeCooldown", &Special::_timeCooldown)
        .Field("_rateBuildUp", &Special::_rateBuildUp)
        .Field("_rateRunDown", &Special::_rateRunDown)
        .Field("_speedBoost", &Special::_speedBoost)
        .Field("_impulseFromBody", &Special::_impulseFromBody)
        .Field("_targetFov", &Special::_targetFov)
        .Field("_armourPercent0to1", &Special::_armourPercent0to1)
        .Field("_debugSpecialActive", &Special::_debugSpecialActive);
}

Event<bool>& Special::_OnSpecialMoveStart() { return Global<SpecialStatics>()._onSpecialMoveStart; }
Event<>& Special::_OnSpecialBarFull() { return Global<SpecialStatics>()._onSpecialBarFull; }
Event<>& Special::_OnSpecialBarEmpty() { return Global<SpecialStatics>()._onSpecialBarEmpty; }
Event<float>& Special::_OnBarChange() { return Global<SpecialStatics>()._onBarChange; }

bool Special::_pSpecialActive() {
    // The debug flag makes the move count as active for other code without draining the bar.
    return Instance() && (Instance()->_specialActive || Instance()->_debugSpecialActive);
}
bool Special::_pDoesExit() { return static_cast<bool>(Instance()); }
float Special::_pBarValue() { return Instance() ? Instance()->_barValue : -1; }
float Special::_pBarValueMax() { return Instance() ? Instance()->_energyMax : -1; }
float Special::_pSpecialBarValueNormalised() { return Instance() ? _pBarValue() * Instance()->_energyMaxInv : 0; }
float Special::_pSpeedBoost() { return Instance() ? Instance()->_speedBoost : 0; }
float Special::_pImpulseObstacles() { return Instance() ? Instance()->_impulseFromBody : 0; }
float Special::_pCameraFov() { return Instance() ? Instance()->_targetFov : 100; }
// The armour is the share of damage held off: 0.25 gives a multiplier of 0.75. OnStart clamps it,
// so the result stays between 0 and 1.
float Special::_pDamageMultiplier() { return Instance() ? 1 - Instance()->_armourPercent0to1 : 1; }

float Special::_pTimeSinceSpecialLastUsed() {
    // Before the first use this is the time since the clock's zero, and without an instance it is
    // -1.
    return Instance() ? Time::Now() - Instance()->_timeSpecialWasLastUsed : -1;
}

void Special::_pStartedRace(bool value) {
    if (Instance()) Instance()->_startedRace = value;
}

void Special::_pBarValueChange(float change) {
    if (const auto self = Instance()) self->_barValue = std::min(self->_barValue + change, self->_energyMax);
}

void Special::ToggleSpecialMove() {
    // When just the debug flag is on, this does nothing, because AbortSpecialMove looks at
    // _specialActive.
    if (_pSpecialActive()) return AbortSpecialMove();
    StartSpecialMove();
}

bool Special::StartSpecialMove() {
    // During the tutorial the move stays locked until its input is allowed.
    if (ControllerFtue::_pFtueActive() && !ControllerFtue::_pInputAllowedSpecial()) return false;
    const auto self = Instance();
    // The time counts from the end of the last move and starts at zero, so the cooldown also has
    // to pass before the first move.
    if (!self || self->_timeSinceCompletion < self->_timeCooldown) return false;
    if (self->_specialActive || self->_barValue < MIN_THRESHOLD) return false;
    self->StartSpecial(true);
    return true;
}

void Special::AbortSpecialMove() {
    // Whatever is left in the bar is kept for the next move.
    if (Instance() && Instance()->_specialActive) Instance()->StartSpecial(false);
}

void Special::UpdateMaxValue() {
    const auto self = Instance();
    if (!self) return;
    // Each call adds the extra energy again. The inverse has to be renewed afterwards, or the
    // normalised value would refer to the old maximum.
    if (const auto modules = ModuleManager::_pInstance()) self->_energyMax += modules->_data._extraEnergy;
    self->_energyMaxInv = InverseOrZero(self->_energyMax);
}

void Special::OnWake() {
    DataBlueprintBehaviour::OnWake();
    Global<SpecialStatics>()._instance = this;
}

void Special::OnStart() {
    DataBlueprintBehaviour::OnStart();
    _energyMaxInv = InverseOrZero(_energyMax);
    _barValue = 0;
    _armourPercent0to1 = Clamp01(_armourPercent0to1);
}

void Special::OnFrame() {
    _timeSinceCompletion += Time::Delta();
    if (_debugSpecialActive != _debugWasActive) {
        _debugWasActive = _debugSpecialActive;
        // Tells listeners of the debug switch as if the move had started or ended. The bar stands
        // still for this one frame.
        return _OnSpecialMoveStart()(_debugSpecialActive);
    }

    if (_specialActive) {
        Drain();
    } else if (_startedRace && _barValue != _energyMax) {
        BuildUp();
    }
    if (const auto modules = ModuleManager::_pInstance()) {
        // Also applies during the move, so a drain of 10 and a regeneration of 2 per second lower
        // the bar by 8 per second.
        _pBarValueChange(modules->_data._energyRegen * Time::Delta());
    }
}

void Special::Drain() {
    const float drain = _rateRunDown * Time::Delta();
    _barValue -= drain;
    // Reports the full step even if less was left: with 0.1 in the bar and a step of 0.3,
    // listeners get -0.3.
    _OnBarChange()(-drain);
    // The source goes back to its pool, and must not be stopped once it plays something else.
    if (_audioStart && !_audioStart->IsPlaying()) _audioStart = nullptr;
    if (_barValue > 0) return;
    // The bar is set to exactly zero before the events, so listeners don't see a negative value.
    // The empty event comes before the one for the move's end, while the move still counts as
    // active.
    _barValue = 0;
    _OnSpecialBarEmpty()();
    StartSpecial(false);
}

void Special::BuildUp() {
    _barValue = std::min(_barValue + _rateBuildUp * Time::Delta(), _energyMax);
    // Raised once per filling, since OnFrame doesn't call BuildUp while the bar is full.
    if (_barValue == _energyMax) _OnSpecialBarFull()();
}

void Special::StartSpecial(bool start) {
    // Set before the event, so a listener that asks _pSpecialActive gets the new state. The times
    // below are updated after the listeners have run.
    _specialActive = start;
    _OnSpecialMoveStart()(start);
    if (start) {
        _timeSpecialWasLastUsed = Time::Now();
    } else {
        // Starts the cooldown, both after an abort and after the bar has run empty.
        _timeSinceCompletion = 0;
    }

    const auto sound = SoundFacade::_pInstance();
    if (!sound) return;
    if (start) {
        _audioStart = sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_PLAYER_BOOST_START);
    } else {
        // Cuts off a start sound that is still playing before the end sound begins, and forgets
        // the source in the same step.
        if (const auto source = std::exchange(_audioStart, nullptr)) source->Stop();
        sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_PLAYER_BOOST_END);
    }
}
