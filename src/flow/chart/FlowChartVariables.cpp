// Flow conditions and variables, and the expressions over them.
#include "core/json/JsonExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "flow/chart/FlowChart.h"

using namespace engine;
using namespace Extensions;

namespace {

/// The kind of the two operands of a comparison function, or None for any other name.
JsonType OperandKind(const std::string& name) {
    constexpr std::string_view comparisons[] = {"EQI", "NEI", "LTI", "LEI", "GTI", "GEI", "EQF",
                                                "NEF", "LTF", "LEF", "GTF", "GEF", "EQS", "NES"};
    // The list is checked first because the last letter alone proves nothing about other names.
    // For a listed one it gives the kind: "LTI" takes ints, "LTF" doubles, "NES" strings.
    if (std::ranges::find(comparisons, name) == std::end(comparisons)) return JsonType::None;
    return name.back() == 'I' ? JsonType::Int : name.back() == 'F' ? JsonType::Double : JsonType::String;
}

template <class T>
bool Compare(const std::string& name, const T& a, const T& b) {
    if (name.starts_with("EQ")) return a == b;
    if (name.starts_with("NE")) return a != b;
    if (name.starts_with("LT")) return a < b;
    if (name.starts_with("LE")) return a <= b;
    // Whatever is left is taken as GE, which holds because OperandKind has already turned away
    // names outside its list.
    return name.starts_with("GT") ? a > b : a >= b;
}

}  // namespace

void FlowChart::SetFlowCondition(const std::string& name, bool value) {
    // A fixed value is stored as a function too, so that readers handle one kind of condition.
    _flowConditions.Set(name, [value] { return value; });
}

void FlowChart::SetFlowCondition(const std::string& name, DFlowConditionFunc eval) {
    _flowConditions.Set(name, std::move(eval));
}

bool FlowChart::GetFlowCondition(const std::string& name) const {
    bool value = false;
    return TryGetFlowCondition(name, false, value) && value;
}

// The result says whether the name is known, `val` whether it is true. A condition hides a
// variable of the same name, even when its function is empty, which reads as false.
bool FlowChart::TryGetFlowCondition(const std::string& name, bool isTryFlowVars, bool& val) const {
    const DFlowConditionFunc* condition = _flowConditions.Find(name);
    val = condition && *condition && DFlowConditionFunc(*condition)();  // a copy, because it may set conditions
    return condition || (isTryFlowVars && TryGetBoolValue(GetFlowVariable(name), val));
}

void FlowChart::SetFlowVariable(const std::string& name, const JsonPtr& value) {
    // The copy keeps later changes to the caller's data out of the variable.
    _flowVariables.Set(name, DeepCopyJson(value));
    _isForceCacheCurrentLocation = true;
}

JsonPtr FlowChart::GetFlowVariable(const std::string& name) const {
    const JsonPtr* value = _flowVariables.Find(name);
    return value ? *value : nullptr;
}

JsonPtr FlowChart::EvaluateFlowExpression(const JsonPtr& exprData) const {
    // Anything but an object is a literal and stands for itself, so 5 evaluates to 5. Null means
    // "no value" and passes up through the functions.
    if (!exprData || !exprData->IsObject()) return exprData;
    const auto written = TryGetString(exprData, "type");
    if (!written) return nullptr;

    const std::string type = ToUpper(*written);
    const auto name = TryGetString(exprData, "name");
    // An unknown condition gives false, while an unknown variable gives null and so voids a
    // comparison. Types and function names may be in any case; the names of conditions and
    // variables are used as written.
    if (type == "CONDITION") return name ? MakeJson(GetFlowCondition(*name)) : nullptr;
    if (type == "VARIABLE") return name ? GetFlowVariable(*name) : nullptr;
    if (type == "FUNCTION") {
        return name ? EvaluateFlowFunction(ToUpper(*name), TryGet(exprData, "args", JsonType::Array)) : nullptr;
    }
    Log::Error("Unhandled flow expression type: " + type);
    return nullptr;
}

JsonPtr FlowChart::EvaluateFlowFunction(const std::string& name, const JsonPtr& args) const {
    const int count = args && args->IsArray() ? args->Count() : 0;
    // Kinds must match exactly, with no conversion: an Int given to "EQF" counts as no value.
    const auto operand = [&](int index, JsonType kind) {
        const JsonPtr value = EvaluateFlowExpression(args->At(index));
        return value && value->GetJsonType() == kind ? value : nullptr;
    };

    if (name == "AND" || name == "OR") {
        JsonPtr value;
        for (int i = 0; i < count; ++i) {
            value = operand(i, JsonType::Boolean);
            // Stops at the operand that decides: the first false for AND, the first true for OR.
            // So OR over [true, 5] is true, while AND over the same reaches 5, which is no
            // boolean, and gives null. No operands also give null.
            if (!value || value->AsBool() == (name == "OR")) break;
        }
        return value ? MakeJson(value->AsBool()) : nullptr;
    }
    if (name == "NOT") {
        const JsonPtr value = count == 1 ? operand(0, JsonType::Boolean) : nullptr;
        return value ? MakeJson(!value->AsBool()) : nullptr;
    }

    const JsonType kind = OperandKind(name);
    if (kind == JsonType::None) {
        Log::Error("Unhandled flow function: " + name);
        return nullptr;
    }
    const JsonPtr a = count == 2 ? operand(0, kind) : nullptr;
    const JsonPtr b = a ? operand(1, kind) : nullptr;
    if (!b) return nullptr;
    if (kind == JsonType::Int) return MakeJson(Compare(name, a->AsInt(), b->AsInt()));
    if (kind == JsonType::String) return MakeJson(Compare(name, a->AsString(), b->AsString()));
    // Compared as floats, so tiny differences vanish: 0.1 and 0.1000000001 are equal under "EQF".
    return MakeJson(Compare(name, static_cast<float>(a->AsDouble()), static_cast<float>(b->AsDouble())));
}

// Finds the first mark only. With "{" and "}" as marks, "Hi { name }!" gives "name". A missing
// suffix mark gives "", but when no suffix is set the name runs to the end of the text.
std::string FlowChart::ParseFlowVariableId(const std::string& text) const {
    const size_t prefix = text.find(_flowVarPrefix);
    if (prefix == text.npos) return "";
    const size_t start = prefix + _flowVarPrefix.size();
    const size_t end = _flowVarSuffix.empty() ? text.size() : text.find(_flowVarSuffix, start);
    return end == text.npos ? "" : Trim(text.substr(start, end - start));
}

void FlowChart::ReplaceFlowVariables(JsonPtr data, const std::function<void(const JsonPtr&)>& replaceDataAction) const {
    if (!data) return;
    if (data->IsObject() || data->IsArray()) {
        for (int i = 0; i < data->Count(); ++i) {
            const JsonPtr child = data->At(i);
            // Overwrites the child in place, so `data` itself changes. The variable's value
            // replaces the whole string, text around the mark included, and may be of another
            // type. The copy keeps the variable apart from later edits to the data.
            ReplaceFlowVariables(child, [&child](const JsonPtr& value) { *child = *DeepCopyJson(value); });
        }
    } else if (data->IsString() && replaceDataAction) {
        const std::string name = ParseFlowVariableId(data->AsString());
        if (name.empty()) return;
        const JsonPtr* value = _flowVariables.Find(name);
        // An unset variable leaves a readable text in the data, such as "missing variable 'x'".
        replaceDataAction(value && *value ? *value
                                          : MakeJson((value ? "null variable '" : "missing variable '") + name + "'"));
    }
}
