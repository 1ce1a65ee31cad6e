/// Marks a text field whose allowed values come from a reflected static function.
#pragma once

#include "engine/reflection/TypeInfo.h"

namespace TavrinEngine {

class StringSetAttribute {
public:
    using StringSet = std::vector<std::string>;

    /// The function is one that the class describes with Type::Function. Throws std::invalid_argument unless it is
    /// valid.
    StringSetAttribute(const engine::TypeInfo& type, std::string_view getStringSetMethod);

    /// It must take nothing and return a StringSet.
    static bool IsValidGetStringSetMethod(const engine::FunctionInfo* function);
    StringSet _pStringSet() const { return _getStringSetMethodInfo(); }

private:
    using Provider = StringSet (*)();

    Provider _getStringSetMethodInfo = nullptr;
};

}  // namespace TavrinEngine
