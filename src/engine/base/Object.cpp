/*
 * Gives each object a slot and a fresh id, which is how a handle can tell whether its target still
 * lives. Construction writes the id into the slot and expiry zeroes it and frees the slot for
 * reuse. Ids are not reused with the slot: if object 7 leaves slot 3 and object 8 moves in, a
 * handle to 7 finds 8 there and reads as dead.
 */
#include "engine/base/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/base/LiveObjects.h"

namespace engine {
namespace {

struct Slots {
    std::vector<int32_t> ids{0};
    std::vector<Object*> objects{nullptr};
    std::vector<uint32_t> free;
    int32_t lastId = 0;
};

/// Outlives every static and every run of the engine, so a stale Ref can always be tested.
Slots& TheSlots() {
    static auto& slots = *new Slots();
    return slots;
}

}  // namespace

constinit int32_t* detail::liveIds = nullptr;

void detail::ThrowNullRef(bool wasDestroyed) {
    throw std::logic_error(wasDestroyed ? "Used a Ref whose target has been destroyed" : "Used a null Ref");
}

void detail::ThrowNotAnObject() {
    throw std::logic_error("The target of a Ref and the owner of a subscription must derive from engine::Object");
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.ids.size()));
        slots.ids.push_back(0);
        slots.objects.push_back(nullptr);
        // Growing the vector may move its storage, so the pointer that handles read through is
        // refreshed here.
        detail::liveIds = slots.ids.data();
    }
    _handle = {slots.free.back(), ++slots.lastId};
    slots.free.pop_back();
    slots.ids[_handle.slot] = _handle.id;
    slots.objects[_handle.slot] = this;
}

Object::~Object() { ExpireRefs(); }

void Object::ExpireRefs() {
    // A class may expire its Refs before its destructor runs. This check keeps the second call
    // from freeing the slot twice.
    if (IsDestroyed()) return;
    detail::liveIds[_handle.slot] = 0;
    TheSlots().free.push_back(_handle.slot);
}

std::string Object::ToString() const { return ClassName(); }

std::vector<Ref<Object>> LiveObjects() {
    const Slots& slots = TheSlots();
    std::vector<Ref<Object>> live;
    for (size_t slot = 0; slot < slots.ids.size(); ++slot) {
        // The pointer of a freed slot is left in place, so only a nonzero id shows that it may be
        // used.
        if (slots.ids[slot] != 0) live.push_back(slots.objects[slot]);
    }
    // Reused slots break the order of creation; rising ids restore it.
    std::ranges::sort(live, {}, &Ref<Object>::Id);
    return live;
}

}  // namespace engine
