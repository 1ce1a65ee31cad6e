/*
 * Keeps a texture's copy on the device, from creation on first use to removal when idle. Bind is
 * the way in: it makes the object, notes when it was used, binds it and uploads rows that changed.
 * The constructor fixes size and format, sets the sampling and, for a render target, adds a
 * framebuffer. Each object enters itself in the device's list and memory count and takes itself
 * out again when destroyed; LetIdleOnesGo walks that list at the start of a frame.
 */
#include "engine/render/gl/TextureObject.h"

#include <bit>

#include "engine/base/Global.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Time.h"

namespace engine::gl {

namespace {

/// What a screen shows again soon, as between one ride and the next, stays.
constexpr float IdleSeconds = 5;

}  // namespace

TextureObject& TextureObject::Bind(Texture& texture) {
    if (!texture._object) texture._object = std::make_unique<TextureObject>(texture);
    TextureObject& object = *texture._object;
    object._lastBound = Global<Device>().Frame();
    object._lastBoundSeconds = Time::UnscaledNow();
    glBindTexture(object._target, object._name);
    // The upload works on the bound texture, so it has to follow the binding.
    if (texture._firstChangedRow < texture._endChangedRow) object.UploadChanges(texture);
    return object;
}

bool TextureObject::IsCube(const Texture& texture) { return texture._kind == Texture::Kind::Cube; }

void TextureObject::LetIdleOnesGo() {
    Device& device = Global<Device>();
    // Gathered first and released afterwards, because a destroyed object erases itself from the
    // list that the loop walks.
    std::vector<Texture*> idle;
    // Counted in time, not in frames drawn, as frames may go by undrawn; what the last picture showed stays all the
    // same, as it is likely to show again.
    for (const TextureObject* object : device.Textures()) {
        // The frame counter has already moved on: in frame 100, a texture last bound in 99 was in
        // the previous picture and stays, while one from 98 goes if its seconds are up too.
        const bool isIdle =
            object->_lastBound + 1 < device.Frame() && Time::UnscaledNow() - object->_lastBoundSeconds > IdleSeconds;
        // Only textures from files go, as UploadChanges can read those from their file again.
        if (isIdle && object->_texture->IsFromFile()) idle.push_back(object->_texture);
    }
    for (Texture* texture : idle) texture->LeaveDevice();
    if (!idle.empty()) device.NoteFreed();
}

TextureObject::TextureObject(Texture& texture)
    : _texture(&texture), _target(IsCube(texture) ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D), _bytes(texture.MemorySize()) {
    Device& device = Global<Device>();
    device.Memory().textures += _bytes;
    device.Textures().push_back(this);
    const auto longestSide = static_cast<unsigned>(std::max(texture._width, texture._height));
    // Enough levels to halve the longest side down to one pixel: 256 needs 9 and 100 needs 7.
    const int levels = texture._sampling.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
    const bool alphaOnly = texture._format == TextureFormat::Alpha8;
    glGenTextures(1, &_name);
    glBindTexture(_target, _name);
    // This storage cannot change its size or format later, so uploads only replace the contents.
    glTexStorage2D(_target, levels, alphaOnly ? GL_R8 : GL_RGBA8, texture._width, texture._height);
    // The single channel is stored as red and read back as alpha, with white for the colour, so
    // shaders need no special case.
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
    // Once the device is gone, so are its list and count and the GL objects.
    if (!HasContext()) return;
    Device& device = Global<Device>();
    device.Memory().textures -= _bytes;
    std::erase(device.Textures(), this);
    // Only render targets have a framebuffer and perhaps a depth buffer; deleting the name 0 is
    // ignored.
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
    // New storage has undefined contents, and a scissor would keep the clear from reaching all of
    // it. Device::SetUp sets the scissor after binding textures, so the item being drawn still
    // gets its own.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, transparent);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void TextureObject::UploadChanges(Texture& texture) const {
    const GLenum format = texture._format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA;
    const size_t rowSize = static_cast<size_t>(texture._width) * texture.PixelSize();
    // Leaves an empty range, from the height to 0, so Bind uploads nothing more until rows are
    // marked as changed again.
    const int first = std::exchange(texture._firstChangedRow, texture._height);
    const int end = std::exchange(texture._endChangedRow, 0);
    const bool cube = IsCube(texture);
    // Rows are packed without padding: five alpha pixels take 5 bytes, where the default alignment
    // of 4 would expect 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto upload = [&](int from, int count, const uint8_t* rows) {
        // The faces of a cube follow one another in memory, each a full height of rows long, so
        // the same rows of every face lie that far apart.
        for (int face = 0; face < (cube ? 6 : 1); ++face) {
            glTexSubImage2D(cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D, 0, 0, from, texture._width,
                            count, format, GL_UNSIGNED_BYTE, rows + face * texture._height * rowSize);
        }
    };
    // An image from a file that is not in memory goes from its decoder to the device a few rows at a time.
    const bool isStreamed = texture._pixels.empty() && texture.IsFromFile() && texture.ReadFile(upload);
    if (!isStreamed && !texture._pixels.empty()) {
        upload(first, end - first, texture._pixels.data() + first * rowSize);
    } else if (!isStreamed) {
        // Its file is gone, as has been reported, so it shows as transparent.
        upload(first, end - first, std::vector<uint8_t>(texture.ByteSize()).data() + first * rowSize);
    }
    // Only the largest level was uploaded, so the smaller ones are made from it anew.
    if (texture._sampling.mipmaps) glGenerateMipmap(_target);
    texture.Trim();
}

}  // namespace engine::gl
