/// Flips an image through a row of sprites every few seconds.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class BikeIconAnimator : public engine::Component {
public:
    static void Describe(engine::Type<BikeIconAnimator>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Image> _bikeImage;
    std::vector<engine::Ref<engine::Sprite>> _anims;
    float _animSpeed = 1;           // seconds for the whole row
    float _animationFrequency = 5;  // seconds between two runs
    float _freqTimer = 0;
    float _animTime = 0;
    float _animTimer = 0;
    int _animIdx = 0;
};
