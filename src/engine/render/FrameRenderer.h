/// Draws one picture: the cameras in their order, then the overlay.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace gl {
class Device;
}

class FrameRenderer {
public:
    FrameRenderer();

    void Draw(gl::Device& device);

    Event<Camera&, DrawList&> onCamera;
    Event<DrawList&> onOverlay;

private:
    void DrawScreenCameras(gl::Device& device, const std::vector<Ref<Camera>>& cameras);
    /// The first camera on the screen clears it whatever its mode, as nothing is kept from the last frame.
    void DrawCamera(gl::Device& device, Camera& camera, bool mustClear);

    DrawList _list;
    Mesh _skyDome;
};

}  // namespace engine
