/// Where the event dispatcher reads its pointers.
#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

namespace engine {

/// This one answers from the devices. The dispatcher reads the count and each touch once in a frame.
class InputSource : public Component {
public:
    virtual int TouchCount() { return Input::TouchCount(); }
    virtual Touch GetTouch(int index) { return Input::GetTouch(index); }
};

/// Beside an event dispatcher, gives it a source in place of the devices.
class InputModule : public Component {
public:
    Ref<InputSource> Source() const { return _source; }
    void SetSource(Ref<InputSource> source) { _source = source; }

private:
    Ref<InputSource> _source;
};

}  // namespace engine
