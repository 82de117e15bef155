/*
 * Checks rich text from raw string to drawn triangles. The first two tests call the parser and the
 * UTF-8 decoder alone; the others share a fixture with one 300 by 200 label under a canvas, and
 * read line numbers, baselines and glyph corners back from its text info. Some tests repoint the
 * shared font library and must put its folder back, or later layouts would find no fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/resources/FontLibrary.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace Vexo::Engine;

// The fields of an expected run are text, colour, size factor, absolute size and style bits. A
// size of 50% sets the factor to 0.5 and leaves the absolute size at 0; a size of 20 does the
// reverse and keeps the factor at 1. Bold is 1 and italic adds 2, so italic inside bold gives 3.
TEST(RichTextParse, TagsSplitRunsAndMalformedTagsStay) {
    const Color white = Color::White();
    const Color red = Color::FromBytes(255, 0, 0);
    struct Case {
        const char* input;
        std::vector<RichTextRun> expected;
    };
    // Tags that are not understood stay in the text and split nothing: underline, a colour by
    // name, a size without a number, an unfinished tag. A closing tag with nothing open is dropped
    // instead, as after the bad size. An opening tag left unclosed holds to the end of the string,
    // and empty input gives no runs rather than one empty run.
    const Case cases[] = {
        {"plain", {{"plain", white, 1, 0, 0}}},
        {"a<color=#ff0000>b</color>c", {{"a", white, 1, 0, 0}, {"b", red, 1, 0, 0}, {"c", white, 1, 0, 0}}},
        {"<b>x<i>y</i></b>", {{"x", white, 1, 0, 1}, {"y", white, 1, 0, 3}}},
        {"<size=50%>s</size>", {{"s", white, 0.5f, 0, 0}}},
        {"<size=20>s", {{"s", white, 1, 20, 0}}},
        {"<color=#00ff0080>g", {{"g", Color::FromBytes(0, 255, 0, 128), 1, 0, 0}}},
        {"1 < 2 <u>x</u>", {{"1 < 2 <u>x</u>", white, 1, 0, 0}}},
        {"<color=red>x", {{"<color=red>x", white, 1, 0, 0}}},
        {"<size=%>x</b>", {{"<size=%>x", white, 1, 0, 0}}},
        {"open <b", {{"open <b", white, 1, 0, 0}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ParseRichText(c.input, white, 0, true), c.expected);
    }
    EXPECT_EQ(ParseRichText("<b>x</b>", white, 0, false),
              (std::vector<RichTextRun>{{"<b>x</b>", white, 1, 0, 0}}));
}

TEST(RichTextParse, Utf8DecodesAccentsAndReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("àéîôùçœ"), U"àéîôùçœ");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              U"\uFFFDb");
    // A cut three-byte sequence is replaced byte by byte, so its two bytes give two replacement
    // characters.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

namespace {
// The scene owns the label and its text component; the pointer kept here is borrowed and good only
// until the reset in TearDown.
class TextLayout : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Main().Reset();
        auto& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        auto& o = SceneObject::Create("Label", &canvas);
        // Around a centred origin this spans -150 to 150 across and -100 to 100 upwards, the
        // limits used in the checks.
        o.GetRectTransform()->SetSizeDelta({300, 200});
        text = &o.AddComponent<Text>();
        text->SetFontSize(30);
    }
    void TearDown() override { SceneManager::Main().Reset(); }
    Text* text = nullptr;
};
}  // namespace

TEST_F(TextLayout, CharactersCarryVisibilityBaselineAndBounds) {
    text->SetText("Là <b>où</b>\nça");
    const TextInfo& info = text->GetTextInfo();
    // Tags take no character slot, but the space and the line break do. This is an assert because
    // the indices below would run off a shorter array.
    ASSERT_EQ(info.characterCount, 8);  // L à ␠ o ù \n ç a
    EXPECT_EQ(info.lineCount, 2);
    EXPECT_EQ(info.characterInfo[1].character, U'à');
    EXPECT_FALSE(info.characterInfo[2].isVisible);
    EXPECT_FALSE(info.characterInfo[5].isVisible);
    EXPECT_TRUE(info.characterInfo[3].isVisible);
    EXPECT_EQ(info.characterInfo[3].style, FontStyleBold);
    EXPECT_EQ(info.characterInfo[6].lineNumber, 1);
    // y is up: the second line's baseline is lower, and glyphs sit on their baseline.
    EXPECT_LT(info.characterInfo[6].baseLine, info.characterInfo[0].baseLine);
    EXPECT_NEAR(info.characterInfo[0].bottomLeft.y, info.characterInfo[0].baseLine, 1.0f);
    EXPECT_GT(info.characterInfo[0].topLeft.y, info.characterInfo[0].baseLine + 15);
    // Top-left alignment: the first glyph starts at the rect's left edge, below its top.
    EXPECT_NEAR(info.characterInfo[0].bottomLeft.x, -150, 4.0f);
    EXPECT_LT(info.characterInfo[0].topLeft.y, 100.5f);
    EXPECT_GT(info.characterInfo[1].bottomLeft.x, info.characterInfo[0].bottomRight.x - 1);
    // Four vertices per visible character.
    EXPECT_EQ(info.meshInfo[0].vertices.size(), 6u * 4u);
    // Blanks get no vertices, so a glyph's place in the array is not four times its character
    // index: only two drawn glyphs come before this one, character 3. vertexIndex gives the place
    // and points at the bottom-left corner.
    EXPECT_EQ(info.meshInfo[0].vertices[info.characterInfo[3].vertexIndex].XY(),
              info.characterInfo[3].bottomLeft);
    const Rect bounds = text->TextBounds();
    EXPECT_LE(bounds.x, info.characterInfo[0].bottomLeft.x);
    EXPECT_GE(bounds.Max().y, info.characterInfo[0].topLeft.y);
}

TEST_F(TextLayout, WrapsAtBlanksAndAligns) {
    text->SetText("mot mot mot mot mot mot mot mot");
    text->GetRectTransform()->SetSizeDelta({150, 200});
    const TextInfo& info = text->GetTextInfo();
    EXPECT_GT(info.lineCount, 2);
    for (const auto& ch : info.characterInfo) {
        if (ch.isVisible) {
            // Half of the 150 width is 75, plus half a unit of tolerance.
            EXPECT_LE(ch.bottomRight.x, 75.5f) << "no glyph beyond the right edge";
        }
    }
    // A word never splits when it fits on a line of its own.
    for (std::size_t i = 1; i < info.characterInfo.size(); ++i) {
        // The blank at a break stays on the line it ends, so it is the character just before the
        // line number changes.
        if (info.characterInfo[i].lineNumber != info.characterInfo[i - 1].lineNumber) {
            EXPECT_EQ(info.characterInfo[i - 1].character, U' ') << "lines break after a blank";
        }
    }
    EXPECT_GT(text->PreferredWidth(), 150.0f) << "the unwrapped width";

    text->SetWordWrapping(false);
    EXPECT_EQ(text->GetTextInfo().lineCount, 1);

    text->SetText("ab");
    text->SetAlignment(TextAlignment::Right);
    const auto& right = text->GetTextInfo().characterInfo;
    EXPECT_NEAR(right.back().bottomRight.x, 75, 4.0f);
    text->SetAlignment(TextAlignment::BottomLeft);
    const auto& bottom = text->GetTextInfo().characterInfo;
    // The rect's bottom is at -100; the baseline stays above it to leave room for descenders, here
    // less than 20.
    EXPECT_GT(bottom.front().baseLine, -100.0f);
    EXPECT_LT(bottom.front().baseLine, -80.0f);
}

TEST_F(TextLayout, EditedVerticesAreDrawnUntilTheNextRebuild) {
    text->SetText("abc");
    TextInfo& info = text->MutableTextInfo();
    // The rebuild comes before the edit, since one after it would replace the moved vertices. The
    // info reference, taken earlier, has to stay good across it.
    text->ForceMeshUpdate();
    for (auto& v : info.meshInfo[0].vertices) v.y += 20;
    text->UpdateVertexData();
    DrawList list;
    text->Populate(list, 1.0f);
    ASSERT_EQ(list.Items().size(), 1u);
    // Three glyphs, each a quad of two triangles with three corners: 18 entries.
    EXPECT_EQ(list.Items()[0].triangles.size(), 3u * 6u);
    text->SetText("abcd");
    list.Clear();
    text->Populate(list, 1.0f);
    // New text discards the edited vertices: the item is still listed but no longer carries its
    // own triangles.
    EXPECT_TRUE(list.Items()[0].triangles.empty());
}

TEST_F(TextLayout, MissingStyledFacesAreMadeFromTheRegularOne) {
    // A folder with the regular face only, as a machine without the extra DejaVu package has.
    const auto folder = std::filesystem::temp_directory_path() / "vexo_regular_font_only";
    std::filesystem::create_directories(folder);
    // Overwriting lets the copy succeed when an interrupted run left the folder behind.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder / "DejaVuSans.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    LogCapture log;
    FontLibrary::Shared().SetFolder(folder.string());
    text->SetText("<i>penché</i> <b>gras</b>");
    // Results are copied out while the reduced folder is in use, so that the normal one is back
    // before the checks.
    const int count = text->GetTextInfo().characterCount;
    const bool italicVisible = text->GetTextInfo().characterInfo[0].isVisible;
    FontLibrary::Shared().SetFolder("/usr/share/fonts/truetype/dejavu/");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(count, 11);
    EXPECT_TRUE(italicVisible);
    EXPECT_FALSE(log.Contains("cannot open"));
}

TEST_F(TextLayout, MissingFontsAreLoggedOnceAndDrawNothing) {
    LogCapture log;
    FontLibrary::Shared().SetFolder("/nonexistent/fonts");
    // Two different strings are drawn without fonts, to give the error a second chance to be
    // logged.
    text->SetText("Bonjour");
    DrawList list;
    text->Populate(list, 1.0f);
    text->SetText("Encore");
    text->Populate(list, 1.0f);
    FontLibrary::Shared().SetFolder("/usr/share/fonts/truetype/dejavu/");
    EXPECT_TRUE(list.Items().empty());
    EXPECT_EQ(log.Count("[FontLibrary] cannot open"), 1u);
    text->ForceMeshUpdate();
    EXPECT_EQ(text->GetTextInfo().characterCount, 6) << "back once the fonts are there";
}

TEST_F(TextLayout, NoBreakSpacesHoldTheMarkToItsWordAndAreDrawn) {
    // A width at which the ordinary space before « ! » is where the line ends, so the mark would
    // start the next line alone.
    const std::string words = "Une question pour toi";
    // Gives the line of the mark, which is the last character, and of the last letter, which is
    // third from the end with the space between them.
    const auto markLine = [&](const std::string& space) {
        text->SetText(words + space + "!");
        const auto& chars = text->GetTextInfo().characterInfo;
        return std::make_pair(chars.back().lineNumber, chars[chars.size() - 3].lineNumber);
    };
    // Zero means not found yet and keeps the loop going, so the search stops at the first width
    // tried that parts the mark from its word.
    float width = 0;
    for (float w = 60; w < 600 && width == 0; w += 2) {
        text->GetRectTransform()->SetSizeDelta({w, 400});
        const auto [mark, before] = markLine(" ");
        if (mark != before) width = w;
    }
    ASSERT_GT(width, 0) << "no width makes the ordinary space break before the mark";

    // No-break space, narrow no-break space and word joiner, each tried at the very width where
    // the ordinary space broke.
    for (const char* space : {"\u00A0", "\u202F", "\u2060"}) {
        SCOPED_TRACE(space);
        text->GetRectTransform()->SetSizeDelta({width, 400});
        const auto [mark, before] = markLine(space);
        EXPECT_EQ(mark, before) << "the line breaks before the word, not at the no-break space";
        const auto& chars = text->GetTextInfo().characterInfo;
        EXPECT_EQ(chars[chars.size() - 2].character, DecodeUtf8(space).front()) << "the font draws it";
        for (const auto& ch : chars) {
            if (ch.isVisible) {
                EXPECT_LE(ch.bottomRight.x, width / 2 + 0.5f) << "no glyph beyond the right edge";
            }
        }
    }
}
