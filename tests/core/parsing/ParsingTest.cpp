/*
 * Drives TextReader through tables of input and expected token, and SimpleMathExpression through
 * tables of formula and expected number or thrown message. A failed read returns false, in some
 * cases with a logged error that TakeErrors counts, while a bad expression throws
 * std::runtime_error. Random text at the end runs both over malformed input.
 */
#include "core/parsing/SimpleMathExpression.h"
#include "core/parsing/TextReader.h"
#include "engine/base/Text.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

using namespace TavrinEngine;
using IO::TextReader;
using testing::HasSubstr;

namespace {

using ParsingTest = EngineTest;
using Read = bool (TextReader::*)(TextReader::Text&);

// Comments ahead of a token are skipped, so the quote inside the leading comment does not open a
// string. An unknown escape logs an error but still yields its character: 'a\qb' gives aqb.
// Brackets do not nest, so [a[b)]c] ends at the first ] and gives a[b). In the last case the one
// slash cannot serve both to open and to close the comment.
TEST_F(ParsingTest, ReadsEachKindOfToken) {
    const struct {
        Read read;
        const char16_t* text;
        const char* token;  // null where the read fails
        const char* error;
    } cases[] = {
        {&TextReader::ReadQuotedString, uR"( /* ' */ "a\"b\t'" c)", "a\"b\t'"},
        {&TextReader::ReadQuotedString, uR"('a\qb')", "aqb", "Unexpected escaped char: q"},
        {&TextReader::ReadQuotedString, uR"("abc\)", nullptr, "Failed to find closing quote"},
        {&TextReader::ReadQuotedString, u"abc", nullptr},
        {&TextReader::ReadBracketedString, u"[a[b)]c]", "a[b)"},
        {&TextReader::ReadBracketedString, u"{a", nullptr, "Failed to find closing bracket"},
        {&TextReader::ReadUnquotedWord, u"// note\n path/to-file.dat(", "path/to-file.dat"},
        {&TextReader::ReadIdentifier, u"a.b_c-d", "a.b_c"},
        {&TextReader::ReadLineComment, u" // hello\nb", " hello"},
        {&TextReader::ReadBlockComment, u"/* a */", " a "},
        {&TextReader::ReadBlockComment, u"/*/", nullptr, "Failed to find comment end"},
    };
    for (const auto& [read, text, token, error] : cases) {
        SCOPED_TRACE(engine::ToUtf8(text));
        TextReader reader(text);
        TextReader::Text out;
        EXPECT_EQ((reader.*read)(out), token != nullptr);
        EXPECT_TRUE(!token || engine::ToUtf8(out) == token) << engine::ToUtf8(out);
        EXPECT_EQ(TakeErrors(error ? error : ""), error ? 1 : 0);
    }
}

TEST_F(ParsingTest, ReadsPairsAndCountsLines) {
    TextReader reader(u"\r\na='\u00e9 x'\r\n\r\nb = y\n\nc : z");
    TextReader::Text key, value;
    EXPECT_TRUE(reader.ReadSimpleKeyValuePair(u'=', key, value) && key == u"a" && value == u"\u00e9 x");
    EXPECT_TRUE(reader.ReadSimpleKeyValuePair(u'=', key, value) && key == u"b" && value == u"y");
    EXPECT_FALSE(reader.ReadSimpleKeyValuePair(u'=', key, value));
    EXPECT_EQ(reader.ToString(), "TextReader { pos=22, line=6 }");
}

TEST_F(ParsingTest, AStateOutlastsTheReadAndTheText) {
    TextReader reader(u"a//b c");
    TextReader::Text word;
    EXPECT_TRUE(reader.ReadUnquotedWord(word) && reader._pIsInLineComment());
    // SetText puts position and line back to 0 and 1 but keeps the line-comment state left by the
    // old text, so the next read is refused although the new text is a plain d.
    reader.SetText(u"d");
    EXPECT_FALSE(reader.ReadIdentifier(word));
    EXPECT_EQ(TakeErrors("ReadIdentifier: Unexpected reader state: TextReader { pos=0, line=1 }"), 1);
}

// x is 3 throughout. Powers group from the right, so 2^3^2 is 2^9 = 512, while subtraction groups
// from the left. A leading minus binds tighter than a power: -x^2 is (-3)^2 = 9. int cuts towards
// zero and sign(0) is 1, giving -2 + 1 = -1.
TEST_F(ParsingTest, EvaluatesAlgebra) {
    const std::pair<const char*, float> cases[] = {{"2^3^2", 512},
                                                   {"1-2-3", -4},
                                                   {"-2^2", 4},
                                                   {"-x^2", 9},
                                                   {"2^-1", 0.5f},
                                                   {"2--1", 3},
                                                   {"2*-x", -6},
                                                   {"2x^2 + 3", 21},
                                                   {"3(x+1)", 12},
                                                   {"x(2)X", 18},
                                                   {"max(1+1, min(x, 9)) / 2", 1.5f},
                                                   {"int(-2.7)+sign(0)", -1},
                                                   {"int(10^30)", 0x1p31f}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(SimpleMathExpression::EvaluateForX(text, 3), expected) << text;
    // A parser that recursed for each bracket would need 200,000 nested calls here and could
    // exhaust the stack.
    const int depth = 200'000;
    EXPECT_EQ(SimpleMathExpression::EvaluateForX(std::string(depth, '(') + "x" + std::string(depth, ')'), 3), 3);
}

TEST_F(ParsingTest, AHandlerSuppliesNamesAndFunctions) {
    const auto handler = [](const std::string& name, SimpleMathExpression::IValueStack& stack) {
        // values[0] starts as 10, the answer for top_speed. For diff both slots are overwritten
        // with the arguments in written order, so 10 - 4 leaves 6.
        float values[2] = {10};
        if (name == "diff" && stack.PopValues(2, values)) values[0] -= values[1];
        stack.PushValues({values, 1});
        return name == "diff" || name == "top_speed";
    };
    EXPECT_EQ(SimpleMathExpression::Evaluate("diff(top_speed, 4)", SimpleMathParser::PROGRAM, handler), 6);

    // PROGRAM takes no implied multiplication, so 2x fails here although EvaluateForX accepts it.
    // An unclosed bracket is reported as an unhandled token, not as a parse failure.
    const std::pair<const char*, const char*> failures[] = {
        {"2x", "Failed to parse"},      {"1+2)", "Failed to parse"}, {"1,2", "Failed to parse"},
        {"5%2", "Failed to parse"},     {"", "Failed to evaluate"},  {"1+", "Failed to evaluate"},
        {"(1+2", "Unhandled token: ("}, {"sin(", "Missing operand"}};
    for (const auto& failure : failures) {
        EXPECT_THAT([&] { SimpleMathExpression::Evaluate(failure.first, SimpleMathParser::PROGRAM, handler); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(failure.second)))
            << failure.first;
    }
}

TEST_F(ParsingTest, NoiseNeverCrashesOrHangs) {
    const std::string alphabet = "x1.-^%,()[]{}'\"\\/* \n=";
    engine::Log::SetConsole(false, false);
    for (int round = 0; round < 3000; ++round) {
        std::string text(engine::Random::Range(0, 10), ' ');
        for (char& c : text) c = alphabet[engine::Random::Range(0, static_cast<int>(alphabet.size()))];

        TextReader reader(engine::ToUtf16(text));
        TextReader::Text key, value;
        reader.ReadSimpleKeyValuePair(u'=', key, value);
        // The tilde is not in the alphabet, so this read has to run to the end of the text.
        reader.ReadChars(u'~', false, round % 2 == 0, &value);
        EXPECT_FALSE(reader.HasCurrentChar(key.assign(1, u' ')[0])) << text;
        try {
            SimpleMathExpression::EvaluateForX(text, 1);
        } catch (const std::runtime_error&) {
            // Refusing is the expected outcome for most of them.
        }
    }
    // The number of reader errors depends on the random text, so it is taken but not compared.
    TakeErrors("[TextReader] ");
}

}  // namespace
