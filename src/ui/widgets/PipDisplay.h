/// Values shown as pips.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Shows a share of its pips, and lights a share of those.
class PipDisplay : public engine::Component {
public:
    static constexpr engine::Color COLOR_ACTIVE{1, 1, 1, 1};
    static constexpr engine::Color COLOR_INACTIVE{1, 1, 1, 0.2f};

    static void Describe(engine::Type<PipDisplay>& type);

    float _pNormMax() const { return _normMax; }
    void _pNormMax(float value);
    float _pNormFill() const { return _normFill; }
    void _pNormFill(float value);
    float _pNormFillAbsolute() const { return _normFill * _normMax; }

private:
    std::vector<engine::Ref<engine::Image>> _pips;
    float _normMax = 1;
    float _normFill = 0;
    int _maxActivePipsCount = 0;
    int _currActivePipsCount = 0;
};

/// Shows its child "On" or its child "Off".
class HealthPip : public engine::Component {
public:
    void _pOn(bool isOn);

private:
    void OnStart() override;

    engine::Ref<engine::SceneObject> _on;
    engine::Ref<engine::SceneObject> _off;
    bool _valid = false;
};
