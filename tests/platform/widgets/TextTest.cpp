/*
 * Follows text from rich markup to drawn letters: RichText parses and cuts tags, LineBreaks marks
 * where a line may end, ShapedText turns the text into glyphs and wraps them to a width, and Label
 * measures and draws the result. The fixture's tests compare line ends, glyph data and the boxes
 * that a label paints. Many expected numbers depend on the widths of the default font, so a change
 * of font or default size moves them.
 */
#include "platform/base/Strings.h"
#include "platform/render/Painter.h"
#include "platform/scene/Scene.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/ShapedText.h"
#include "platform/widgets/Label.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

TEST(RichTextTest, OnlyKnownTagsVanish) {
    // A tag counts as known only with a usable value: "plaid" and "-4" leave theirs standing as
    // text. A closing tag that closes nothing still vanishes.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><i>b<color=#FF0000>c</color><size=80%>d</size><br>e", "abcd\ne"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<u>a</u><color=plaid>b<size=-4><", "<u>a</u><color=plaid>b<size=-4><"},
        {"</b></color>a<>", "a<>"},
    };
    for (const auto& [rich, plain] : cases) {
        EXPECT_EQ(RichText::Plain(rich), plain);
        // Escaping must survive a text that already holds "<lt>", the escape for "<" itself;
        // otherwise it would come back as a bare "<".
        EXPECT_EQ(RichText::Plain(RichText::Escape(rich + "<lt>")), rich + "<lt>");
    }
}

TEST(RichTextTest, CountsAndCutsByVisibleCharacters) {
    const std::string text = "e\u0301<color=#00FF00>ñ<lt>b</color>!";
    // The five are e with its accent, ñ, the "<" written as a tag, b and "!". A cut keeps the tags
    // before the last character it takes and adds no closing ones, so Left(text, 2) ends with the
    // colour still open.
    EXPECT_EQ(RichText::Length(text), 5u);
    EXPECT_EQ(RichText::Left(text, 0), "");
    EXPECT_EQ(RichText::Left(text, 2), "e\u0301<color=#00FF00>ñ");
    EXPECT_EQ(RichText::Left(text, 3), "e\u0301<color=#00FF00>ñ<lt>");
    EXPECT_EQ(RichText::Left(text, 99), text);
}

TEST(RichTextTest, AClosingTagReturnsToTheOuterStyle) {
    // Colour and size close independently, so the tags may overlap. The runs are a in blue at 20,
    // b in red at 20, since closing blue uncovers red while 50% of 40 still holds, and c with no
    // colour at 40.
    const auto runs = RichText::Parse("<color=red><color=blue><size=50%>a</color>b</size></color>c", {.Size = 40});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].Style.Color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].Style.Size, 20);
    EXPECT_EQ(runs[2].Style.Color, std::nullopt);
    EXPECT_EQ(runs[2].Style.Size, 40);
}

TEST(LineBreaksTest, AFlagIsOnePairThatNeverBreaksAndOtherTextBreaksAsItDid) {
    // The bytes after which a line may end.
    const auto breaks = [](std::string_view text) {
        const std::string marks = LineBreaks::Find(text);
        std::vector<std::size_t> after;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // The end of the text carries a different mark, which is why no case lists its last
            // byte.
            if (marks[i] == LineBreaks::MayBreak) after.push_back(i);
        }
        return after;
    };
    // Offsets are in bytes. In the first case 7 is the hyphen, and the dash may have a break on
    // both sides: after a at 34 and after its own last byte at 37. A flag is two halves of four
    // bytes, so two flags break after 7 and 15, and an accent or joiner between the halves does
    // not part them.
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"One two-three (four) 5%, $6 «x» a—b", {3, 7, 13, 20, 24, 27, 33, 34, 37}},
        {"don't e\u0301t\u00E9\u00A0x \u4E00\u4E8C", {5, 15, 18}},
        {"\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9\U0001F1EE", {7, 15}},
        {"a \U0001F1EE\U0001F1F9 b", {1, 10}},
        {"$\U0001F1EE\U0001F1F9%", {0, 8}},
        {"(\U0001F1EE\U0001F1F9)!", {}},
        {"\U0001F1EE\u0301\U0001F1F9\U0001F1EE\u200D\U0001F1F9", {9}},
        {"a\xFF\xF0\x9F\x87?b \xEF\xBF\xBF\xEF\xBF\xBF", {5, 7}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(breaks(text), expected) << text;
}

class TextTest : public AppTest {
protected:
    // Paints the label alone, without running a frame, and returns its quads' boxes in drawing
    // order. Spaces and line ends add no quad, so the count equals the number of visible letters.
    static std::vector<Rect> Drawn(const Label& label) {
        Painter painter(Scene::kCanvasSize);
        painter.Place({}, Color::White(), Scene::Root()->LocalRect());
        label.Draw(painter);
        std::vector<Rect> boxes;
        for (const Quad& quad : painter.Quads()) boxes.push_back(quad.Bounds());
        return boxes;
    }
};

TEST_F(TextTest, LinesBreakBetweenWordsAndOnlyThenInsideThem) {
    // Measured rather than written as a number, so the cases hold whatever the width of an m.
    const float width = ShapedText("mmm mmm", {}).Wrap(ShapedText::kUnlimited).Size.X;
    // A line's End counts past its trailing space or line end, and not in bytes: U+2028 takes
    // three, yet its line ends at 2. The space that would overflow does not force a break, so "mmm
    // mmm " ends at 8. A word too long for the line splits after six letters, because a seventh m
    // is wider than the space it replaces.
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"mmm mmm mm", {8, 10}},
        {"m\n\nm", {2, 3, 4}},
        {"mmmm-mmmm", {5, 9}},
        {"mmmmmmmmm", {6, 9}},
        {"", {}},
        {"m\u2028m", {2, 3}},
        {"m\u2029m", {2, 3}},
        {"m\u0085m", {2, 3}},
        {"m\vm", {2, 3}},
        {"m\fm", {2, 3}},
        {"m\rm", {2, 3}},
        {"m\r\nm\rm", {3, 5, 6}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::size_t> ends;
        for (const auto& line : ShapedText(text, {}).Wrap(width).Lines) ends.push_back(line.End);
        EXPECT_EQ(ends, expected) << text;
    }
    // Even with no room at all a line takes one character, so wrapping gets to the end.
    EXPECT_EQ(ShapedText("abc", {}).Wrap(-5).Lines.size(), 3u);

    const ShapedText flags("\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9 \U0001F1EE\U0001F1F9", {});
    std::vector<int> firstCharacters;
    for (const auto& line : flags.Wrap(1).Lines) firstCharacters.push_back(flags.Glyphs().at(line.First).Character);
    // A flag is one character and stays whole at width 1. Character 2 is the space, which stays on
    // the second flag's line, so the third line starts at 3.
    EXPECT_EQ(firstCharacters, (std::vector{0, 1, 3}));
}

TEST_F(TextTest, ALineEndTakesNoRoomAndDrawsNothing) {
    auto* label = Make(R"(<Label name="a" size="600 400"/>)")->GetComponent<Label>();
    for (const std::string lineEnd : {"\n", "\r\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        const std::string text = "m" + lineEnd + "m";
        const ShapedText shaped(text, {});
        for (const ShapedText::Glyph& glyph : shaped.Glyphs()) {
            if (glyph.Character != 1) continue;
            EXPECT_EQ(glyph.Advance, 0) << testing::PrintToString(lineEnd);
            EXPECT_EQ(glyph.Face, Face::Text) << testing::PrintToString(lineEnd);
        }
        label->SetText(text);
        EXPECT_EQ(Drawn(*label).size(), 2u) << testing::PrintToString(lineEnd);
    }
    // The line breaker also marks the end of every text as a line's end.
    label->SetText("abc");
    // That mark must not be taken for a line end in the text, or the last letter would be skipped
    // when drawing.
    EXPECT_EQ(Drawn(*label).size(), 3u);
    EXPECT_FALSE(ShapedText("abc", {}).Glyphs().back().EndsLine);
}

TEST_F(TextTest, ATableOfTheSamplesTextsBreaksAsBefore) {
    struct Case {
        std::string Text;
        std::vector<std::size_t> At400, At900;
    };
    // The numbers are line ends at widths 400 and 900, with tags left out and <br> counted as one
    // character. In the first text 24 closes "For a hundred years the ", and 119 followed by 120
    // is the empty line between the paragraphs.
    const Case cases[] = {
        {"For a hundred years the Tide Bell has rung at dusk, and the fog that makes people forget has stayed outside "
         "the walls.\n\nTonight the bell is silent and its keeper has vanished. Her apprentice has until midnight to "
         "learn why, and everyone she asks is hiding something.",
         {24, 46, 69, 93, 119, 120, 147, 166, 191, 213, 237, 256, 266},
         {56, 112, 119, 120, 180, 237, 266}},
        {"Satu paket, satu tanda tangan, lalu pergi sebelum hujan meteor. Begitu rencananya.\n\nNamun suar Relai K-1 "
         "padam, sebuah feri sedang mendekat, dan robotnya yang sangat sopan hanya punya sisa baterai empat persen.",
         {23, 42, 64, 83, 84, 105, 124, 145, 166, 189, 210},
         {56, 83, 84, 131, 184, 210}},
        {"There is a book that is never the same twice.\nTowns rise from its pages, and stars fall between its "
         "lines.\nEveryone in it is waiting to hear what you will say.",
         {24, 46, 66, 88, 107, 133, 159},
         {46, 107, 159}},
        {"Warga kota telah urunan.\nTerimalah 10 permata dan satu Tiket Kuningan sebagai tanda terima kasih.",
         {25, 46, 70, 91, 97},
         {25, 78, 97}},
        {"Unlock the quiz “{0}”?<br>{2}: <b>{1:n0}</b>", {23, 34}, {23, 34}},
        {"The game can't store its data: the disk is full or read-only, or the save file is damaged. Your last save is "
         "untouched.",
         {25, 51, 79, 101, 119},
         {62, 119}},
        {"Untuk sementara, berpindahlah sesukamu di antara bagian-bagian sebuah bab. Bayar {0}, atau tonton iklan "
         "singkat agar gratis.",
         {17, 39, 63, 86, 112, 124},
         {49, 104, 124}},
        {"He reads to the end. Nobody moves. Then the baker, who cannot recall his own name, puts up his hand. "
         "\"I have one about a dog,\" he says. \"It's a good one.\"",
         {21, 44, 69, 91, 113, 136, 154},
         {51, 104, 154}},
        {"Nine per cent! Colours! I remember now: there is a maintenance crank behind the core. I had turned that "
         "thought off to save power.",
         {26, 49, 69, 92, 116, 130},
         {51, 104, 130}},
    };
    const auto ends = [](const ShapedText& shaped, float width) {
        std::vector<std::size_t> ends;
        for (const auto& line : shaped.Wrap(width).Lines) ends.push_back(line.End);
        return ends;
    };
    for (const auto& [text, at400, at900] : cases) {
        const ShapedText shaped(text, {});
        EXPECT_EQ(ends(shaped, 400), at400) << text;
        EXPECT_EQ(ends(shaped, 900), at900) << text;
    }
}

TEST_F(TextTest, KernsFallsBackAndSurvivesBrokenBytes) {
    const auto width = [](const char* text) { return ShapedText(text, {}).Wrap(ShapedText::kUnlimited).Size.X; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
    const ShapedText star("a★", {.Font = Font::display});
    EXPECT_EQ(star.Glyphs().at(1).Face, Face::Fallback);
    // Index 0 is a font's glyph for a missing character, so the fallback face must really hold the
    // star.
    EXPECT_NE(star.Glyphs().at(1).Index, 0u);
    // Here a tag splits the bytes of one character, next to bytes that cannot start or finish one.
    // Shaping has to carry on and still give some width.
    EXPECT_GT(width("\xFF<b>\xE2\x82</b>\x80 \xF0"), 0);
}

TEST_F(TextTest, EveryCodePointLaysOutAloneAndBesideAFlagHalf) {
    // Surrogates too, written as three bytes each as a broken text would hold them.
    const auto append = [](std::string& text, char32_t code) {
        const auto byte = [&](unsigned value) { text += static_cast<char>(value); };
        if (code < 0x80) return byte(code);
        if (code < 0x800) return byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F));
        if (code < 0x10000) return byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F));
        byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    };
    constexpr char32_t kChunk = 0x40000;
    for (const bool besideAFlagHalf : {false, true}) {
        for (char32_t first = 0; first <= 0x10FFFF; first += kChunk) {
            std::string text;
            // The range does not divide evenly into chunks: the fifth starts at 0x100000 and stops
            // at 0x10FFFF, hence the second condition.
            for (char32_t code = first; code < first + kChunk && code <= 0x10FFFF; ++code) {
                append(text, code);
                if (besideAFlagHalf) append(text, U'\U0001F1EE');
            }
            const ShapedText shaped(text, {});
            EXPECT_EQ(shaped.CharacterCount(), static_cast<int>(Strings::Length(text)));
            EXPECT_GT(shaped.Wrap(800).Lines.size(), 1u) << std::hex << static_cast<unsigned>(first);
        }
    }
}

TEST_F(TextTest, ALabelMeasuresAtOnceAndShrinksToFit) {
    auto* label = Make(R"(<Label name="a" size="300 60" fontSize="50"/>)")->GetComponent<Label>();
    label->SetText("Short");
    // No frame runs between setting the text and measuring it. One line at size 50 is 60 high,
    // which just fits the label; the longer text needs two lines, 120, and overflows.
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 60);
    label->SetText("A good deal longer");
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 120);
    EXPECT_TRUE(label->Overflows());
    label->SetMinFontSize(20);
    EXPECT_FALSE(label->Overflows());
    EXPECT_LT(Drawn(*label).back().Max().X - Drawn(*label).front().Min.X, 305);
}

TEST_F(TextTest, ARevealLeavesEveryLetterInItsPlace) {
    auto* label = Make(R"(<Label name="a" size="200" text="One &lt;b>enormous&lt;/b> word"/>)")->GetComponent<Label>();
    std::vector<Rect> whole = Drawn(*label);
    label->SetVisibleCharacters(6);
    // Six characters are "One en", but the space has no quad, so five boxes remain. They must
    // equal those of the full text, so that a word does not jump to another line while it is being
    // revealed.
    whole.resize(5);
    EXPECT_EQ(Drawn(*label), whole);
    EXPECT_EQ(label->ShownText(), "One en");
}

}  // namespace
}  // namespace narvelle
