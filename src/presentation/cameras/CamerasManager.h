/// Keeps one of the ride's cameras enabled, and cuts or blends between them.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Camera.h"

class CamerasManager : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ECameraType, BikeSelection, BikeIntro, Game, Death);

    struct ManagedCamera {
        static void Describe(engine::Type<ManagedCamera>& type);

        ECameraType _type = ECameraType::BikeSelection;
        engine::Ref<engine::Camera> _camera;
        float _blendToDuration = 0.5f;  // real seconds; 0 for a cut
    };

    static void Describe(engine::Type<CamerasManager>& type);
    static float BlendInterpFunction(float t);

    /// The callback runs at the end of a blend, and never after a cut.
    void SetActiveCamera(ECameraType targetCamera, bool skipBlending = false,
                         std::function<void()> onComplete = nullptr);
    void SetToCarousel() { SetActiveCamera(ECameraType::BikeSelection); }
    void SetToIntro() { SetActiveCamera(ECameraType::BikeIntro); }
    void SetToGame() { SetActiveCamera(ECameraType::Game); }
    void SetToDeath() { SetActiveCamera(ECameraType::Death); }

    /// Null when there is none of that type.
    const ManagedCamera* GetCamera(ECameraType type) const;
    /// The one asked for last, even while the blend to it runs.
    engine::Ref<engine::Camera> _pCurrentCamera() const { return _currentCamera; }
    ECameraType _pCurrentCameraType() const { return _currentCameraType; }

private:
    void OnWake() override;
    void OnLateFrame() override;
    void PlaceTweenCamera();
    void EndBlend();

    std::vector<ManagedCamera> _cameras;

    engine::Ref<engine::Camera> _tweenCamera;
    bool _isBlending = false;
    engine::Ref<engine::Camera> _blendFrom;
    engine::Ref<engine::Camera> _blendTo;
    float _blendT = 0;
    float _blendDT = 0;
    std::function<void()> _onBlendComplete;
    ECameraType _currentCameraType = ECameraType::BikeSelection;
    engine::Ref<engine::Camera> _currentCamera;
};
