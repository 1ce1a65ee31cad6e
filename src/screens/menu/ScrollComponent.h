/// The carousel of cards: dragged with momentum, it comes to rest with one card in the middle.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "screens/ScreenFwd.h"

class ScrollComponent : public engine::Component {
public:
    using OnTarget = engine::Event<int>;

    // Half-lives in seconds, and their inverses.
    static constexpr float MOMENTUM_LAMBDA = 0.3f;
    static constexpr float MOMENTUM_LAMBDA_INV = 1 / MOMENTUM_LAMBDA;
    static constexpr float LIMIT_EASE_LAMBDA = 0.03f;
    static constexpr float LIMIT_EASE_LAMBDA_INV = 1 / LIMIT_EASE_LAMBDA;
    static constexpr float SNAP_SPEED = 5;
    static constexpr float VELOCITY_SNAP = 600;  // canvas units per second

    static void Describe(engine::Type<ScrollComponent>& type);

    /// Raised with the index of a requested card when the carousel arrives at it.
    static OnTarget& _onTarget();

    void Init(const std::vector<engine::Ref<ModuleButton>>& buttonsInScene);
    void Clear();
    void ScrollTo(int index);
    /// To the card that many places on.
    void Step(int places);
    int _pCurrentIndex() const { return _targetIndex; }
    void _pAllowScrolling(bool value) { _allowScrolling = value; }

private:
    void OnFrame() override;
    void UpdateDrag();
    void UpdateCloser();
    void LerpToTarget();
    float Pitch() const;
    float Position() const;
    void SetPosition(float x);

    float _learpingSpeed = 0.3f;
    int _spacing = 25;
    engine::Ref<engine::RectTransform> _scrollingPart;

    float _contentWidth = 0;
    float _velocity = 0;  // canvas units per second
    std::vector<engine::Ref<ModuleButton>> _elements;
    int _targetIndex = 0;
    bool _hasTarget = false;
    bool _isDragging = false;
    bool _isMoving = false;
    engine::Vector2 _previousMousePos;
    bool _allowScrolling = true;
};
