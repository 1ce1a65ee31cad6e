/// An input source for the event dispatcher whose touches can be replaced, and the module that installs it.
#pragma once

#include <functional>

#include "engine/gui/input/InputSource.h"

class OverridableInput : public engine::InputSource {
public:
    /// The first that woke.
    static engine::Ref<OverridableInput> _pInstance();
    static void _pInstance(engine::Ref<OverridableInput> instance);

    const std::function<int()>& _pGetTouchCountOverride() const { return _getTouchCount; }
    void _pGetTouchCountOverride(std::function<int()> function) { _getTouchCount = std::move(function); }
    const std::function<engine::Touch(int)>& _pGetTouchOverride() const { return _getTouch; }
    void _pGetTouchOverride(std::function<engine::Touch(int)> function) { _getTouch = std::move(function); }

    int TouchCount() override;
    engine::Touch GetTouch(int index) override;

private:
    void OnWake() override;

    std::function<int()> _getTouchCount;
    std::function<engine::Touch(int)> _getTouch;
};

class OverridableInputModule : public engine::InputModule {
    void OnWake() override;
};
