/// Shows a count by lighting that many of a row of images.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class UIBulletController : public engine::Component {
public:
    static void Describe(engine::Type<UIBulletController>& type);

    /// A count beyond the images is ignored, as is any before the component has started.
    void SetCurrentValue(int value);

private:
    void OnStart() override { _maxNumber = static_cast<int>(_images.size()); }

    std::vector<engine::Ref<engine::Image>> _images;
    int _maxNumber = 0;
    int _currentValue = 0;
    engine::Color _enabledColor;
    engine::Color _disabledColor;
};
