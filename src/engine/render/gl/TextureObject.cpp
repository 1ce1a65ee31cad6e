#include "engine/render/gl/TextureObject.h"

#include <bit>

#include "engine/render/Texture.h"

namespace engine::gl {

TextureObject& TextureObject::Bind(Texture& texture) {
    if (!texture._object) texture._object = std::make_unique<TextureObject>(texture);
    TextureObject& object = *texture._object;
    glBindTexture(object._target, object._name);
    if (texture._firstChangedRow < texture._endChangedRow) object.UploadChanges(texture);
    return object;
}

bool TextureObject::IsCube(const Texture& texture) { return texture._kind == Texture::Kind::Cube; }

TextureObject::TextureObject(const Texture& texture) : _target(IsCube(texture) ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D) {
    const auto longestSide = static_cast<unsigned>(std::max(texture._width, texture._height));
    const int levels = texture._sampling.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
    const bool alphaOnly = texture._format == TextureFormat::Alpha8;
    glGenTextures(1, &_name);
    glBindTexture(_target, _name);
    glTexStorage2D(_target, levels, alphaOnly ? GL_R8 : GL_RGBA8, texture._width, texture._height);
    if (alphaOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(_target, channel, GL_ONE);
        }
        glTexParameteri(_target, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    SetSampling(texture);
    if (texture._kind == Texture::Kind::Target) MakeFramebuffer(texture);
}

TextureObject::~TextureObject() {
    if (!HasContext()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteTextures(1, &_name);
}

void TextureObject::SetSampling(const Texture& texture) const {
    const Sampling& sampling = texture._sampling;
    const GLint enlarging = sampling.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapped = sampling.filter == TextureFilter::Point      ? GL_NEAREST_MIPMAP_NEAREST
                            : sampling.filter == TextureFilter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                         : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(_target, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(_target, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : enlarging);
    glTexParameteri(_target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(_target, GL_TEXTURE_WRAP_T, wrap);
}

void TextureObject::MakeFramebuffer(const Texture& texture) {
    // An interface may show the texture before any camera has drawn it, in the middle of drawing something else.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    if (texture._depthBits > 0) {
        glGenRenderbuffers(1, &_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, texture._depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              texture._width, texture._height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    }
    const GLfloat transparent[4] = {};
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, transparent);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void TextureObject::UploadChanges(Texture& texture) const {
    const GLenum format = texture._format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA;
    const size_t rowSize = static_cast<size_t>(texture._width) * texture.PixelSize();
    const int first = std::exchange(texture._firstChangedRow, texture._height);
    const int end = std::exchange(texture._endChangedRow, 0);
    const bool cube = IsCube(texture);
    // Its file is gone, as has been reported, so it shows as transparent.
    const std::vector<uint8_t> blank(texture.Pixels().empty() ? (end - first) * rowSize : 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int face = 0; face < (cube ? 6 : 1); ++face) {
        glTexSubImage2D(
            cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D, 0, 0, first, texture._width, end - first,
            format, GL_UNSIGNED_BYTE,
            blank.empty() ? texture.Pixels().data() + (face * texture._height + first) * rowSize : blank.data());
    }
    if (texture._sampling.mipmaps) glGenerateMipmap(_target);
    texture.Trim();
}

}  // namespace engine::gl
