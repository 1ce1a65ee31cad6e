/// The root of a tree of widgets, which fills the screen; and the two components that adjust such a tree.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// On an overlay canvas world units are screen pixels. A camera's canvas stands in front of it and fills its view.
/// Later siblings are drawn over earlier ones. A canvas inside another hides its tree while it is disabled, and with a
/// sorting order above 0 it raises its tree over the rest of its root's, which is then also hit first.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// The enabled outermost canvases, from back to front.
    static std::vector<Ref<Canvas>> Roots();
    /// The outermost canvas at or above an object, or null.
    static Ref<Canvas> RootOf(Ref<SceneObject> object);

    Ref<Camera> GetCamera() const { return _camera; }
    int SortingOrder() const { return _sortingOrder; }

    Vector2 PixelSize() const;
    /// Pixels for each of its units.
    float ScaleFactor() const;
    /// Centred on its object.
    Rect LocalRect() const;
    Vector2 WorldToScreen(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Follows the screen, the scaler and the camera. The engine calls it in every frame.
    void Fit();

private:
    void OnWake() override { UpdateRole(); }
    void OnEnable() override { UpdateRole(); }
    void OnParentChanged() override { UpdateRole(); }
    void OnDisable() override;

    void UpdateRole();

    Ref<Camera> _camera;
    float _planeDistance = 100;
    int _sortingOrder = 0;

    bool _isRoot = false;
    Vector2 _fittedSize;
    Matrix4 _fittedPose;
    uint32_t _fittedVersion = 0;
};

/// Scales the canvas on its object, so that a layout made for one resolution suits every screen.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    /// At 0 the canvas has the reference's width, at 1 its height; never less than the reference's width.
    void SetMatchWidthOrHeight(float match);
    float ScaleFactor(Vector2 pixelSize) const;

private:
    Vector2 _referenceSize{1920, 1080};  // for a landscape screen; it is turned for a portrait one
    float _match = 0.5f;
};

/// Fades its tree, or takes it out of input.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, pointers pass through the whole tree.
    bool IsHitTarget() const { return _isHitTarget; }
    void SetHitTarget(bool isHitTarget) { _isHitTarget = isHitTarget; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _isHitTarget = true;
};

}  // namespace engine
