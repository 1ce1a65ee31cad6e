#include "presentation/cameras/CameraUtils.h"

#include "core/singletons/Facades.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace TavrinEngine::CameraUtils {

Ref<Camera> UiCamera() {
    const auto screens = Facades<ScreenFacade>::Instance();
    return screens ? screens->_pMainUICamera() : nullptr;
}

bool ViewToWorldPositionOnPlane(Ref<Camera> camera, Vector2 viewportPoint, const Plane& plane, Vector3& worldPos) {
    worldPos = Vector3::Zero();
    if (!camera) return false;
    const Ray ray = camera->ViewportPointToRay(viewportPoint);
    const auto distance = plane.Raycast(ray);
    if (distance) worldPos = ray.GetPoint(*distance);
    return distance.has_value();
}

Vector2 ScreenSpace2UIElementSpace(Vector2 screenPoint, Ref<SceneObject> uiElement) {
    return uiElement->InverseTransformPoint(UiCamera()->ScreenToWorldPoint(Vector3(screenPoint))).XY();
}

Vector2 UIElementSpace2ScreenSpace(Vector2 point, Ref<SceneObject> uiElement) {
    return UiCamera()->WorldToScreenPoint(uiElement->TransformPoint(Vector3(point))).XY();
}

Vector2 WorldToUISpace(Ref<Camera> camera, Vector3 worldPoint, Ref<SceneObject> uiElement) {
    const Vector3 onScreen = camera->WorldToScreenPoint(worldPoint);
    return ScreenSpace2UIElementSpace(onScreen.z < 0 ? -onScreen.XY() : onScreen.XY(), uiElement);
}

}  // namespace TavrinEngine::CameraUtils
