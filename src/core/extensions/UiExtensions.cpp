#include "core/extensions/UiExtensions.h"

#include "core/math/VectorExtensions.h"
#include "engine/base/Global.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace Extensions {

namespace {

struct UiCameraHook {
    std::function<Ref<Camera>()> source;
};

Ref<Camera> MainUICamera() {
    const auto& source = Global<UiCameraHook>().source;
    return source ? source() : nullptr;
}

Vector2 ToScreen(Ref<Camera> camera, Vector3 point) {
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

Vector3 ToWorld(Ref<Camera> camera, Vector3 point) { return camera ? camera->ScreenToWorldPoint(point) : point; }

}  // namespace

void SetMainUICameraSource(std::function<Ref<Camera>()> source) { Global<UiCameraHook>().source = std::move(source); }

Vector2 LocalUIToScreenSpace(Ref<SceneObject> element, Vector2 localPosition) {
    return ToScreen(MainUICamera(), element->TransformPoint(Vector3(localPosition)));
}

Vector2 ScreenToLocalUISpace(Ref<SceneObject> element, Vector3 screenPosition) {
    return element->InverseTransformPoint(ToWorld(MainUICamera(), screenPosition)).XY();
}

Vector2 GetScreenSpacePos(Ref<SceneObject> element) { return ToScreen(MainUICamera(), element->Position()); }

void SetScreenSpacePos(Ref<SceneObject> element, Vector2 screenPosition) {
    element->SetPosition(ToWorld(MainUICamera(), Vector3(screenPosition)));
    element->SetLocalPosition(SetZ(element->LocalPosition(), 0));
}

Rect GetScreenSpaceRect(Ref<RectTransform> rectangle, bool /*isZeroBottom*/) { return rectangle->ScreenRect(); }

}  // namespace Extensions
