/*
 * Looks up a function by name in a type's reflected list, checks its signature and keeps its
 * address, so a wrong name or signature fails at construction and not at the first call.
 */
#include "core/reflection/StringSetAttribute.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace TavrinEngine {

namespace {

const engine::FunctionInfo* FindFunction(const engine::TypeInfo& type, std::string_view name) {
    const auto& functions = type.Described().functions;
    const auto found = std::ranges::find(functions, name, &engine::FunctionInfo::name);
    return found != functions.end() ? &*found : nullptr;
}

}  // namespace

StringSetAttribute::StringSetAttribute(const engine::TypeInfo& type, std::string_view getStringSetMethod) {
    const engine::FunctionInfo* function = FindFunction(type, getStringSetMethod);
    if (!IsValidGetStringSetMethod(function)) {
        throw std::invalid_argument(fmt::format("[StringSetAttribute] Invalid getStringSetMethod '{}' in type '{}'",
                                                getStringSetMethod, type.FullName()));
    }
    // The cast holds only because the check above matched the signature to Provider exactly;
    // calling through a mismatched pointer type would be undefined behaviour.
    _getStringSetMethodInfo = reinterpret_cast<Provider>(function->address);
}

bool StringSetAttribute::IsValidGetStringSetMethod(const engine::FunctionInfo* function) {
    return function && *function->signature == typeid(Provider);
}

}  // namespace TavrinEngine
