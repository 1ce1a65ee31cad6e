/*
 * Checks how labels turn text into glyphs: which tags are parsed, how lines wrap and shrink, which
 * link lies under a point, and how glyphs are framed in the atlas. Parsing and layout are called
 * directly, without a canvas; finding links needs a label on the screen. Widths are given as
 * multiples of a measured word, so those checks don't depend on the font's exact metrics.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/text/GlyphAtlas.h"
#include "engine/gui/text/RichText.h"
#include "support/GuiTest.h"

using namespace engine;

namespace {

using LabelTest = GuiTest;

TEST_F(LabelTest, OnlyKnownTagsAreTakenOut) {
    // A tag with a value that can't be read stays in the text like an unknown one, and so does a
    // lone "<". A closing tag with nothing to close is still taken out.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><i>b</i><u>c</u><br><size=50%>d</size>", "abc\nd"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=nope>a<sprite>", "<color=nope>a<sprite>"},
        {"</color></size>a<", "a<"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string plain;
        for (const StyledCharacter& styled : RichText::Parse(text, {}).characters) plain += styled.character;
        EXPECT_EQ(ToUtf8(plain), expected);
    }
}

TEST_F(LabelTest, ColoursNest) {
    const auto text = RichText::Parse("<color=#FF000080>a<#00ff00>b</color>c</color>d", {}).characters;
    ASSERT_EQ(text.size(), 4u);
    // Compared as hex, because 80 is 128 of 255 and not exactly a half.
    EXPECT_EQ(ToHex(*text[0].color), ToHex(Color(1, 0, 0, 0.5f)));
    EXPECT_EQ(text[1].color, Color::Green());
    EXPECT_EQ(text[2].color, text[0].color);
    // Outside the tags there is no colour at all, not a default one.
    EXPECT_FALSE(text[3].color);
}

TEST_F(LabelTest, WrapsBetweenWordsAndShrinksToFit) {
    const float word = TextLayout::Make("word", {}, {}).size.x;
    const TextStyle wrapping{.alignment = TextAnchor::TopRight, .wraps = true, .shrinks = false};
    // Two and a half words of width hold two words but not three, hence two lines.
    const TextLayout lines = TextLayout::Make("word word word", wrapping, {word * 2.5f, 10});
    EXPECT_EQ(lines.lineCount, 2);
    // Aligned right, the last glyph has to end at the box's edge.
    EXPECT_NEAR(lines.glyphs.back().pen.x + lines.glyphs.back().advance, word * 2.5f, 0.01f);
    // No letter fits a width of 1, so the word breaks between letters, one to a line.
    EXPECT_EQ(TextLayout::Make("word", wrapping, {1, 10}).lineCount, 4);
    // A line that a break begins starts at its first letter, as wide as the same line alone.
    const TextLayout broken = TextLayout::Make("word\nword", wrapping, {word * 2.5f, 10});
    EXPECT_EQ(broken.lineCount, 2);
    EXPECT_NEAR(broken.glyphs.back().pen.x + broken.glyphs.back().advance, word * 2.5f, 0.01f);
    EXPECT_NEAR(broken.size.x, word, 0.01f);

    EXPECT_NEAR(TextLayout::Make("word", {}, {word / 2, 100}).size.x, word / 2, 0.1f);
    // At full size this width holds one word a line, which makes four lines; shrinking has to go
    // on until two words share a line.
    const TextLayout fitted = TextLayout::Make("word word word word", {.wraps = true}, {word * 1.5f, 60});
    EXPECT_EQ(fitted.lineCount, 2);
    EXPECT_LE(fitted.size.x, word * 1.5f);
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
    SpawnCanvas(R"({"name": "A", "components": {"Text":
        {"text": "plain text<br><link=\"https://a.example\">first</link><br><link=b>second</link>"}}})");
    const Ref<Text> text = Get<Text>("A");
    // The three lines are 42 apart around the middle. This point is on the first, which has no
    // link; the next is level with the first link but beside it.
    EXPECT_EQ(text->FindLinkAt({640, 402}), -1);
    EXPECT_EQ(text->FindLinkAt({900, 360}), -1);
    EXPECT_EQ(text->LinkId(text->FindLinkAt({640, 360})), "https://a.example");
    EXPECT_EQ(text->LinkId(text->FindLinkAt({640, 318})), "b");
}

TEST_F(LabelTest, AMalformedFontIsRefusedByName) {
    Resources::AddText("fonts/Broken.ttf", "not a font");
    EXPECT_FALSE(Resources::Load<Font>("fonts/Broken"));
    EXPECT_EQ(TakeErrors("Broken.ttf"), 1);
}

}  // namespace

// Reads each glyph's rectangle back from the texture and looks at its pixels. Letters with strokes
// that reach their outer edges show at once if the frame cuts them off.
TEST_F(LabelTest, EachGlyphOfTheAtlasIsFramedWholeWithABlankBorder) {
    GlyphAtlas atlas;
    const Ref<Font> font = Font::Bold();
    for (const char32_t character : std::u32string(U"HMWIOX")) {
        const GlyphAtlas::Entry& entry = atlas.Find(*font, font->Find(character).index, 40, 0);
        ASSERT_TRUE(entry.texture);
        const int size = entry.texture->Width();
        // The uv rectangle is in parts of the texture, and the right and top pixels are inclusive,
        // hence the -1. The width scales both axes, which takes a square texture.
        const int left = RoundToInt(entry.uv.x * size), right = RoundToInt(entry.uv.XMax() * size) - 1;
        const int bottom = RoundToInt(entry.uv.y * size), top = RoundToInt(entry.uv.YMax() * size) - 1;
        EXPECT_EQ(right - left + 1, RoundToInt(entry.box.width));
        int ink = 0, inkedBorder = 0;
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                const float alpha = entry.texture->GetPixel(x, y).a;
                ink += alpha > 0.5f;
                // Even the faintest pixel counts on the border, as it would mean that the glyph's
                // soft edge is cut, while ink needs more than half.
                inkedBorder += alpha > 0 && (x == left || x == right || y == bottom || y == top);
            }
        }
        EXPECT_GT(ink, 40) << static_cast<char>(character);
        EXPECT_EQ(inkedBorder, 0) << static_cast<char>(character);
    }
}
