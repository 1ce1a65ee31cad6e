#include "core/blueprints/ReadProperties.h"

#include <algorithm>

#include "engine/base/Global.h"

namespace DataBlueprints {
namespace {

struct Declared {
    std::vector<ReadByName> properties;
};

}  // namespace

void DeclareReadProperties(const std::vector<ReadByName>& properties) {
    auto& declared = engine::Global<Declared>().properties;
    declared.insert(declared.end(), properties.begin(), properties.end());
}

const ReadByName* FindReadProperty(const std::string& name) {
    const auto& declared = engine::Global<Declared>().properties;
    const auto found = std::ranges::find(declared, name, &ReadByName::name);
    return found != declared.end() ? &*found : nullptr;
}

std::vector<std::string> ReadPropertyNames() {
    std::vector<std::string> names;
    for (const ReadByName& property : engine::Global<Declared>().properties) names.push_back(property.name);
    return names;
}

}  // namespace DataBlueprints
