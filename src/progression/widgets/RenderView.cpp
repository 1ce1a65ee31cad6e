/*
 * Ties a camera to an image through one texture that this object owns.
 */
#include "progression/widgets/RenderView.h"

#include "engine/gui/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

using namespace engine;

RenderView::RenderView() = default;
// Defined here, where RenderTexture is complete, because unique_ptr needs the whole type to delete
// it.
RenderView::~RenderView() = default;

void RenderView::Connect(Ref<Camera> camera, Ref<RawImage> image, int resolution) {
    // Only the first call's resolution counts; later calls reuse the texture.
    if (!_texture) _texture = std::make_unique<RenderTexture>(resolution, resolution, 16);
    camera->SetTargetTexture(_texture.get());
    camera->SetEnabled(true);
    image->SetTexture(_texture.get());
}
