/// The blind bag that the player tears open along its cut line.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Curve.h"
#include "progression/widgets/RenderView.h"

/// The image must fill the largest square in the middle of the screen, because pointers are mapped to that.
class BlindBagController : public engine::Component {
public:
    static constexpr int TARGET_RESOLUTION = 1536;

    static void Describe(engine::Type<BlindBagController>& type);
    static engine::Event<>& _onOpen();

    /// Shows a new, closed bag.
    void DoReset();
    void TapToOpenBlindBag();
    bool CloseEnoughToHandle() const;

    engine::Ref<engine::RawImage> _targetRawImage;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    bool IsMouseIsTriggerArea();
    void Peel(float dx);
    void ShowHints(bool isShown);
    void FinishTutorialStep();
    /// The looping hint of the drag: it runs until the tear begins, and again for the next bag.
    void PlayTearHint(bool isPlaying);
    /// A part-torn bag goes on tearing only from its tear front, so the hint's marker waits there once a drag lets go.
    void MarkTearFront();

    float _shapeValue = 0;  // how far it is torn
    float _gizmosize = 10;
    float _dragTreshold = 0.2f;  // how near the tear a drag must start, as a share of the cut
    bool _isActive = true;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    int _mask = -1;
    engine::Curve _curve;
    engine::Ref<engine::SceneObject> _left;
    engine::Ref<engine::SceneObject> _rigth;
    engine::Ref<engine::Camera> _blindCamera;
    float _fingerPositionNormalized = 0;
    engine::Ref<engine::SceneObject> _ftueSwipePrompt;
    engine::Ref<engine::SceneObject> _ftueCutLine;
    engine::Vector3 _targetHit;
    bool _isDragging = false;
    engine::Vector3 _mousePreviousPos;
    engine::Ref<engine::ClipPlayer> _tearHint;
    engine::Ref<engine::SceneObject> _tearHintMarker;  // beside the handles, under the same parent
    RenderView _view;
};
