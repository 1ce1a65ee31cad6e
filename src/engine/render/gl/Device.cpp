/*
 * Draws sorted lists into the screen or a texture, by way of multisample buffers when the screen
 * is smoothed. TargetScreen or TargetTexture picks the target, Clear and Draw fill it, and Resolve
 * copies a smoothed picture to the screen. Draw walks the sorted items: DrawBatches and DrawMeshes
 * take a run from the front, let SetUp put program, inputs and state in place, and issue one call.
 * SetUp skips what _program and _lastItem show to be current, which holds only within one Draw.
 */
#include "engine/render/gl/Device.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/platform/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureObject.h"

namespace engine::gl {

namespace {

using Item = DrawList::Item;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

std::string Text(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

// Items that agree here can share the program, inputs, state and scissor that SetUp put in place.
// The transform is left out because SetUp sends it every time.
bool SameInputs(const Item& a, const Item& b) {
    return a.material == b.material && a.texture == b.texture && a.clip == b.clip && a.scissor == b.scissor;
}

// A mirrored mesh stays out because a merged run is drawn with the identity transform, for which
// SetUp picks GL_CW, while its own triangles would end up wound the other way.
bool IsMergeable(const Item& item) {
    return item.mesh && item.mesh->VertexCount() <= MaxMergedVertices && !Mirrors(item.transform);
}

PropertyTable InputsOf(const Item& item) {
    PropertyTable inputs;
    if (item.texture) inputs.FindOrAdd("_MainTex").texture = item.texture;
    if (item.clip) {
        constexpr float HardEdge = 1e-3f;
        const Rect& rect = item.clip->rect;
        const Vector2 softness = Max(item.clip->softness, {HardEdge, HardEdge});
        inputs.FindOrAdd("u_clipRect").vector = {rect.x, rect.y, rect.XMax(), rect.YMax()};
        inputs.FindOrAdd("u_clipSoftness").vector = {softness.x, softness.y, 0, 0};
    }
    return inputs;
}

void SetScissor(const std::optional<Rect>& rect) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (!rect) return;
    glScissor(RoundToInt(rect->x), RoundToInt(rect->y), std::max(0, RoundToInt(rect->width)),
              std::max(0, RoundToInt(rect->height)));
}

}  // namespace

bool HasContext() { return FindGlobal<Device>() != nullptr; }

Device* Device::Get() { return Display::CanDraw() ? &Global<Device>() : nullptr; }

Device::Device() : _info{Text(GL_RENDERER), Text(GL_VENDOR), Text(GL_VERSION)} {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_info.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &_info.maxRenderTargets);
    glDepthFunc(GL_LEQUAL);
    // Pulls decals toward the viewer so that they win over the surface they lie on. SetState turns
    // the offset on for them alone.
    glPolygonOffset(-1, -4);
    glDisable(GL_DITHER);
}

Device::~Device() { FreeSampleBuffers(); }

void Device::BeginFrame() {
    _statistics = {};
    ++_frame;
    TextureObject::LetIdleOnesGo();
    // Comes after LetIdleOnesGo, which may call NoteFreed, so the memory of textures dropped just
    // now is returned in the same call.
    if (std::exchange(_hasFreed, false)) Resources::ReturnFreedMemory();
}

void Device::SetSamples(int samples) {
    if (samples == _samples) return;
    _samples = samples;
    // Made again for the new count when next drawn into.
    FreeSampleBuffers();
}

void Device::TargetScreen(bool smoothed) {
    const int width = Display::Width(), height = Display::Height();
    _unresolved = smoothed && _samples > 1;
    // The shape differs after a resize and also after SetSamples, where FreeSampleBuffers zeroed
    // it, so both lead to new storage here.
    if (_unresolved && _sampleShape != std::array{width, height}) MakeSampleBuffers(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _unresolved ? _sampleFramebuffer : 0);
    glViewport(0, 0, width, height);
}

void Device::MakeSampleBuffers(int width, int height) {
    _sampleShape = {width, height};
    if (!_sampleFramebuffer) {
        glGenFramebuffers(1, &_sampleFramebuffer);
        glGenRenderbuffers(2, _sampleBuffers);
    }
    // Resolving needs the screen's own format.
    GLint alphaBits = 0;
    // GL_ALPHA_BITS describes the bound framebuffer, so the screen has to be bound while asking.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_sampleBuffers[0], alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(_sampleBuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    constexpr size_t ColorAndDepthBytes = 8;  // a sample of each is stored in four bytes
    // A screen of 1920 by 1080 with 4 samples comes to 66,355,200 bytes.
    _memory.smoothing = static_cast<size_t>(width) * height * _samples * ColorAndDepthBytes;
}

void Device::FreeSampleBuffers() {
    if (!_sampleFramebuffer) return;
    glDeleteFramebuffers(1, &_sampleFramebuffer);
    glDeleteRenderbuffers(2, _sampleBuffers);
    _sampleFramebuffer = 0;
    std::ranges::fill(_sampleBuffers, 0);
    _sampleShape = {};
    _memory.smoothing = 0;
    NoteFreed();
}

void Device::TargetTexture(Texture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, TextureObject::Bind(texture).Framebuffer());
    // TextureObject::Bind left the target bound to the active unit, and sampling a texture while
    // drawing into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glViewport(0, 0, texture.Width(), texture.Height());
}

void Device::Resolve() {
    if (!_unresolved) return;
    const int width = _sampleShape[0], height = _sampleShape[1];
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Also resets _unresolved, so a second Resolve does nothing.
    TargetScreen(false);
}

void Device::Clear(std::optional<Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // glClear obeys the depth mask, which the last item drawn may have left off.
    glDepthMask(GL_TRUE);
    // Depth and stencil share their memory, and clearing only one of them is much slower.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Device::Draw(const DrawList& list, const PropertyTable& environment) {
    const std::vector<const Item*> sorted = list.Sorted();
    if (!list.Indices().empty()) _batches.Upload(list.Vertices(), list.Indices());
    _viewProjection = list.GetView().ViewProjection();
    // Without a current program the first SetUp has to call Use, which sends this view's matrix.
    // _lastItem is dropped because it points to an item of an earlier list.
    _program = nullptr;
    _lastItem = nullptr;
    for (Items rest = sorted; !rest.empty();) {
        // Both methods take at least one item, even when its shader cannot be used, so the loop
        // ends.
        rest = rest.subspan(rest[0]->mesh ? DrawMeshes(rest, environment) : DrawBatches(rest, environment));
    }
    // A scissor left on would also cut later clears and the copy in Resolve.
    SetScissor({});
}

std::unique_ptr<Texture> Device::ReadScreen() {
    const int width = Display::Width(), height = Display::Height();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // This reads the bound framebuffer, so a smoothed picture has to go through Resolve first:
    // glReadPixels cannot read multisampled buffers.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    auto picture = std::make_unique<Texture>(width, height);
    picture->WritePixels(0, 0, width, height, pixels);
    return picture;
}

void Device::SetState(const RenderState& state) {
    Switch(GL_BLEND, state.blend != BlendMode::Opaque);
    // Alpha adds up as coverage, so that a render texture can be laid over something else.
    glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != CullMode::None);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.decal);
}

bool Device::SetUp(const Item& item, const Matrix4& transform, const PropertyTable& environment) {
    if (!_lastItem || !SameInputs(*_lastItem, item)) {
        Program* program = Program::For(*item.material->GetShader(), item.clip.has_value());
        // _program and _lastItem still describe the last item that was set up, so the next one is
        // compared with what is really in place.
        if (!program) return false;
        if (program != _program) program->Use(_viewProjection);
        _program = program;
        const PropertyTable own = InputsOf(item);
        // Earlier tables win: the item's own texture and clip go before the material, then come
        // the view's environment and the globals.
        program->SetInputs({&own, &item.material->Properties(), &environment, &Shader::Globals()});
        SetState(item.material->State());
        SetScissor(item.scissor);
        _lastItem = &item;
    }
    _program->SetTransform(transform);
    // Clockwise triangles face front. Mirroring reverses their winding, so the rule is reversed
    // with it.
    glFrontFace(Mirrors(transform) ? GL_CCW : GL_CW);
    return true;
}

size_t Device::DrawBatches(Items items, const PropertyTable& environment) {
    const Item& first = *items[0];
    size_t taken = 1;
    size_t indexCount = first.indexCount;
    for (; taken < items.size(); ++taken) {
        const Item& next = *items[taken];
        // One call draws one unbroken range of indices: after an item at 0 with 6 indices, the
        // next must start at 6.
        if (next.mesh || next.firstIndex != first.firstIndex + indexCount || next.lines != first.lines) break;
        if (!SameInputs(first, next) || next.transform != first.transform) break;
        indexCount += next.indexCount;
    }
    if (SetUp(first, first.transform, environment)) {
        _batches.Bind();
        DrawIndices(first.lines ? GL_LINES : GL_TRIANGLES, first.firstIndex, indexCount);
    }
    return taken;
}

size_t Device::DrawMeshes(Items items, const PropertyTable& environment) {
    const Item& first = *items[0];
    size_t taken = 0;
    while (taken < items.size() && items[taken]->material == first.material && IsMergeable(*items[taken])) ++taken;
    // A single mesh gains nothing from merging, and a large or mirrored one leaves the count at 0.
    // Either is drawn from its own copy on the device.
    if (taken < 2) {
        if (SetUp(first, first.transform, environment)) {
            DrawIndices(GL_TRIANGLES, MeshObject::Bind(*first.mesh, first.subMesh), first.indexCount);
        }
        return 1;
    }
    // MergeMeshes applies each item's transform to its vertices, so the model matrix must leave
    // them where they are.
    if (SetUp(first, Matrix4::Identity(), environment)) {
        MergeMeshes(items.first(taken));
        DrawIndices(GL_TRIANGLES, 0, _mergedIndices.size());
    }
    return taken;
}

void Device::MergeMeshes(Items items) {
    _mergedVertices.clear();
    _mergedIndices.clear();
    for (const Item* item : items) {
        const size_t base = _mergedVertices.size();
        AppendVertices(*item->mesh, _mergedVertices);
        const auto [x, y, z] = NormalMatrix(item->transform);
        for (MeshVertex& vertex : std::span(_mergedVertices).subspan(base)) {
            vertex.position = item->transform.MultiplyPoint3x4(vertex.position);
            vertex.normal = x * vertex.normal.x + y * vertex.normal.y + z * vertex.normal.z;
        }
        // Indices count from their own mesh's first vertex: after a mesh of 24 vertices, index 3
        // of the next becomes 27.
        for (int index : item->mesh->Triangles(item->subMesh)) _mergedIndices.push_back(base + index);
    }
    _merged.Upload(_mergedVertices, _mergedIndices);
}

void Device::DrawIndices(GLenum mode, size_t first, size_t count) {
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    ++_statistics.drawCalls;
    if (mode == GL_TRIANGLES) _statistics.triangles += static_cast<int>(count / 3);
}

}  // namespace engine::gl
