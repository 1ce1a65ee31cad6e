/*
 * Gathers the declarations of all callers in one shared vector, each stamped with the kind it was
 * declared for; a name declared twice is held twice.
 */
#include "core/blueprints/ReadProperties.h"

#include "engine/base/Global.h"

namespace DataBlueprints {
namespace {

struct Declared {
    std::vector<ReadByName> properties;
};

}  // namespace

void DeclareReadProperties(const std::string& from, std::vector<ReadByName> properties) {
    auto& declared = engine::Global<Declared>().properties;
    for (ReadByName& property : properties) {
        property.from = from;
        declared.push_back(std::move(property));
    }
}

// A later declaration may move the elements, so don't keep pointers to them while modules still
// register.
const std::vector<ReadByName>& ReadProperties() { return engine::Global<Declared>().properties; }

}  // namespace DataBlueprints
