/*
 * Turns an expression into tokens in reverse Polish order once, at construction, and then runs
 * them over a stack of floats for each evaluation. CreateRpn receives the parser's callbacks and
 * orders the operators with a stack of its own, so evaluation needs neither brackets nor
 * precedence. EvaluateRpn pushes numbers, applies the built-in operators and functions, and leaves
 * other names to the caller's handler, which works on the same stack. Evaluation does not change
 * the tokens, so one object can be evaluated again with other variable values.
 */
#include "core/parsing/SimpleMathExpression.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace TavrinEngine {

namespace {

using Operator = SimpleMathExpression::Operator;

// The ~ stands for a minus before an operand; the parser never reports it, CreateRpn puts it in.
// It binds tighter than ^, so -x^2 at x = 3 gives 9.
constexpr Operator _sOperators[] = {{"+", 1, true}, {"-", 1, true},  {"*", 2, true},
                                    {"/", 2, true}, {"^", 3, false}, {"~", 4, false}};

// One signature serves both operand counts: with one operand, `b` is the 0 that EvaluateRpn filled
// in.
struct BuiltIn {
    std::string_view name;
    int operands;
    float (*apply)(float a, float b);
};

// The bound for int(), 2^31, which a float holds exactly: int(3000000000) gives 2147483648 and
// int(-2.7) gives -2. NaN becomes 0 before the clamp.
constexpr float INT_LIMIT = 2147483648.0f;

// EvaluateRpn searches this table before it asks the handler, so a variable named min or abs never
// reaches the handler. Each text in _sOperators needs an entry here, or its token would be taken
// for an unknown name.
constexpr BuiltIn BUILT_INS[] = {
    {"+", 2, [](float a, float b) { return a + b; }},
    {"-", 2, [](float a, float b) { return a - b; }},
    {"*", 2, [](float a, float b) { return a * b; }},
    {"/", 2, [](float a, float b) { return a / b; }},
    {"^", 2, [](float a, float b) { return std::pow(a, b); }},
    {"atan2", 2, [](float a, float b) { return std::atan2(a, b); }},
    {"min", 2, [](float a, float b) { return std::min(a, b); }},
    {"max", 2, [](float a, float b) { return std::max(a, b); }},
    {"~", 1, [](float v, float) { return -v; }},
    {"sin", 1, [](float v, float) { return std::sin(v); }},
    {"cos", 1, [](float v, float) { return std::cos(v); }},
    {"tan", 1, [](float v, float) { return std::tan(v); }},
    {"asin", 1, [](float v, float) { return std::asin(v); }},
    {"acos", 1, [](float v, float) { return std::acos(v); }},
    {"atan", 1, [](float v, float) { return std::atan(v); }},
    {"sqrt", 1, [](float v, float) { return std::sqrt(v); }},
    {"abs", 1, [](float v, float) { return std::abs(v); }},
    {"sign", 1, [](float v, float) { return v >= 0 ? 1.0f : -1.0f; }},
    {"int", 1, [](float v, float) { return std::isnan(v) ? 0.0f : std::clamp(std::trunc(v), -INT_LIMIT, INT_LIMIT); }},
};

const Operator& RequireOperator(std::string_view op) {
    const Operator* found = SimpleMathExpression::FindOperator(op);
    if (!found) throw std::runtime_error("Unknown operator: " + std::string(op));
    return *found;
}

}  // namespace

void SimpleMathExpression::ValueStack::PushValues(std::span<const float> values) {
    _values.insert(_values.end(), values.begin(), values.end());
}

// With 1 2 3 on the stack, popping two fills `values` with 2 3, so operands arrive in written
// order. The copy must precede the resize, which destroys the popped values.
bool SimpleMathExpression::ValueStack::PopValues(int popCount, std::span<float> values) {
    if (popCount < 0 || popCount > Count() || popCount > std::ssize(values)) return false;
    std::copy(_values.end() - popCount, _values.end(), values.begin());
    _values.resize(Count() - popCount);
    return true;
}

SimpleMathExpression::SimpleMathExpression(std::string expr, EParseOptions parseOptions)
    : _expr(std::move(expr)), _parseOptions(parseOptions) {
    CreateRpn();
}

// Operands go straight to _rpnTokens, while operators wait on `stack` until a later token releases
// them. In 1+2*3 the + stays under the *, which gives 1 2 3 * +.
void SimpleMathExpression::CreateRpn() {
    struct Pending {
        std::string text;
        int precedence;
        bool isLeft;
    };
    std::vector<Pending> stack;
    // Thrown from inside the callbacks too; it then passes through ParseExpression and out of the
    // constructor, so no half-built object remains.
    const std::runtime_error failure("Failed to parse expression: " + _expr);
    const auto popWhile = [&](auto condition) {
        for (; !stack.empty() && condition(stack.back()); stack.pop_back()) _rpnTokens.push_back({stack.back().text});
    };
    const auto popToBracket = [&] {
        popWhile([](const Pending& top) { return top.precedence != OPERATOR_PRECEDENCE_OPEN_BRACKET; });
        if (stack.empty()) throw failure;
    };

    SimpleMathParser::Callbacks callbacks;
    callbacks.onNumber = [&](const std::string& text, float value) { _rpnTokens.push_back({text, value}); };
    callbacks.onVariable = [&](const std::string& name) { _rpnTokens.push_back({name}); };
    callbacks.onOperator = [&](const std::string& text, int arity) {
        const bool isPrefix = arity == SimpleMathParser::ARITY_PREFIX;
        const Operator* op = FindOperator(isPrefix && text == "-" ? "~" : text);
        if (!op) throw failure;
        // A prefix minus releases nothing, since its operand is still to come: 2*-x becomes 2 x ~
        // *. The bracket test comes first because a precedence of 10 would otherwise count as the
        // strongest operator. At equal precedence only left-associative operators are released, so
        // 8-3-2 is 3 but 2^3^2 is 2^9 = 512.
        popWhile([&](const Pending& top) {
            return !isPrefix && top.precedence != OPERATOR_PRECEDENCE_OPEN_BRACKET &&
                   (top.precedence > op->_prec || (top.precedence == op->_prec && top.isLeft));
        });
        stack.push_back({std::string(op->_str), op->_prec, op->_left});
    };
    callbacks.onOpenParenthesis = [&](const std::optional<std::string>& function) {
        // A function call is a single entry, both bracket and name, so that the closing bracket
        // can emit the name after its arguments.
        stack.push_back({function.value_or("("), OPERATOR_PRECEDENCE_OPEN_BRACKET, false});
    };
    callbacks.onCloseParenthesis = [&] {
        popToBracket();
        if (stack.back().text != "(") _rpnTokens.push_back({stack.back().text});
        stack.pop_back();
    };
    // A separator finishes one argument but keeps the bracket entry for the next: max(1+2,4) gives
    // 1 2 + 4 max. Outside brackets the stack runs empty and parsing fails.
    callbacks.onSeparator = popToBracket;

    if (!SimpleMathParser::ParseExpression(_expr, callbacks, _parseOptions)) throw failure;
    popWhile([](const Pending&) { return true; });
}

// A token carries no argument count, so the handler must itself pop what a function needs and push
// the result.
bool SimpleMathExpression::EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, ValueStack& stack) const {
    for (const RpnToken& token : _rpnTokens) {
        if (token._value) {
            stack.Push(*token._value);
        } else if (const auto builtIn = std::ranges::find(BUILT_INS, token._str, &BuiltIn::name);
                   builtIn != std::end(BUILT_INS)) {
            float operands[2] = {};
            if (!stack.PopValues(builtIn->operands, operands)) {
                // The parser accepts 2* and the missing operand shows only here, as false; a token
                // that takes one operand throws instead.
                if (builtIn->operands == 2) return false;
                throw std::runtime_error("Missing operand for: " + token._str);
            }
            stack.Push(builtIn->apply(operands[0], operands[1]));
        } else if (!namedTokenHandler || !namedTokenHandler(token._str, stack)) {
            throw std::runtime_error("Unhandled token: " + token._str);
        }
    }
    return true;
}

// An empty expression leaves no value and max(1,2,3) leaves 1 and 3, so both give false. Unknown
// names still throw.
bool SimpleMathExpression::TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const {
    result = 0;
    ValueStack stack(static_cast<int>(_rpnTokens.size()));
    return EvaluateRpn(namedTokenHandler, stack) && stack.Count() == 1 && stack.PopValues(1, {&result, 1});
}

float SimpleMathExpression::Evaluate(const DNamedTokenHandler& namedTokenHandler) const {
    float result = 0;
    if (!TryEvaluate(namedTokenHandler, result)) throw std::runtime_error("Failed to evaluate expression: " + _expr);
    return result;
}

// Any name but x and X throws, and so does a call to a function that is not built in.
float SimpleMathExpression::EvaluateForX(float x) const {
    return Evaluate([x](const std::string& name, IValueStack& stack) {
        if (name != "x" && name != "X") throw std::runtime_error("Unexpected variable: " + name);
        stack.PushValues({&x, 1});
        return true;
    });
}

bool SimpleMathExpression::TryEvaluate(std::string expr, EParseOptions parseOptions,
                                       const DNamedTokenHandler& namedTokenHandler, float& result) {
    return SimpleMathExpression(std::move(expr), parseOptions).TryEvaluate(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(std::string expr, EParseOptions parseOptions,
                                     const DNamedTokenHandler& namedTokenHandler) {
    return SimpleMathExpression(std::move(expr), parseOptions).Evaluate(namedTokenHandler);
}

float SimpleMathExpression::EvaluateForX(std::string expr, float x) {
    // With ALGEBRA, 2x^2+1 needs no multiplication sign; at x = 3 it gives 19.
    return SimpleMathExpression(std::move(expr), SimpleMathParser::ALGEBRA).EvaluateForX(x);
}

// The pointer leads into the static table, so it stays valid and must not be freed.
const Operator* SimpleMathExpression::FindOperator(std::string_view opStr) {
    const auto found = std::ranges::find(_sOperators, opStr, &Operator::_str);
    return found != std::end(_sOperators) ? found : nullptr;
}

// For a prefix minus ask for ~, which gives 4; - gives the infix value, 1.
int SimpleMathExpression::GetOperatorPrecedence(std::string_view op) { return RequireOperator(op)._prec; }

bool SimpleMathExpression::IsOperatorLeftAssociative(std::string_view op) { return RequireOperator(op)._left; }

}  // namespace TavrinEngine
