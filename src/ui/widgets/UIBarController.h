/// A bar that hides a share of itself behind a mask.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipMask;
class RectTransform;
}  // namespace engine

class UIBarController : public engine::Component {
public:
    /// The side that is hidden.
    ENGINE_NESTED_ENUM(EAlignment, LEFT, RIGHT, MIDDLE);

    static void Describe(engine::Type<UIBarController>& type);

    /// Measures the bar, and leaves it empty.
    void Setup();
    /// The hidden share: 0 is a full bar.
    void SetMaskValue(float value);
    float _pValue() const { return _normalisedValue; }

private:
    void UpdateMask();

    engine::Ref<engine::ClipMask> _mask;
    engine::Ref<engine::RectTransform> _rectTrans;
    EAlignment _alignment = EAlignment::RIGHT;
    float _currentMaxSize = 0;
    float _normalisedValue = 0;
};
