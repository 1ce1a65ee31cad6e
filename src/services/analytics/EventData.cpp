/*
 * Turns parameter values into text, type names and JSON, according to the alternative that the
 * variant holds. TextsOf applies TextOf to a whole table and keeps its keys and order.
 */
#include "services/analytics/EventData.h"

#include "engine/base/Text.h"

using namespace engine;

namespace TavrinEngine::Analytics {

std::string TextOf(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_floating_point_v<T>) {
                // In a culture that writes a decimal comma, 1.5 becomes "1,5".
                return ToText(held, {}, Culture::Current());
            } else {
                return ToText(held);
            }
        },
        value);
}

NamedList<std::string> TextsOf(const EventData& data) {
    NamedList<std::string> texts;
    for (const auto& [key, value] : data) texts.emplace_back(key, TextOf(value));
    return texts;
}

std::string TypeNameOf(const EventValue& value) {
    constexpr const char* names[] = {"null", "bool", "int", "long", "float", "double", "string", "Vector2", "Vector3"};
    // Checks the count alone: the names must also follow the order of EventValue, so that index 4,
    // a float, gives "float".
    static_assert(std::size(names) == std::variant_size_v<EventValue>);
    return names[value.index()];
}

JsonPtr JsonOf(const EventValue& value) {
    try {
        return std::visit([](const auto& held) { return JsonData::FromValue(held); }, value);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

}  // namespace TavrinEngine::Analytics
