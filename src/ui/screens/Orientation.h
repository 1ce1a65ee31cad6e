/// The rotation lock, its button, and the canvas scaling that follows the way the device is held.
#pragma once

#include "engine/base/Event.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasScaler;
class Image;
}  // namespace engine

class OrientationController : public engine::Component {
public:
    static constexpr char SAVE_KEY_ROTATION[] = "RotationLock";

    /// The one that woke last.
    static engine::Ref<OrientationController> _pInstance();
    static void _pInstance(engine::Ref<OrientationController> instance);
    static engine::Event<>& _pOnOrientationChanged();

    /// Locks the display the way the device is held, or frees it. The lock lasts for this run.
    void ToggleOrientationLock();
    bool _pIsLocked() const { return _isLocked; }
    void _pIsLocked(bool isLocked);
    engine::ScreenOrientation _pCurrentOrientation() const { return _currentOrientation; }
    void ChangeOrientation(engine::ScreenOrientation) {}

private:
    void OnWake() override { _pInstance(this); }

    bool _isLocked = false;
    engine::ScreenOrientation _currentOrientation = engine::ScreenOrientation::AutoRotation;
};

class OrientationButton : public engine::Component {
public:
    static void Describe(engine::Type<OrientationButton>& type);

    void OnClicked();
    void SetStatus();
    bool _pIsLocked() const { return _isLocked; }

private:
    void OnWake() override { SetStatus(); }

    engine::Ref<engine::Image> _border;
    engine::Ref<engine::SceneObject> _iconRotate;
    engine::Ref<engine::SceneObject> _iconLocked;
    bool _isLocked = false;
    bool _isLandscape = false;
};

/// Gives the canvas on its object the match value of the screen that was shown last.
class ScreenOrientationLayoutUpdater : public engine::Component {
public:
    static void Describe(engine::Type<ScreenOrientationLayoutUpdater>& type);

    void Refresh();

private:
    void OnWake() override;
    void OnStart() override;
    engine::Routine KeepRefreshing();

    engine::Ref<engine::CanvasScaler> _canvasScaler;
    float _matchWidthOrHeightLandscape = 1;
    float _matchWidthOrHeightPortrait = 0;
    float _checkOrientationEverySeconds = 0.5f;
};
