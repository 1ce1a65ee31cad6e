/*
 * Scrolls a column of elements so that a chosen one stands at the height of the centre mark,
 * fading those further away. _position is the height, in the elements' original coordinates, that
 * is now at the mark, and _target is the index it glides to. The handle on the panel turns clicks
 * and drags into changes of these, and Update advances the position and places the elements. Start
 * must run before the panel reacts to pointers.
 */
#include "engine/gui/controls/VerticalPicker.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/input/Pointer.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float GlideRate = 12;        // a second
constexpr float VelocityRate = 20;     // a second
constexpr float FlingSeconds = 0.25f;  // a fling carries as far as its speed would in this time
constexpr float RestDistance = 0.1f;
constexpr float EdgeAlpha = 0.2f;

}  // namespace

/// Takes the pointer on the panel.
class VerticalPicker::Handle : public Component, public PointerListener, public DragListener {
public:
    void OnPointerClick(const PointerEvent& event) override {
        // With the position at 100, a click 40 above the mark looks for the element nearest to
        // 140.
        picker->_target = picker->Nearest(picker->_position + HeightOf(event.position) - picker->CenterHeight());
    }

    void OnBeginDrag(const PointerEvent&) override {
        picker->_isDragging = true;
        picker->_velocity = 0;
    }

    void OnDrag(const PointerEvent& event) override {
        // Dragging upwards lowers the position, which makes the elements rise with the pointer.
        picker->_dragged += HeightOf(event.position - event.delta) - HeightOf(event.position);
    }

    void OnEndDrag(const PointerEvent&) override {
        picker->_isDragging = false;
        // Movement since the last Update would otherwise be lost.
        picker->_position += std::exchange(picker->_dragged, 0);
        // At 400 units a second the fling aims 100 further, then settles on the nearest element.
        picker->_target = picker->Nearest(picker->_position + picker->_velocity * FlingSeconds);
    }

    VerticalPicker* picker = nullptr;

private:
    float HeightOf(Vector2 screenPoint) const {
        return picker->_panel->ScreenToLocal(screenPoint).value_or(Vector2{}).y;
    }
};

VerticalPicker::VerticalPicker(Ref<RectTransform> panel, std::vector<Ref<SceneObject>> elements,
                               Ref<RectTransform> center)
    : _panel(panel), _elements(std::move(elements)), _center(center) {
    // The heights are taken once, because PlaceElements later overwrites the elements' own.
    for (const Ref<SceneObject> element : _elements) _heights.push_back(element->LocalPosition().y);
    if (!_heights.empty()) _position = _heights.front();
}

// The handle holds a plain pointer to this picker, so it must not outlive it.
VerticalPicker::~VerticalPicker() { DestroyNow(_handle); }

void VerticalPicker::Start() {
    // Starting again keeps the handle it has.
    if (_handle) return;
    _handle = _panel->Owner()->AddComponent<Handle>();
    _handle->picker = this;
}

void VerticalPicker::Update() {
    const float seconds = Time::UnscaledDelta();
    if (_heights.empty() || seconds <= 0) return;
    if (_isDragging) {
        const auto [lowest, highest] = std::ranges::minmax(_heights);
        // A drag cannot go past the outermost elements.
        _position = Clamp(_position + _dragged, lowest, highest);
        _velocity = Lerp(_velocity, std::exchange(_dragged, 0) / seconds, VelocityRate * seconds);
    } else {
        const float goal = _heights[_target];
        // At 60 frames a second each frame covers a fifth of what is left. The last bit is jumped,
        // as easing alone would hardly arrive.
        _position = std::abs(goal - _position) < RestDistance ? goal : Lerp(_position, goal, GlideRate * seconds);
    }
    PlaceElements();
}

void VerticalPicker::SnapToElement(int index) {
    if (_heights.empty()) return;
    _target = Clamp<int>(index, 0, _heights.size() - 1);
    _position = _heights[_target];
    // Placed now, so that the jump does not wait for the next Update.
    PlaceElements();
}

void VerticalPicker::GlideToElement(int index) {
    if (!_heights.empty()) _target = Clamp<int>(index, 0, _heights.size() - 1);
}

int VerticalPicker::Nearest(float position) const {
    // With no elements there is no valid index, and Update leaves before it would use this one.
    if (_heights.empty()) return -1;
    return std::ranges::min_element(_heights, {}, [=](float height) { return std::abs(height - position); }) -
           _heights.begin();
}

void VerticalPicker::Step(int direction) {
    if (_heights.empty()) return;
    // A positive direction means upwards in both orders, provided the elements are sorted by
    // height. From the middle of 100, 50, 0 it leads to index 0, from the middle of 0, 50, 100 to
    // index 2.
    const bool ascends = _heights.back() >= _heights.front();
    _target = Clamp<int>(_target + (ascends ? direction : -direction), 0, _heights.size() - 1);
}

float VerticalPicker::CenterHeight() const {
    // Read afresh each time, so the mark may move. The result is in the panel's own coordinates.
    return _panel->Owner()->InverseTransformPoint(_center->Owner()->Position()).y;
}

void VerticalPicker::PlaceElements() {
    const float center = CenterHeight(), reach = std::max(_panel->Height() / 2, 1.0f);
    for (size_t i = 0; i < _elements.size(); ++i) {
        // A missing element is skipped but keeps its height, so the indices still match.
        if (!_elements[i]) continue;
        const float offset = _heights[i] - _position;
        _elements[i]->SetLocalPosition({_elements[i]->LocalPosition().x, center + offset, 0});
        if (const Ref<CanvasGroup> group = _elements[i]->GetComponent<CanvasGroup>()) {
            // In a panel 200 high, an element 50 from the mark gets an alpha of 0.6.
            group->SetAlpha(Lerp(1, EdgeAlpha, std::abs(offset) / reach));
        }
    }
}

}  // namespace engine
