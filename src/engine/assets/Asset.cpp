/*
 * Describes an asset as text and estimates its memory from its class, or from the bare base.
 */
#include "engine/assets/Asset.h"

#include "engine/reflection/TypeInfo.h"

namespace engine {

std::string Asset::ToString() const { return fmt::format("{} ({})", _assetName, ClassName()); }

size_t Asset::MemorySize() const { return Class() ? Class()->size : sizeof(Asset); }

}  // namespace engine
