/// A wheel of entries that is dragged up and down, and comes to rest with one of them at its centre marker.
#pragma once

#include "engine/gui/RectTransform.h"

namespace engine {

/// The panel is the window that takes the pointer, and stays where it is. The entries are its children, already spaced
/// out along y; the picker moves them together, and fades those that have a CanvasGroup away from the centre.
class VerticalPicker {
public:
    VerticalPicker(Ref<RectTransform> panel, std::vector<Ref<SceneObject>> elements, Ref<RectTransform> center);
    VerticalPicker(const VerticalPicker&) = delete;
    ~VerticalPicker();

    /// Begins to take drags and taps. The mouse wheel is its owner's to read, which turns it with ScrollUp and
    /// ScrollDown.
    void Start();
    /// Call it in every frame.
    void Update();

    /// Puts that entry at the centre at once.
    void SnapToElement(int index);
    /// Turns to that entry, as a drag that ends there would.
    void GlideToElement(int index);
    /// The entry nearest the centre; -1 without entries.
    int FocusedIndex() const { return Nearest(_position); }
    /// The entry that it is turning to, or resting at.
    int TargetIndex() const { return _target; }
    /// These turn the wheel by one entry, as a spinner does: up brings the entry below the centre to it.
    void ScrollUp() { Step(-1); }
    void ScrollDown() { Step(1); }

private:
    class Handle;

    int Nearest(float position) const;
    /// 1 goes to the entry above the centre, -1 to the one below.
    void Step(int direction);
    void PlaceElements();
    float CenterHeight() const;

    Ref<RectTransform> _panel;
    std::vector<Ref<SceneObject>> _elements;
    Ref<RectTransform> _center;
    Ref<Handle> _handle;
    std::vector<float> _heights;  // where the entries were given
    float _position = 0;          // the height that is at the centre
    int _target = 0;
    float _velocity = 0;
    float _dragged = 0;  // since the last update
    bool _isDragging = false;
};

}  // namespace engine
