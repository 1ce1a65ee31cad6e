/// The base of the controls: it can be pressed, focused and switched off, and shows which it is.
#pragma once

#include "engine/gui/input/Pointer.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component, public PointerListener {
public:
    /// How a state draws the control and everything in it. It moves no object.
    struct Look {
        static void Describe(Type<Look>& type);

        Color tint = Color::White();  // may be above 1, to brighten
        float scale = 1;
    };

    static void Describe(Type<Selectable>& type);

    /// Its own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Enabled, and interactable itself and in every group above it.
    bool AcceptsInput() const;
    bool IsPressed() const { return !_pointers.empty(); }

    /// The notices that it has gained and lost the focus.
    virtual void OnSelect();
    virtual void OnDeselect();
    bool IsSelected() const { return _isSelected; }

    /// Eases towards the look of its state. Drawing calls it.
    Look AdvanceLook();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool isOver) override { _isHovered = isOver; }

protected:
    void OnWake() override;

    /// The first pointer went down on it while it accepted input, and the last of those left it.
    virtual void OnPressChanged(bool /*isPressed*/) {}

private:
    Look TargetLook() const;
    void SetSelected(bool isSelected);

    bool _interactable = true;
    Look _hoverLook{{1.15f, 1.15f, 1.15f}, 1.02f};
    Look _focusLook{{1.25f, 1.25f, 1.25f}, 1.04f};
    Look _pressLook{{0.8f, 0.8f, 0.8f}, 0.96f};
    Look _disabledLook{{0.6f, 0.6f, 0.6f, 0.6f}, 1};
    Ref<SceneObject> _focusMarker;  // active while it has the focus

    std::vector<int> _pointers;  // those that hold it down
    bool _isHovered = false;
    bool _isSelected = false;
    Look _look;
    int _lookFrame = -2;
};

}  // namespace engine
