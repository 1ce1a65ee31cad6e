/*
 * Draws a text label by taking a copy from a pool, then placing, filling and turning it. Nothing
 * here gives the label back: the pool takes back every copy at the end of the frame, so a lasting
 * label must be drawn again in each frame.
 */
#include "debug/drawing/DebugFloatingText.h"

#include "engine/assets/Resources.h"
#include "engine/gui/WorldText.h"
#include "engine/reflection/Type.h"

using namespace engine;

void DebugFloatingText::Describe(Type<DebugFloatingText>& type) {
    type.Field("_uiText", &DebugFloatingText::_uiText).Field("_cameraTrans", &DebugFloatingText::_cameraTrans);
}

void DebugFloatingText::Draw(Vector3 position, Vector3 camSpaceOffset, std::string text, Color colour,
                             Ref<SceneObject> camera) {
    const Ref<DebugFloatingText> label = DebugFloatingTextPool::_pInstance()->InstantiateTyped();
    if (!label) return;
    label->Owner()->SetPosition(camera ? position + camera->TransformVector(camSpaceOffset) : position);
    label->SetText(std::move(text));
    label->SetColour(colour);
    label->SetCamera(camera);
}

void DebugFloatingText::SetText(std::string text) {
    if (_uiText) _uiText->SetText(std::move(text));
}

void DebugFloatingText::SetColour(Color colour) {
    if (_uiText) _uiText->SetColor(colour);
}

void DebugFloatingText::SetCamera(Ref<SceneObject> camera) {
    // The same camera returns early, since OnLateFrame turns the label anyway. A null camera
    // clears the old one, and the label keeps its rotation.
    if (camera == _cameraTrans) return;
    _cameraTrans = camera;
    FaceCamera();
}

void DebugFloatingText::FaceCamera() {
    if (_cameraTrans) Owner()->SetRotation(Quaternion::LookRotation(_cameraTrans->Forward(), _cameraTrans->Up()));
}

Ref<SceneObject> DebugFloatingTextPool::_pPrefab() const { return Resources::Load<SceneObject>("DebugFloatingText"); }
