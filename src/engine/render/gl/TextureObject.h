/// A texture's copy on the graphics device.
#pragma once

#include "engine/render/gl/Context.h"

namespace engine {
class Texture;
}

namespace engine::gl {

class TextureObject {
public:
    /// Binds the texture to the active unit, making or updating its copy first.
    static TextureObject& Bind(Texture& texture);
    static bool IsCube(const Texture& texture);
    /// Deletes the copies of images that can be read again from their files and have not been drawn for some
    /// seconds: the screens that showed them have gone.
    static void LetIdleOnesGo();

    explicit TextureObject(Texture& texture);
    TextureObject(const TextureObject&) = delete;
    ~TextureObject();

    /// Only a render texture has one.
    GLuint Framebuffer() const { return _framebuffer; }

private:
    void SetSampling(const Texture& texture) const;
    void MakeFramebuffer(const Texture& texture);
    void UploadChanges(Texture& texture) const;

    Texture* _texture;
    GLenum _target;
    size_t _bytes;
    uint64_t _lastBound = 0;      // the device's frame
    float _lastBoundSeconds = 0;  // unscaled game time
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    GLuint _depthBuffer = 0;
};

}  // namespace engine::gl
