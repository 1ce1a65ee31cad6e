/// What the event dispatcher tells components about fingers and the mouse.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
};

/// A press goes to the enabled listeners of the nearest object that has any, from the widget hit upwards.
/// Such an object's whole rectangle takes pointers, even where it draws nothing.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, even when the pointer has left or the listener has been disabled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After an up over the same object, unless the pointer was taken for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool /*isOver*/) {}
};

/// Found in the same way. A drag starts once the pointer has moved a little, and ends the press.
class DragListener {
public:
    virtual ~DragListener() = default;

    /// A pointer went down on it or on something inside it.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vector2 /*notches*/) {}
};

}  // namespace engine
