/*
 * On waking, an instance stores itself in one program-wide reference, replacing any earlier one,
 * and _pInstance hands that reference out.
 */
#include "ui/screens/CustomUICamera.h"

#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"

using namespace engine;

void CustomUICamera::Describe(Type<CustomUICamera>& type) { type.Field("_camera", &CustomUICamera::_camera); }

Ref<CustomUICamera> CustomUICamera::_pInstance() { return Global<Ref<CustomUICamera>>(); }
void CustomUICamera::OnWake() { Global<Ref<CustomUICamera>>() = this; }
