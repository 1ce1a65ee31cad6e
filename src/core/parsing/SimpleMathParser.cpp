/*
 * Walks an expression from left to right and reports each token through a callback, without
 * building a result. Scanner holds the position and a flag that says whether an operand or an
 * operator must come next; each successful step sets the flag for the following one. The flag
 * settles what a character means, for instance whether a minus is a sign or a subtraction. The
 * static tests look at the text without moving, so a step can try them in turn and advance only on
 * a match.
 */
#include "core/parsing/SimpleMathParser.h"

#include <charconv>
#include <cmath>

namespace TavrinEngine {

namespace {

// Outside the text it gives a zero character, which is no digit, letter or operator, so looking
// ahead needs no bounds check.
char CharAt(std::string_view text, int index) { return index >= 0 && index < std::ssize(text) ? text[index] : '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Calling an empty std::function throws, so a callback that was left out is skipped.
void Report(const auto& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
}

/// One pass over a text. Each step reads one token, and is false when none can stand there.
struct Scanner {
    bool ReadOperand() {
        int length = 0;
        int arity = 0;
        float value = 0;
        std::string name;
        bool isFunction = false;
        // Tried before the prefix operator, so -2 is one number while -x is a minus and a name.
        if (SimpleMathParser::IsNumber(text, position, length, value)) {
            Report(callbacks.onNumber, text.substr(position, length), value);
            return Advance(length, false);
        }
        if (SimpleMathParser::IsName(text, position, length, name, isFunction, options)) {
            isFunction ? Report(callbacks.onOpenParenthesis, name) : Report(callbacks.onVariable, name);
            // The length covers the name alone; the extra 1 steps over the bracket, which the
            // function's report already stands for. For sin(x) the position goes from 0 to 4.
            return Advance(isFunction ? length + 1 : length, isFunction);
        }
        if (text[position] == '(') {
            Report(callbacks.onOpenParenthesis, std::nullopt);
            return Advance(1, true);
        }
        if (!SimpleMathParser::IsOperator(text, position, false, length, arity)) return false;
        Report(callbacks.onOperator, text.substr(position, length), arity);
        return Advance(length, true);
    }

    bool ReadOperator() {
        int length = 0;
        int arity = 0;
        // Operators come first, so 3-2 subtracts even where implicit multiplication would accept
        // -2 as an operand.
        if (SimpleMathParser::IsOperator(text, position, true, length, arity)) {
            Report(callbacks.onOperator, text.substr(position, length), arity);
            return Advance(length, true);
        }
        if (text[position] == ')' || text[position] == ',') {
            const bool isSeparator = text[position] == ',';
            Report(isSeparator ? callbacks.onSeparator : callbacks.onCloseParenthesis);
            // After a comma an operand must follow, after a closing bracket an operator, so f(1,)
            // fails at the bracket.
            return Advance(1, isSeparator);
        }
        if (!(options & SimpleMathParser::IMPLICIT_MULTIPLICATION) || !IsAtOperand()) return false;
        Report(callbacks.onOperator, "*", SimpleMathParser::ARITY_INFIX);
        // Nothing is consumed, as the sign is not in the text: the next step reads the same
        // character as an operand. IsAtOperand has established that it can, so the scan cannot
        // stall here.
        return Advance(0, true);
    }

    bool IsAtOperand() const {
        int length = 0;
        float value = 0;
        std::string name;
        bool isFunction = false;
        return text[position] == '(' || SimpleMathParser::IsNumber(text, position, length, value) ||
               SimpleMathParser::IsName(text, position, length, name, isFunction, options);
    }

    bool Advance(int length, bool isOperandNext) {
        position += length;
        isExpectingOperand = isOperandNext;
        return true;
    }

    const std::string& text;
    const SimpleMathParser::Callbacks& callbacks;
    SimpleMathParser::EParseOptions options;
    int position = 0;
    bool isExpectingOperand = true;
};

}  // namespace

bool SimpleMathParser::ParseExpression(std::string expr, const Callbacks& callbacks, EParseOptions parseOptions) {
    // Once a space is found, all blanks go before the scan. So 1 2 reads as 12, and the position
    // given to onEnd counts the text without blanks.
    if (expr.find(' ') != std::string::npos) std::erase_if(expr, IsBlank);
    Scanner scanner{expr, callbacks, parseOptions};
    bool isAccepted = true;
    // The text may end while an operand is due, so an empty text and 2* are both accepted.
    while (isAccepted && scanner.position < std::ssize(expr)) {
        isAccepted = scanner.isExpectingOperand ? scanner.ReadOperand() : scanner.ReadOperator();
    }
    // Also reported after a refusal, with the position of the refused character. An exception from
    // a callback skips it.
    Report(callbacks.onEnd, scanner.position);
    return isAccepted;
}

bool SimpleMathParser::IsNumber(std::string_view str, int start, int& length, float& value) {
    length = 0;
    value = 0;
    int end = CharAt(str, start) == '-' ? start + 1 : start;
    bool hasDigit = false;
    for (bool hasPoint = false;; ++end) {
        if (IsDigit(CharAt(str, end))) {
            // The first point belongs to the number and a second one ends it: 1.5.2 reads as 1.5.
            hasDigit = true;
        } else if (CharAt(str, end) != '.' || std::exchange(hasPoint, true)) {
            break;
        }
    }
    // A lone point or minus is no number, and from_chars refuses a value that does not fit a
    // float. It sees just the counted range, so 2e3 gives 2 and leaves e3 to be read as a name.
    if (!hasDigit || std::from_chars(str.data() + start, str.data() + end, value).ec != std::errc()) return false;
    length = end - start;
    return true;
}

bool SimpleMathParser::IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length,
                                  int& arity) {
    const std::string_view operators = isExpectingInfixOrPostfix ? "%*+-/^" : "-";
    const bool isOperator = operators.find(CharAt(str, start)) != std::string_view::npos;
    length = isOperator ? 1 : 0;
    arity = isOperator && !isExpectingInfixOrPostfix ? ARITY_PREFIX : ARITY_INFIX;
    return isOperator;
}

bool SimpleMathParser::IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction,
                              EParseOptions options) {
    length = 0;
    name.clear();
    isFunction = false;
    const bool isSingleLetter = options & SINGLE_LETTER_VARIABLES;
    const char first = CharAt(str, start);
    if (!IsLetter(first) && (first != '_' || isSingleLetter)) return false;

    for (char c = first; IsLetter(c) || IsDigit(c) || c == '_'; c = CharAt(str, start + length)) ++length;
    isFunction = CharAt(str, start + length) == '(';
    if (isSingleLetter) {
        // With implicit multiplication x(x+1) is a product, while sin( stays a call because its
        // name is longer. Without a bracket the run is cut to its first letter: xy gives x now and
        // y on the next read.
        if (length == 1 && (options & IMPLICIT_MULTIPLICATION)) isFunction = false;
        if (!isFunction) length = 1;
    }
    name = str.substr(start, length);
    return true;
}

}  // namespace TavrinEngine
