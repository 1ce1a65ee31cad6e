/*
 * Pins the edge cases of the text and enumeration helpers through small tables of input and
 * expected result. The enumeration has an alias, a gap and an unsorted declaration, which the
 * lookups have to cope with.
 */
#include "core/text/TextUtils.h"

#include "core/text/EnumUtils.h"
#include "support/EngineTest.h"

using namespace Utils;
using namespace TavrinEngine::EnumUtils;

namespace {

using TextUtils = EngineTest;
ENGINE_ENUM(Tongue, FR = 2, EN = 1, English = 1, DE = 5);

TEST_F(TextUtils, WritesIdsSizesAndLabels) {
    // Characters are counted in UTF-16 units: the slash and é give one underscore each, the emoji
    // two, which makes four.
    EXPECT_EQ(MakeSafeIDStr("Timer 1/é😀a"), "Timer_1____a");
    EXPECT_EQ(MakeSafeIDStr("Timer", 3), "Tim");
    EXPECT_EQ(MemSizeToString(-2048, "0.0"), "-2.0 KB");
    EXPECT_EQ(MemSizeToString(int64_t{1} << 50, "0.0"), "1024.0 TB");
    // The unit is filled up to two characters, so "B" takes as much room as "KB".
    EXPECT_EQ(MemSizeToString(0, "0.##", 2), "0 B ");
    // Leading underscores go, an inner one stays, and a run of capitals is split before its last
    // letter.
    const std::pair<const char*, const char*> labels[] = {{"_maxHealth", "Max Health"},
                                                          {"HTTPServer", "HTTP Server"},
                                                          {"version2Name", "Version2 Name"},
                                                          {"my_Var", "My_Var"},
                                                          {"___", ""}};
    for (const auto& [name, label] : labels) EXPECT_EQ(FormatLikeInspectorVariable(name), label);
}

TEST_F(TextUtils, WildcardPartsMayNotOverlap) {
    // Without a star the pattern must cover the whole text. A star may stand for nothing, but
    // "a*a" still needs two separate letters.
    const std::tuple<const char*, const char*, bool> cases[] = {{"hello world", "h*o*d", true},
                                                                {"hello world", "h*x*d", false},
                                                                {"", "*", true},
                                                                {"ab", "ab", true},
                                                                {"abab", "ab", false},
                                                                {"a", "a*a", false},
                                                                {"ab", "*b*b", false},
                                                                {"a", "a**", true}};
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(TextMatchesWildcardPattern(text, pattern), matches) << pattern;
    // With '?' as the wildcard the star is an ordinary character, and '?' covers "bc".
    EXPECT_TRUE(TextMatchesWildcardPattern("a*bc", "a*?", '?'));
    EXPECT_EQ(Extensions::SafeIndexOf("abc", "bc", 2), -1);
}

TEST_F(TextUtils, ListsAndLooksUpEnumerations) {
    // The argument lists what to leave out. The result is sorted by value and holds the aliased 1
    // once.
    EXPECT_THAT(CreateValueArray<Tongue>({Tongue::DE}), testing::ElementsAre(Tongue::EN, Tongue::FR));
    EXPECT_EQ(FromStringMap<Tongue>(false).Lookup("english"), Tongue::EN);
    // Case counts here, so "en" is not found and the given default DE comes back.
    EXPECT_EQ(FromStringMap<Tongue>(Tongue::DE).Lookup("en"), Tongue::DE);
    EXPECT_FALSE(EnumHasValue<Tongue>(2));
    Tongue parsed{};
    EXPECT_TRUE(ToEnum(2, parsed));
    EXPECT_FALSE(ToEnum("de", parsed));
    // The failed parse of "de" left the earlier result in place.
    EXPECT_EQ(parsed, Tongue::FR);
}

}  // namespace
