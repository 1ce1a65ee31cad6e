/*
 * Switches the gyroscope on or off, keeps that choice in the save data and turns the direction of
 * gravity into a steering angle.
 */
#include "actors/input/GyroSteering.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "savedata/store/SaveDataFacade.h"

using namespace engine;
using TavrinEngine::SaveData::SaveDataFacade;

namespace {

struct GyroEvents {
    Event<> onUpdated;
};

}  // namespace

Event<>& GyroSteering::_pOnGyroUpdated() { return Global<GyroEvents>().onUpdated; }

void GyroSteering::Init(int updateFrequency) {
    if (!Input::HasGyroscope()) return Log::Warning("Cannot init GyroSteering - Gyroscore not supported");
    Input::SetGyroscopeEnabled(SaveDataFacade::GetBool(KEY_SAVE_GYRO, true));
    Input::SetGyroscopeInterval(1.0f / static_cast<float>(updateFrequency));
    _pOnGyroUpdated()();
}

void GyroSteering::ToggleGyro(bool state) {
    if (!Input::HasGyroscope()) return Input::SetGyroscopeEnabled(false);
    Input::SetGyroscopeEnabled(state);
    // Saves the state read back from the device, not the one asked for.
    SaveDataFacade::SetBool(KEY_SAVE_GYRO, Input::IsGyroscopeEnabled());
    _pOnGyroUpdated()();
}

float GyroSteering::SteerAngle() {
    if (!Input::IsGyroscopeEnabled()) return 0;
    // Gravity of 0.3 in x and -0.4 in y normalises to an x of 0.6, about 36.9 degrees. The clamp
    // keeps rounding from pushing asin out of its range.
    return std::asin(Clamp(Input::Gravity().XY().Normalized().x, -1, 1)) * Rad2Deg;
}
