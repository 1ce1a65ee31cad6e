/*
 * Checks the text helpers on literal inputs: numbers to text and back, patterns, splitting and
 * collating, encodings, spelling hints and URL escapes. Many inputs sit on an edge, such as a
 * rounding tie, an overflow or a cut-off byte sequence, so the expected values are the contract
 * that a change to the helpers has to keep. The tests share no state.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include "engine/base/Url.h"
#include "engine/math/Vector.h"

using namespace engine;
using testing::ElementsAre;

TEST(Text, WritesNumbersInEachFormat) {
    // Ties round away from zero, and on the decimal digits: the double nearest 2.675 lies slightly
    // below it, yet F2 gives 2.68. A negative value that rounds to zero loses its minus. Without a
    // format the last digits of 0.1 + 0.2 are dropped; R keeps them.
    const std::tuple<double, const char*, const char*> cases[] = {
        {61.5, "", "61.5"},        {1000, "", "1000"},
        {-0.0, "", "0"},           {0.1 + 0.2, "", "0.3"},
        {1e20, "", "1E+20"},       {0.0001, "", "0.0001"},
        {-1.5e-5, "", "-1.5E-05"}, {0.1 + 0.2, "R", "0.30000000000000004"},
        {2.675, "F2", "2.68"},     {-0.001, "F2", "0.00"},
        {0.005, "F2", "0.01"},     {1.25, "F10", "1.2500000000"},
        {999.5, "n0", "1,000"},    {-1234567, "N0", "-1,234,567"},
        {2.5, "0", "3"},           {59.5, "00", "60"},
        {7, "00", "07"},           {0, "0.##", "0"},
        {1.5, "0.##", "1.5"},      {1.999, "0.##", "2"},
        {500, "0.0", "500.0"},     {0.256, "0%", "26%"},
        {NAN, "F2", "NaN"},        {-INFINITY, "", "-Infinity"}};
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected);

    EXPECT_EQ(ToText(1 / 3.0f), "0.3333333");
    EXPECT_EQ(ToText(1e7f), "1E+07");
    EXPECT_EQ(ToText(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(ToText(UINT64_MAX), "18446744073709551615");
    // The 2 is a least width, not a limit: a 32-bit -1 keeps all eight digits.
    EXPECT_EQ(ToText(-1, "X2"), "FFFFFFFF");
    EXPECT_EQ(ToText(1234.5, "N1", {',', '.'}), "1.234,5");
}

TEST(Text, FillsPatternsAndKeepsBrokenPlaces) {
    EXPECT_EQ(FormatText("{1:0}s {0} {{{2}}} {3}", "go", 2.5f, true, Vector2(1, 2)), "3s go {True} (1.00, 2.00)");
    // Widths count characters, not bytes: ± takes two bytes in UTF-8 and still gets two spaces to
    // make three.
    EXPECT_EQ(FormatText("[{0,3}|{0,-3}]", std::string("±")), "[  ±|±  ]");
    // With one argument there is no {1}; that place, a name and an unclosed brace stay as written.
    EXPECT_EQ(FormatText("{1} {x} {0", 5), "{1} {x} {0");
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(TryParseInt(" +42 "), 42);
    for (const char* bad : {"", "+", "+-1", "1.0", "1,000", "2147483648", "0x1"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    EXPECT_FALSE(TryParseULong("-1"));
    EXPECT_EQ(TryParseBool(" tRUE"), true);
    EXPECT_FALSE(TryParseBool("1").has_value());

    EXPECT_EQ(TryParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(TryParseDouble("-1.5E+02"), -150);
    EXPECT_EQ(TryParseDouble("1,5", {',', '.'}), 1.5);
    // Too small for a float becomes zero, while 1e60, too large for one, is refused below.
    EXPECT_EQ(TryParseFloat("1e-60"), 0.0f);
    for (const char* bad : {"", ".", "1e", "1.2,3", "inf", "1e60", "1 2"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
    EXPECT_EQ(TryParseDoubleAnyStyle("(12.5)"), -12.5);
    EXPECT_EQ(TryParseDoubleAnyStyle("3-"), -3);
}

TEST(Text, CutsAndCompares) {
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    // The scan goes on behind each replacement; reading its result again would shrink this to "a".
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Trim(" \t\n"), "");
    // By character code both results would be the other way round, as capitals come first there.
    EXPECT_LT(Collate("apple", "Banana"), 0);
    EXPECT_LT(Collate("a", "A"), 0);
}

TEST(Text, ConvertsEncodingsAndReplacesMalformedInput) {
    EXPECT_EQ(ToUtf16("a±€😀"), u"a±€😀");
    EXPECT_EQ(ToUtf8(u"a±€😀"), "a±€😀");
    // Each broken sequence gives one replacement character: the cut-off E2 82, the encoded
    // surrogate ED A0 80, and FF.
    EXPECT_EQ(ToUtf32("\xe2\x82z\xed\xa0\x80\xff"), U"\ufffdz\ufffd\ufffd");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xd83d)), "\ufffd");
}

TEST(Text, FindsTheNearestSpellingOfASlipOnly) {
    const std::vector<std::string> names = {"screen", "scene", "_healthMaxBase", "UI_Click", "UI_Swipe"};
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"screne", "screen"},                  // two letters swapped count as one edit, and the first of a tie wins
        {"_healthMaxBsae", "_healthMaxBase"},  // also deep in a long name
        {"ui_clik", "UI_Click"},               // whatever the case
        {"UI_Boom", std::nullopt},             // too far from any
        {"scene", std::nullopt},               // no slip at all
        {"", std::nullopt}};
    for (const auto& [text, nearest] : cases) EXPECT_EQ(NearestSpelling(text, names), nearest) << text;
    EXPECT_EQ(DidYouMean("UI_Swip", names), "; did you mean \"UI_Swipe\"?");
    EXPECT_EQ(DidYouMean("Nothing", names), "");
}

TEST(Url, EscapesAndReadsBack) {
    EXPECT_EQ(UrlEscape("a b&c=~*(é)+"), "a+b%26c%3d~*(%c3%a9)%2b");
    EXPECT_EQ(UrlUnescape("a+b%26%C3%a9%2b"), "a b&é+");
    // A percent sign without two hex digits stays; "%-1" catches a number parser that accepts a
    // sign.
    EXPECT_EQ(UrlUnescape("%zz%-1%4"), "%zz%-1%4");
}
