/// Scans an arithmetic expression and reports its tokens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace TavrinEngine {

class SimpleMathParser {
public:
    enum EParseOptions {
        NONE = 0,
        IMPLICIT_MULTIPLICATION = 1,  // 2x, 3(x+1)
        SINGLE_LETTER_VARIABLES = 2,  // xy is two variables
        ALGEBRA = IMPLICIT_MULTIPLICATION | SINGLE_LETTER_VARIABLES,
        PROGRAM = NONE,
    };
    static constexpr int ARITY_PREFIX = -1;
    static constexpr int ARITY_INFIX = 0;

    /// Any of them may be left out.
    struct Callbacks {
        std::function<void(const std::string& text, float value)> onNumber;
        std::function<void(const std::string& text, int arity)> onOperator;
        std::function<void(const std::optional<std::string>& functionName)> onOpenParenthesis;
        std::function<void()> onCloseParenthesis;
        std::function<void(const std::string& name)> onVariable;
        std::function<void()> onSeparator;
        std::function<void(int endPosition)> onEnd;
    };

    /// False at the first character that cannot stand where it does. Brackets are not counted.
    static bool ParseExpression(std::string expr, const Callbacks& callbacks, EParseOptions parseOptions);

    /// A leading '-' belongs to the number, so -2^2 is 4.
    static bool IsNumber(std::string_view str, int start, int& length, float& value);
    static bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity);
    static bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction,
                       EParseOptions options);
};

}  // namespace TavrinEngine
