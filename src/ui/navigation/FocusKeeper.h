/// Beside a screen whose controls come and go: keeps the focus on those that can be seen and pressed, and scrolls
/// lists to it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/input/AnalogDpad.h"

namespace engine {
class Graphic;
}  // namespace engine

/// A control inside another is left out: the outer one, such as a list's row, stands for it.
class FocusKeeper : public engine::Component {
public:
    static void Describe(engine::Type<FocusKeeper>& type);

    /// The control to take the focus when it comes into view, as the current one of a choice that opens.
    void FocusWhenShown(engine::Ref<engine::Graphic> widget) { _next = widget; }

private:
    using Widget = engine::Ref<engine::Graphic>;

    void OnEnable() override;
    void OnLateFrame() override;

    /// An up or down arrow that finds no control that way scrolls the screen's list, so that the keys can read rows
    /// that have nothing to press.
    void ScrollByArrows(const engine::Graphic& focus);
    /// A left or right arrow that finds no control that way, pressed beside the screen's list, scrolls a row that way
    /// as near to level with the focus as the list goes and looks again, leaving the list where it was if that finds
    /// none: on a tall screen the rows between two controls above one another can lie too far above or below either of
    /// them to be found across.
    void LevelRowByArrows(const engine::Graphic& focus);
    std::vector<Widget> ShownControls() const;
    bool IsShown(Widget widget) const;
    Widget Favourite();

    std::vector<Widget> _preferred;  // the first that is shown takes the focus from a control that has gone

    Widget _next;
    std::vector<Widget> _shown;
    Widget _lastFocus;
    /// The latest first. Where none of the preferred is shown, the focus goes back to where it was before a part of
    /// the screen came and went.
    std::vector<Widget> _earlierFocus;
    bool _hadFocus = false;
    AnalogDpad _arrows;
};
