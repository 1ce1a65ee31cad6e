/*
 * Sizes objects to the view of the UI camera, and draws templates in place frame by frame.
 */
#include "ui/widgets/ModelWidgets.h"

#include "core/extensions/DrawExtensions.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "ui/screens/CustomUICamera.h"

using namespace engine;

void Object3DAnchoring::Describe(Type<Object3DAnchoring>& type) {
    type.Field("_heigthPercentage", &Object3DAnchoring::_heigthPercentage).Method("Anchor", &Object3DAnchoring::Anchor);
}

void Object3DAnchoring::Anchor() {
    const float half = CustomUICamera::_pInstance()->_camera->FieldOfView() / 2 * Deg2Rad;
    // This equals half the screen height divided by tan(half), the distance at which one unit
    // covers one pixel. For 60 degrees and 1080 pixels it is about 935.
    const float canvasDistance = std::cos(half) * (Screen::Height() * 0.5f / std::cos(Pi / 2 - half));
    // At local z 0 the view is 1080 high in that example, so a share of 0.5 gives a scale of 540;
    // at z 935 both double.
    const float viewHeight = 2 * std::tan(half) * (canvasDistance + Owner()->LocalPosition().z);
    Owner()->SetLocalScale(Vector3::One() * _heigthPercentage * viewHeight);
}

void PrefabRenderer::Describe(Type<PrefabRenderer>& type) {
    type.Field("prefab", &PrefabRenderer::prefab)
        .Field("layer", &PrefabRenderer::layer)
        .Field("disableOnAwake", &PrefabRenderer::disableOnAwake);
}

void PrefabRenderer::OnWake() {
    if (disableOnAwake) SetEnabled(false);
}

void PrefabRenderer::OnFrame() {
    if (prefab) Extensions::Draw(prefab, Owner(), nullptr, layer);
}
