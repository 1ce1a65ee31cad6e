/*
 * Steps the time scale once per frame while a key is held, so it changes faster at higher frame
 * rates.
 */
#include "debug/scripts/TimeController.h"

#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void TimeController::Describe(Type<TimeController>& type) { type.Field("difference", &TimeController::difference); }

void TimeController::OnFrame() {
    if (Input::GetKey(Key::A)) Time::SetScale(Time::Scale() - difference);
    if (Input::GetKey(Key::S)) Time::SetScale(Time::Scale() + difference);
    // Comes last, so D overrides A and S.
    if (Input::GetKey(Key::D)) Time::SetScale(1);
}
