/*
 * Unpacks a glTF accessor into one Vector4 per element, whatever its type of number.
 * ReadGltfAccessor describes the accessor as a Layout, and ReadValues checks that against the
 * buffer before ReadNumber touches a byte. A sparse accessor goes through ReadValues twice more,
 * for the places to change and for their new values.
 */
#include "engine/render/import/GltfAccessor.h"

#include <tiny_gltf.h>

#include <cstring>

namespace engine {

namespace {

/// Up to here a float holds every index exactly.
constexpr size_t MaxCount = 1 << 24;

// What ReadValues needs to know of a run of numbers, so that an accessor and both halves of its
// sparse part share one reader. A negative view means that no bytes back it.
struct Layout {
    int view;
    size_t offset;
    size_t count;
    int componentType;
    int parts;
    bool normalized;
};

template <class T>
float ReadAs(const uint8_t* bytes, bool normalized) {
    T value;
    // Copied because an offset from the file need not be aligned for T.
    std::memcpy(&value, bytes, sizeof(T));
    // A normalized integer is divided by its type's largest value: an unsigned byte of 51 gives 51
    // / 255 = 0.2.
    return static_cast<float>(value) / (normalized && std::is_integral_v<T> ? std::numeric_limits<T>::max() : 1);
}

float ReadNumber(const uint8_t* bytes, const Layout& layout) {
    switch (layout.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, layout.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, layout.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, layout.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, layout.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, layout.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown kind of number");
    }
}

std::vector<Vector4> ReadValues(const tinygltf::Model& model, const Layout& layout) {
    const int numberSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    if (layout.count > MaxCount || numberSize <= 0 || layout.parts < 1 || layout.parts > 4) {
        throw std::runtime_error("an accessor is too long, or not of scalars or vectors");
    }
    std::vector<Vector4> values(layout.count, {0, 0, 0, 1});
    // Leaving on an empty list also keeps count - 1 below from wrapping round.
    if (layout.view < 0 || values.empty()) return values;

    const tinygltf::BufferView& view = model.bufferViews.at(layout.view);
    const std::vector<uint8_t>& buffer = model.buffers.at(view.buffer).data;
    const size_t valueSize = numberSize * layout.parts;
    const size_t stride = view.byteStride ? view.byteStride : valueSize;
    // The offsets and the stride are checked alone first, so that a huge one cannot wrap the sum
    // to a small number. The last value needs only its own size, not a whole stride: three values
    // of 3 floats at stride 32 need 2 * 32 + 12 = 76 bytes.
    if (view.byteOffset > buffer.size() || layout.offset > buffer.size() || stride > buffer.size() ||
        view.byteOffset + layout.offset + stride * (layout.count - 1) + valueSize > buffer.size()) {
        throw std::runtime_error("an accessor reaches outside its buffer");
    }
    for (size_t i = 0; i < layout.count; ++i) {
        const uint8_t* bytes = &buffer[view.byteOffset + layout.offset + i * stride];
        for (int part = 0; part < layout.parts; ++part) values[i][part] = ReadNumber(bytes + part * numberSize, layout);
    }
    return values;
}

}  // namespace

std::vector<Vector4> ReadGltfAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    const int parts = tinygltf::GetNumComponentsInType(accessor.type);
    std::vector<Vector4> values = ReadValues(model, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                                     accessor.componentType, parts, accessor.normalized});
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        // A negative count becomes a huge size_t, which ReadValues refuses.
        const auto count = static_cast<size_t>(sparse.count);
        const auto places =
            ReadValues(model, {sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset), count,
                               sparse.indices.componentType, 1, false});
        const auto changed = ReadValues(model, {sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset),
                                                count, accessor.componentType, parts, accessor.normalized});
        // The places came through floats, which MaxCount keeps exact. One past the end throws, and
        // of two equal places the later wins.
        for (size_t i = 0; i < count; ++i) values.at(ToInt(places[i].x)) = changed[i];
    }
    return values;
}

}  // namespace engine
