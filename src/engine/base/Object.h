/// The base of everything that a Ref can point at or that can own an event subscription.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class TypeInfo;

namespace detail {

/// The id of the object living in each slot; 0 in a free one. Slot 0 is never used.
extern int32_t* liveIds;

/// Names one object for good: it is alive while its slot still holds its id.
struct Handle {
    uint32_t slot = 0;
    int32_t id = 0;

    bool IsAlive() const { return id != 0 && liveIds[slot] == id; }
};

}  // namespace detail

/// Components, scene objects and assets derive from it, and so may any plain class.
class Object {
public:
    Object();
    /// A copy is another object: handles to the source do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Unique for the run, never 0, and rising in order of creation.
    int32_t InstanceId() const { return _handle.id; }
    /// True between destruction and the release of the memory, when only a running method can still ask.
    bool IsDestroyed() const { return !_handle.IsAlive(); }

    /// The description of the most-derived class, or none when that class is not registered.
    const TypeInfo* Class() const;
    /// The most-derived class's name without its namespace.
    std::string ClassName() const;
    /// The text form for log lines: "name (Class)" for things that have a name, else the class name.
    virtual std::string ToString() const;

    detail::Handle RefHandle() const { return _handle; }

protected:
    /// Makes every Ref to this object read as null from now on.
    void ExpireRefs();

private:
    detail::Handle _handle;
};

}  // namespace engine
