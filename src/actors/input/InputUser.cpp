/*
 * Turns HUD buttons, swipes, taps, tilt, keys and a pad into one attack action and one steering
 * value. Steer() holds the checks and the dead zone that the modules share, and gets its number
 * from the virtual RawSteering(), so a new source needs only that override. For attacks, the base
 * module reads the HUD directly, while the other two let ReadTouchActions() write _currentAction
 * and then return it through ExtractCurrentAction().
 */
#include "actors/input/InputUser.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/input/GyroSteering.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/controllers/ControllerSwipe.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/hud/Screen_HUD.h"

using namespace engine;

namespace {

constexpr float CoastRate = 0.5f;  // of full acceleration, per second

float OnScreenSteering() {
    const auto hud = Screen_HUD::_pInstance();
    return hud ? hud->_pSteeringInput() : 0;
}

float TiltSteering() {
    // The multiplier acts before the clamp, so it changes how far the device must tilt: at 2, full
    // steering comes at 22.5 degrees instead of 45.
    const float degrees = GyroSteering::SteerAngle() * ControllerGameFeatures::_pGyroSteerMultiplier();
    return Clamp(degrees / InputUser::GYRO_STEERING_ANGLE_MAX, -1, 1);
}

bool WantsSpecial() {
    const auto hud = Screen_HUD::_pInstance();
    return ControllerSwipe::_pInstance()->_pHasSwipedThiFrame() || (hud && hud->ReadWantSpecial());
}

}  // namespace

float InputUser::AddDeadZoneAroundZero(float value, float amount) {
    // With an amount of 0.1, 0.05 gives 0, 0.55 gives 0.5 and -1 stays -1, so steering grows from
    // zero without a jump at the edge. The amount must be below 1, or the division breaks down.
    return Sign(value) * std::max(0.0f, std::abs(value) - amount) / (1 - amount);
}

bool InputUser::IsOwnerDead() const { return _pOwnerBike() && _pOwnerBike()->_pIsDead(); }

InputBase::EAction InputUser::GetAction() {
    // Extracted ahead of every return, so that an action pending while the owner is dead, or while
    // a button wins, is dropped.
    const EAction pending = ExtractCurrentAction();
    if (IsOwnerDead()) return EAction::NONE;
    const auto hud = Screen_HUD::_pInstance();
    if (WantsSpecial()) return EAction::SPECIAL;
    if (hud && hud->ReadWantMelee()) return EAction::MELEE;
    if (hud && hud->ReadWantRanged()) return EAction::RANGED;
    return pending;
}

void InputUser::ReadTouchActions() {
    const auto hud = Screen_HUD::_pInstance();
    // The order is the priority: special, ranged, then melee. The tap comes last because a press
    // on a button can count as a mouse press too.
    if (WantsSpecial()) {
        _currentAction = EAction::SPECIAL;
    } else if (hud && hud->ReadWantRanged()) {
        _currentAction = EAction::RANGED;
    } else if (Input::GetMouseButtonDown(0) && OnScreenSteering() == 0) {
        _currentAction = EAction::MELEE;
    }
}

float InputUser::AccelAmount() {
    if (!enabled) return 0;
    // Full while alive; after death it loses 0.5 a second, so it reaches zero in 2 seconds. Each
    // call takes off a whole frame's share, so call it once a frame.
    _deathAccel = IsOwnerDead() ? std::max(0.0f, _deathAccel - CoastRate * Time::Delta()) : 1;
    return _deathAccel;
}

float InputUser::Steer() {
    if (!enabled || IsOwnerDead() || !ControllerFtue::_pInputAllowedMovement()) return 0;
    return AddDeadZoneAroundZero(RawSteering(), STEERING_DEAD_ZONE);
}

float InputUser::RawSteering() const {
    // Without a HUD there are no on-screen controls to read, so tilt steers whatever the setting.
    return _controlsOnScreen && Screen_HUD::_pInstance() ? OnScreenSteering() : TiltSteering();
}

InputBase::EAction InputUserYoung::GetAction() {
    if (IsOwnerDead()) _currentAction = EAction::NONE;
    ReadTouchActions();
    return ExtractCurrentAction();
}

float InputUserYoung::RawSteering() const {
    const float onScreen = OnScreenSteering();
    return onScreen != 0 ? onScreen : TiltSteering();
}

InputBase::EAction InputUserEditor::GetAction() {
    // Overwrites the stored action too, so an attack chosen before death does not wait for the
    // revival.
    if (IsOwnerDead()) return _currentAction = EAction::NONE;
    ReadTouchActions();
    // Each key pressed overrides what came before it.
    if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::PadA)) _currentAction = EAction::MELEE;
    if (Input::GetKeyDown(Key::LeftAlt) || Input::GetKeyDown(Key::PadX)) _currentAction = EAction::RANGED;
    if (Input::GetKeyDown(Key::F) || Input::GetKeyDown(Key::PadY)) _currentAction = EAction::SPECIAL;
    return ExtractCurrentAction();
}

float InputUserEditor::RawSteering() const {
    // Right is tested first, so it wins when both directions are held.
    if (Input::GetKey(Key::RightArrow) || Input::GetKey(Key::D)) return 1;
    if (Input::GetKey(Key::LeftArrow) || Input::GetKey(Key::A)) return -1;
    // A pad at rest must fall through to the on-screen controls. Steer() still applies the dead
    // zone to what is returned here.
    if (const float pad = Input::GetAxis("Horizontal"); std::abs(pad) > STEERING_DEAD_ZONE) return pad;
    return _pControlsOnScreen() ? OnScreenSteering() : 0;
}
