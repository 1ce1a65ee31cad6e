/// Brings the scroll view on its object to rest on one of some evenly spaced stops.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

/// Bind the view's "onDrag" to OnDrag and its "onDragEnd" to DragEnd.
class ScrollRectSnap : public engine::Component {
public:
    static void Describe(engine::Type<ScrollRectSnap>& type);
    /// The first of equally near ones.
    static int FindNearest(float value, const std::vector<float>& values);

    void SnapTo(int stop);
    void OnDrag();
    void DragEnd();

    /// Told the stop that a glide has reached.
    std::function<void(int)> _onTarget;

private:
    void OnStart() override;
    void OnFrame() override;
    /// The next position of a glide, which ends when that is the goal.
    float Glide(float position, float goal, bool& isGliding) const;
    bool IsDraggedVertically() const;
    /// A drag's start and end are read along the same axis, or a flick could not be told from a rest at its stop.
    float DragPosition() const;

    int screens = 1;
    float snapSpeed = 0;
    float inertiaCutoffMagnitude = 0;
    bool snapInH = true;
    bool snapInV = true;
    std::vector<float> points;

    float stepSize = 0;
    engine::Ref<engine::ScrollView> scroll;
    int target = 0;
    bool LerpH = false;
    float targetH = 0;
    bool LerpV = false;
    float targetV = 0;
    bool dragInit = true;
    int dragStartNearest = 0;
};
