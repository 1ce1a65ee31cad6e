/// An arithmetic expression such as 2x^2 + sin(x), parsed once and evaluated on demand.
#pragma once

#include <span>
#include <vector>

#include "core/parsing/SimpleMathParser.h"

namespace TavrinEngine {

/// Errors are thrown as std::runtime_error.
class SimpleMathExpression {
public:
    using EParseOptions = SimpleMathParser::EParseOptions;

    class IValueStack {
    public:
        virtual ~IValueStack() = default;
        virtual void PushValues(std::span<const float> values) = 0;
        /// The topmost value comes last. False, popping nothing, when the stack or `values` is too short.
        virtual bool PopValues(int popCount, std::span<float> values) = 0;
    };

    class ValueStack : public IValueStack {
    public:
        explicit ValueStack(int count) { _values.reserve(count); }
        void PushValues(std::span<const float> values) override;
        bool PopValues(int popCount, std::span<float> values) override;
        void Push(float value) { _values.push_back(value); }
        int Count() const { return static_cast<int>(_values.size()); }

    private:
        std::vector<float> _values;
    };

    /// Resolves a variable or a function that is not built in, on the stack. False for a name that it does not know.
    using DNamedTokenHandler = std::function<bool(const std::string& name, IValueStack& valueStack)>;

    struct Operator {
        std::string_view _str;
        int _prec = 0;
        bool _left = false;
    };
    static constexpr int OPERATOR_PRECEDENCE_OPEN_BRACKET = 10;

    SimpleMathExpression(std::string expr, EParseOptions parseOptions);

    /// False, with 0, unless the evaluation ends with exactly one value.
    bool TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const;
    float Evaluate(const DNamedTokenHandler& namedTokenHandler) const;
    float EvaluateForX(float x) const;

    static bool TryEvaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler,
                            float& result);
    static float Evaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler);
    static float EvaluateForX(std::string expr, float x);

    static const Operator* FindOperator(std::string_view opStr);
    static bool IsOperator(std::string_view token) { return FindOperator(token) != nullptr; }
    static int GetOperatorPrecedence(std::string_view op);
    static bool IsOperatorLeftAssociative(std::string_view op);

private:
    struct RpnToken {
        std::string _str;
        std::optional<float> _value;
    };

    void CreateRpn();
    bool EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, ValueStack& stack) const;

    std::string _expr;
    EParseOptions _parseOptions;
    std::vector<RpnToken> _rpnTokens;
};

}  // namespace TavrinEngine
