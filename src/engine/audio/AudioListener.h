/// The ears: positioned sounds are heard from this object.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Of several, the one enabled last hears. Without any, sounds are heard from the origin.
class AudioListener : public Component {
public:
    /// The master volume, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
