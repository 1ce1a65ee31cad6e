/// Small components that each adjust the camera beside them.
#pragma once

#include <memory>

#include "engine/render/Camera.h"

/// Stacks the interface's camera over this one.
class BaseCamera : public engine::Component {
private:
    void OnWake() override;
    void OnEnable() override { Register(); }
    void OnFrame() override;
    void OnDisable() override;
    void Register();

    engine::Ref<engine::Camera> _camera;
    bool _registeredWithScreenFacade = false;
};

class PlayerCamera : public engine::Component {
public:
    static engine::Ref<PlayerCamera> _pInstance();

    /// Makes the camera draw into a new texture of that size, for as long as the caller keeps it.
    std::unique_ptr<engine::RenderTexture> GetRenderTexture(const engine::Rect& rect);

private:
    void OnWake() override;
};

class RemoveDepthMode : public engine::Component {
private:
    void OnEnable() override;
};

/// Stops drawing the two layers of small scenery beyond 150 and 200.
class DistanceBasedCulling : public engine::Component {
private:
    void OnStart() override;
};

/// Eases the field of view to suit the way the screen is held.
class ControllerVideoCamera : public engine::Component {
public:
    static void Describe(engine::Type<ControllerVideoCamera>& type);

private:
    static constexpr float FOV_CHANGE_SPEED = 50;  // degrees per second

    void OnStart() override { _camera = GetComponent<engine::Camera>(); }
    void OnFrame() override;

    float _fovLandscape = 60;
    float _fovPortraight = 110;
    engine::Ref<engine::Camera> _camera;
};

/// One frame's step, at that many degrees per second, towards the field of view for the screen's shape.
void MoveFovForOrientation(engine::Camera& camera, float landscape, float portrait, float speed);
