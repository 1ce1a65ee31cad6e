/// A small banner with a mission's description, which slides in and out.
#pragma once

#include "progression/WidgetParts.h"

class AMission;

/// Positions are points of the interface camera's viewport.
class MissionCompletedPill : public engine::Component {
public:
    static void Describe(engine::Type<MissionCompletedPill>& type);

    bool _pIsActive() const { return _isActive; }
    void Init(engine::Ref<AMission> mission, engine::Vector2 startPos, engine::Vector2 endPos);
    /// Slides in, waits, and starts the way back.
    engine::Routine Tween(engine::Vector2 startPos, engine::Vector2 endPos);
    engine::Routine TweenBack(engine::Vector2 startPos, engine::Vector2 endPos);
    void Reset();

private:
    engine::Routine Slide(engine::Vector2 from, engine::Vector2 to);

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Text> _name;
    float _transitionTime = 0.5f;  // seconds
    float _waitOnScreen = 1;       // seconds
    float _startTime = 0;
    bool _isActive = false;
};
