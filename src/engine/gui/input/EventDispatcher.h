/// Turns touches and the mouse into presses, clicks and drags on widgets. A scene needs one.
#pragma once

#include "engine/gui/input/InputSource.h"
#include "engine/gui/input/Pointer.h"

namespace engine {

/// Disabling it lets go of every pointer, without a click.
class EventDispatcher final : public Component {
public:
    /// The first that is enabled, or null.
    static Ref<EventDispatcher> Current();

    /// Handles this frame's input. The engine calls it on the current one.
    void Dispatch();

private:
    struct Contact {
        PointerEvent event;
        std::vector<Ref<PointerListener>> pressed;
        std::vector<Ref<DragListener>> grabbed;
        bool isDragging = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Touch> ReadTouches() const;
    Contact* FindContact(int pointerId);
    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Release(int pointerId, bool mayClick);
    void FollowMouse(bool isTouched);
    void SetHovered(std::vector<Ref<PointerListener>> listeners);

    std::vector<Contact> _contacts;
    std::vector<Ref<PointerListener>> _hovered;
    Vector2 _mousePosition;
};

}  // namespace engine
