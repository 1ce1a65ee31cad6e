/// Widgets that slide, fade or grow by themselves, in scaled time.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// Swings or slides from A to B; or, with neither a loop nor an A, flies to another rectangle.
class UIElementMover : public engine::Component {
public:
    using OnReachedPosition = engine::Event<>;

    static void Describe(engine::Type<UIElementMover>& type);

    engine::Vector3 _positionA;
    engine::Vector3 _positionB;
    engine::Ref<engine::RectTransform> _moveToRect;
    float _speed = 0;  // of a swing, the seconds it takes each way
    bool _isCyclic = true;
    bool _loop = true;
    /// Raised in every frame that it is at the rectangle.
    OnReachedPosition _onReachedPosition;

private:
    void OnEnable() override;
    void OnDisable() override { Owner()->SetPosition(_initPosition); }
    void OnFrame() override;

    engine::Vector3 _initPosition;
};

class UIArrowMover : public engine::Component {
public:
    static void Describe(engine::Type<UIArrowMover>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vector3 _positionA;
    engine::Vector3 _positionB;
    float _speed = 0;
    bool _isCyclic = true;
    bool _isLeft = true;
    bool _isRight = false;
};

class UIElementAlphaFader : public engine::Component {
public:
    static void Describe(engine::Type<UIElementAlphaFader>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::Image>> _uiImages;
    bool _fadeIn = false;
    float _speed = 0;
};

class UIElementScaler : public engine::Component {
public:
    static void Describe(engine::Type<UIElementScaler>& type);

private:
    void OnEnable() override { Owner()->SetLocalScale(_startScale); }
    void OnFrame() override;

    engine::Vector3 _startScale;
    engine::Vector3 _endScale;
    float _speed = 0;
};
