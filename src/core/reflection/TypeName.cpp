/*
 * Fills a temporary TypeInfo with nothing but the type id and asks it for the short or full name.
 */
#include "core/reflection/TypeName.h"

#include "engine/reflection/TypeInfo.h"

namespace {

engine::TypeInfo BareType(const std::type_info& id) {
    engine::TypeInfo type;
    type.id = &id;
    return type;
}

}  // namespace

std::string ShortTypeName(const std::type_info& id) { return BareType(id).Name(); }

std::string FullTypeName(const std::type_info& id) { return BareType(id).FullName(); }
