/// A square picture that a camera of its own draws for an image on the screen.
#pragma once

#include "progression/WidgetParts.h"

namespace engine {
class RenderTexture;
}

class RenderView {
public:
    RenderView();
    ~RenderView();

    /// Makes the texture on first use, and switches the camera on: without a texture it would draw on the screen.
    void Connect(engine::Ref<engine::Camera> camera, engine::Ref<engine::RawImage> image, int resolution);

private:
    std::unique_ptr<engine::RenderTexture> _texture;
};
