/// A view of the scene, drawn to the screen or a texture. Its conversions work without a display and while disabled.
#pragma once

#include <limits>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

/// What is left of earlier cameras' pictures. Sky is the gradient of the scene's lighting, else the background colour.
ENGINE_ENUM(ClearMode, Sky, Color, Depth, Nothing);
/// An overlay camera keeps the picture under it. It is drawn after the base camera that stacks it, else after all.
ENGINE_ENUM(CameraRole, Base, Overlay);
ENGINE_ENUM(DepthTextureMode, None, Depth);

/// Screen points are pixels from the bottom left, viewport points run from 0 to 1; the z of both is the distance ahead.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Ref<Camera> Main();
    /// The enabled cameras on active objects, from the lowest depth up.
    static std::vector<Ref<Camera>> All();

    /// Degrees, from bottom to top.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// The field of view widens as far as needed to keep this many degrees from left to right, as in portrait.
    float MinHorizontalFieldOfView() const { return _minHorizontalFieldOfView; }
    void SetMinHorizontalFieldOfView(float degrees) { _minHorizontalFieldOfView = degrees; }
    /// Degrees from bottom to top after that widening.
    float EffectiveFieldOfView() const;
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }

    /// Cameras of lower depth are drawn first; those with a target texture come before all others.
    float Depth() const { return _depth; }
    ClearMode GetClearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    Color BackgroundColor() const { return _backgroundColor; }
    /// One bit for each layer that is drawn.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    /// By layer: how far ahead its objects are drawn. 0 leaves it to the far clip plane.
    const std::vector<float>& LayerCullDistances() const { return _layerCullDistances; }
    void SetLayerCullDistances(std::vector<float> distances) { _layerCullDistances = std::move(distances); }
    Ref<RenderTexture> TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { _targetTexture = texture; }
    CameraRole Role() const { return _role; }
    void SetRole(CameraRole role) { _role = role; }
    /// The overlay cameras drawn over this one, in order.
    std::vector<Ref<Camera>>& Stack() { return _stack; }
    /// Only a wish: no shader reads depth, so no depth texture is ever made.
    DepthTextureMode GetDepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { _depthTextureMode = mode; }
    /// Whether the scene's fog applies; it never does in an orthographic view.
    bool HasFog() const { return _fog && !_orthographic; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Matrix4 ProjectionMatrix() const;
    /// From world space to the camera's, whose scale is ignored.
    Matrix4 ViewMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// Rays start on the near clip plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// What the view's proportions come from, and what follows from them.
    struct Shape {
        float fieldOfView = std::numeric_limits<float>::quiet_NaN();  // none yet
        float minHorizontalFieldOfView = 0;
        int width = 0, height = 0;  // pixels
        float aspect = 1;
        float effectiveFieldOfView = 0;
        float tanOfHalf = 0;  // of the effective field of view
    };

    /// Worked out again only once the fields of view or the size in pixels have changed: conversions run for every
    /// rider in every frame.
    const Shape& CurrentShape() const;
    /// Half the width and height of what is seen at that distance.
    Vector2 HalfViewSize(float distance) const;

    float _fieldOfView = 60;
    float _minHorizontalFieldOfView = 50;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _depth = 0;
    ClearMode _clearMode = ClearMode::Sky;
    Color _backgroundColor = Color::Black();
    int _cullingMask = -1;
    std::vector<float> _layerCullDistances;
    Ref<RenderTexture> _targetTexture;
    CameraRole _role = CameraRole::Base;
    std::vector<Ref<Camera>> _stack;
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
    bool _fog = true;
    mutable Shape _shape;
};

}  // namespace engine
