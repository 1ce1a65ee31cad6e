/*
 * Compares each frame's touches with the contacts kept from earlier frames and turns the
 * differences into calls on listeners. Dispatch first releases contacts whose touch is gone, then
 * presses, moves or releases by the phase of each touch, and lets the mouse hover and scroll only
 * while there are no touches. A contact keeps the listeners found at its press, so later events go
 * to them wherever the pointer is by then. State changes before listeners are told, since one of
 * them may disable the dispatcher in the middle of a call.
 */
#include "engine/gui/input/EventDispatcher.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/input/Listeners.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// On a 1920 by 1080 screen this comes to 16.2 pixels.
constexpr float DragThreshold = 0.015f;  // of the screen's shorter side

struct EnabledDispatchers {
    std::vector<Ref<EventDispatcher>> all;
};

/// Takes copies, because a listener may disable the dispatcher, which forgets its contacts.
template <class Listener, class Parameter>
void Notify(std::vector<Ref<Listener>> listeners, void (Listener::*method)(Parameter),
            std::remove_cvref_t<Parameter> argument) {
    for (const Ref<Listener> listener : listeners) {
        if (listener) Guarded(listener.template As<Object>(), [&] { (listener.Get()->*method)(argument); });
    }
}

}  // namespace

Ref<EventDispatcher> EventDispatcher::Current() {
    const std::vector<Ref<EventDispatcher>>& all = Global<EnabledDispatchers>().all;
    return all.empty() ? nullptr : all.front();
}

void EventDispatcher::OnEnable() {
    Global<EnabledDispatchers>().all.push_back(this);
    // Starts from the present position, so that the first frame does not take it for a movement.
    _mousePosition = Input::MousePosition();
}

void EventDispatcher::OnDisable() {
    // Leaves the list first, so that listeners called below no longer find this one through
    // Current.
    std::erase(Global<EnabledDispatchers>().all, this);
    while (!_contacts.empty()) Release(_contacts.back().event.pointerId, false);
    SetHovered({});
}

void EventDispatcher::Dispatch() {
    const std::vector<Touch> touches = ReadTouches();
    // Walks a copy, because Release erases from _contacts. A touch that vanished without an end
    // phase gives no click.
    for (const Contact& contact : std::vector(_contacts)) {
        const int id = contact.event.pointerId;
        if (std::ranges::find(touches, id, &Touch::fingerId) == touches.end()) Release(id, false);
    }
    for (const Touch& touch : touches) {
        // A listener told of an earlier touch may have disabled the dispatcher, and no new contact
        // may start after that.
        if (!IsActiveAndEnabled()) return;
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        // An ending touch is moved first, so that the release and its click test use the final
        // position.
        Move(touch);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(touch.fingerId, touch.phase == TouchPhase::Ended);
        }
    }
    if (IsActiveAndEnabled()) FollowMouse(!touches.empty());
}

std::vector<Touch> EventDispatcher::ReadTouches() const {
    const Ref<InputModule> module = GetComponent<InputModule>();
    const Ref<InputSource> source = module ? module->Source() : nullptr;
    if (!source) return {Input::Touches().begin(), Input::Touches().end()};

    std::vector<Touch> touches;
    Guarded(source, [&] {
        for (int i = 0, count = source->TouchCount(); i < count; ++i) touches.push_back(source->GetTouch(i));
    });
    return touches;
}

// The pointer leads into _contacts and holds only until that vector changes, so Move and Release
// copy the contact before they notify.
EventDispatcher::Contact* EventDispatcher::FindContact(int pointerId) {
    const auto found = std::ranges::find(_contacts, pointerId, [](const Contact& c) { return c.event.pointerId; });
    return found == _contacts.end() ? nullptr : &*found;
}

void EventDispatcher::Press(const Touch& touch) {
    // Lets go of a contact still held under this id, so that ids stay unique in _contacts.
    Release(touch.fingerId, false);
    const Ref<SceneObject> hit = Widgets::HitTest(touch.position);
    const Contact contact{{touch.fingerId, touch.position, {}, touch.position},
                          NearestListeners<PointerListener>(hit),
                          NearestListeners<DragListener>(hit)};
    _contacts.push_back(contact);
    Notify(contact.grabbed, &DragListener::OnGrab, contact.event);
    Notify(contact.pressed, &PointerListener::OnPointerDown, contact.event);
}

void EventDispatcher::Move(const Touch& touch) {
    Contact* contact = FindContact(touch.fingerId);
    if (!contact || touch.position == contact->event.position) return;
    // The exchange stores the new position and yields the old one: from (100, 50) to (103, 54) the
    // delta is (3, 4).
    contact->event.delta = touch.position - std::exchange(contact->event.position, touch.position);

    const float threshold = DragThreshold * std::min(Screen::Width(), Screen::Height());
    const bool hasMoved = Distance(touch.position, contact->event.pressPosition) > threshold;
    // A drag once begun goes on even if the pointer comes back within the threshold. Without drag
    // listeners the contact stays a press, however far it moves.
    if (contact->grabbed.empty() || !(contact->isDragging || hasMoved)) return;

    // The copy holds the state from before this move. On the first drag move it still lists the
    // pressed listeners, so they get their up, and OnBeginDrag precedes OnDrag. On later moves
    // that list is empty and only OnDrag is sent.
    const Contact before = *contact;
    contact->isDragging = true;
    contact->pressed.clear();
    Notify(before.pressed, &PointerListener::OnPointerUp, before.event);
    if (!before.isDragging) Notify(before.grabbed, &DragListener::OnBeginDrag, before.event);
    Notify(before.grabbed, &DragListener::OnDrag, before.event);
}

void EventDispatcher::Release(int pointerId, bool mayClick) {
    const Contact* found = FindContact(pointerId);
    if (!found) return;
    const Contact contact = *found;
    // Erased before any call, so that a Release for the same id from within a listener finds
    // nothing and no up is sent twice.
    _contacts.erase(_contacts.begin() + (found - _contacts.data()));

    // Decided before OnPointerUp, whose listeners may change what lies under the pointer. The
    // whole lists must match, so a listener enabled or disabled since the press also prevents the
    // click.
    const bool clicks = mayClick && !contact.pressed.empty() &&
                        NearestListeners<PointerListener>(Widgets::HitTest(contact.event.position)) == contact.pressed;
    Notify(contact.pressed, &PointerListener::OnPointerUp, contact.event);
    if (clicks) Notify(contact.pressed, &PointerListener::OnPointerClick, contact.event);
    if (contact.isDragging) Notify(contact.grabbed, &DragListener::OnEndDrag, contact.event);
}

void EventDispatcher::FollowMouse(bool isTouched) {
    // Fingers move the pointer too, and must leave no control lit behind them.
    const Vector2 position = Input::MousePosition();
    // Stored even while touched, so that movement caused by a finger is not taken for the mouse's
    // afterwards.
    const bool hasMoved = std::exchange(_mousePosition, position) != position;
    if (isTouched) return SetHovered({});

    const Vector2 notches = Input::MouseScrollDelta();
    // A mouse at rest keeps its hover and costs no hit test.
    if (!hasMoved && notches == Vector2::Zero()) return;
    const Ref<SceneObject> hit = Widgets::HitTest(position);
    SetHovered(NearestListeners<PointerListener>(hit));
    if (notches != Vector2::Zero()) Notify(NearestListeners<DragListener>(hit), &DragListener::OnWheel, notches);
}

void EventDispatcher::SetHovered(std::vector<Ref<PointerListener>> listeners) {
    if (listeners == _hovered) return;
    // _hovered holds the new list before any call goes out. A listener in both lists hears false
    // and then true.
    Notify(std::exchange(_hovered, listeners), &PointerListener::OnHover, false);
    Notify(listeners, &PointerListener::OnHover, true);
}

}  // namespace engine
