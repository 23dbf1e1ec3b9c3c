// Borders of glyphs: each style exactly, glyphs of the caller's, titles,
// Unframe, and the nodes and refusals behind them.
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using picture_test::Rows;
using picture_test::TextEveryWay;

struct SFramedCase : picture_test::SNamedCase
{
    // A plain function pointer, which a lambda without captures converts to; the picture is made
    // when the test runs, not while the table is initialised.
    CPic (*make)();
    std::vector<std::string> rows;
};

// A valid set of one-column glyphs; the refusal tests copy it and spoil one field at a time.
CPic_FrameGlyphs Stars()
{
    CPic_FrameGlyphs glyphs;
    glyphs.strHorizontal = "=";
    glyphs.strVertical = "!";
    glyphs.strTopLeft = glyphs.strTopRight = glyphs.strBottomLeft = glyphs.strBottomRight = "*";
    return glyphs;
}

// A title needs its own columns plus four for a border glyph and a blank on either side. Zürich
// takes six, so the inside becomes ten and the eight letters abcdefgh get two blanks; counting its
// seven bytes would make it eleven.
const SFramedCase kFramedCases[] = {
    {"Rounded", [] { return CPic::Utf8("ab").Framed(CPic_FrameStyle::Rounded); }, {"╭──╮", "│ab│", "╰──╯"}},
    {"Light", [] { return CPic::Utf8("ab").Framed(CPic_FrameStyle::Light); }, {"┌──┐", "│ab│", "└──┘"}},
    {"Heavy", [] { return CPic::Utf8("ab").Framed(CPic_FrameStyle::Heavy); }, {"┏━━┓", "┃ab┃", "┗━━┛"}},
    {"Double", [] { return CPic::Utf8("ab").Framed(CPic_FrameStyle::Double); }, {"╔══╗", "║ab║", "╚══╝"}},
    {"AsciiIsTheClassicFrame", [] { return CPic("ab").Framed(CPic_FrameStyle::Ascii); }, {"+--+", "|ab|", "+--+"}},
    {"WideTextIsFramedAtItsColumns",
     [] {
         return CPic::Utf8({"東京", "a"}).Framed(CPic_FrameStyle::Light);
     },
     {"┌────┐", "│東京│", "│a   │", "└────┘"}},
    {"ByteFrameInsideAStyledOne",
     [] { return CPic("x").Framed().Framed(CPic_FrameStyle::Double); },
     {"╔═══╗", "║+-+║", "║|x|║", "║+-+║", "╚═══╝"}},
    {"RunOfClassicFramesAroundDisplayText",
     [] { return picture_test::Framed(CPic::Utf8("é"), 3); },
     {"+-----+", "|+---+|", "||+-+||", "|||é|||", "||+-+||", "|+---+|", "+-----+"}},
    {"NullPictureIsFramedAsAnEmptyOne", [] { return CPic().Framed(CPic_FrameStyle::Light); }, {"┌┐", "└┘"}},
    {"GlyphsOfTheCallers",
     [] {
         return CPic{"a", "b"}.Framed(Stars());
     },
     {"*=*", "!a!", "!b!", "*=*"}},
    {"TitleIsReadAsUtf8AndMeasuredInColumns",
     [] { return CPic::Utf8("abc").Framed("t", CPic_FrameStyle::Light); },
     {"┌─ t ─┐", "│abc  │", "└─────┘"}},
    {"WideTitleWidensTheFrame",
     [] { return CPic("a").Framed("東京", CPic_FrameStyle::Rounded); },
     {"╭─ 東京 ─╮", "│a       │", "╰────────╯"}},
    {"AsciiFrameWithAUtf8TitleCountsColumns",
     [] { return CPic("abcdefgh").Framed("Zürich", CPic_FrameStyle::Ascii); },
     {"+- Zürich -+", "|abcdefgh  |", "+----------+"}},
    {"EmptyTitleIsTheStyledFrame", [] { return CPic("a").Framed("", CPic_FrameStyle::Heavy); }, {"┏━┓", "┃a┃", "┗━┛"}},
    {"BarChartOfGlyphFills",
     []
     {
         // The first bar row is 2 + 3 columns and the second 3 + 1, so stacking adds one blank to
         // the second before the frame is drawn.
         return Above({Beside(CPic("a "), CPic::Fill("█", 3, 1)), Beside(CPic("bc "), CPic::Fill("█", 1, 1))})
             .Framed(CPic_FrameStyle::Light);
     },
     {"┌─────┐", "│a ███│", "│bc █ │", "└─────┘"}},
};

class CStyledFrameTest : public testing::TestWithParam<SFramedCase>
{
};

TEST_P(CStyledFrameTest, DrawsItsBorder) { EXPECT_EQ(TextEveryWay(GetParam().make()), Rows(GetParam().rows)); }

INSTANTIATE_TEST_SUITE_P(Styles, CStyledFrameTest, testing::ValuesIn(kFramedCases), picture_test::SCaseName());

TEST(StyledFrame, AsciiIsTheClassicFrameNodeForNode)
{
    const CPic pic{"a", "bc"};
    // Describe names the nodes, so equal descriptions mean that both calls build the same kinds of
    // node, which is more than drawing the same characters.
    EXPECT_EQ(pic.Framed(CPic_FrameStyle::Ascii).Describe(), pic.Framed().Describe());
    EXPECT_EQ(pic.Framed("t", CPic_FrameStyle::Ascii).Describe(), pic.Framed("t").Describe());
}

TEST(StyledFrame, UnframeRemovesAStyledFrameAsAPlainOne)
{
    const CPic inner = CPic::Utf8("é");
    CPic framed = inner.Framed(CPic_FrameStyle::Rounded);
    EXPECT_EQ(framed.Describe(), "<CPic_StyledFrame><CPic_Utf8>é</CPic_Utf8></CPic_StyledFrame>");
    EXPECT_TRUE(framed.Unframe());
    // Removing the border hands back the very node that was framed, not a rebuilt equal one.
    EXPECT_EQ(&*framed, &*inner);
    CPic titled = inner.Framed("t", CPic_FrameStyle::Rounded);
    // A titled frame is not taken off: Unframe reports false.
    EXPECT_FALSE(titled.Unframe());
}

TEST(StyledFrame, VisitorsAndTheUnframeVisitorSeeIt)
{
    const CPic framed = CPic("x").Framed(CPic_FrameStyle::Heavy);
    CPic_UnframeVisitor unframe;
    framed->Accept(unframe);
    EXPECT_EQ(CPic(unframe.GetInner()).ToString(), "x\n");
    struct SGlyphs final : CPic_Visitor
    {
        std::string strCorner;
        // Only this hook is overridden, so strCorner stays empty unless Accept calls the one for
        // styled frames.
        void VisitStyledFrame(const CPic_StyledFrame& node) override { strCorner = node.GetGlyphs().strTopLeft; }
    } glyphs;
    framed->Accept(glyphs);
    EXPECT_EQ(glyphs.strCorner, "┏");
}

TEST(StyledFrame, GlyphOfOtherThanOneColumnIsRefused)
{
    CPic_FrameGlyphs wide = Stars();
    // 東 takes two columns, which would push the right border out of line on the content rows.
    wide.strVertical = "東";
    picture_test::ExpectRefused([&wide] { static_cast<void>(CPic("a").Framed(wide)); },
                                picture_test::ERefusal::InvalidArgument, "one column");
    CPic_FrameGlyphs escape = Stars();
    // An escape character takes no column, so it fails the same check from the other side.
    escape.strTopLeft = "\x1b";
    picture_test::ExpectRefused([&escape] { static_cast<void>(CPic("a").Framed(escape)); },
                                picture_test::ERefusal::InvalidArgument, "one column");
    // A line end in the title would break the top border into two rows, so the title is refused
    // even though the glyphs are valid.
    picture_test::ExpectRefused([] { static_cast<void>(CPic("a").Framed("a\nb", CPic_FrameStyle::Light)); },
                                picture_test::ERefusal::InvalidArgument, "'\\n'");
}

// A frame node made by hand is checked as Framed(glyphs) checks it.
TEST(StyledFrame, NodeMadeByHandRefusesWhatFramedRefuses)
{
    const CPic a("a");
    CPic_FrameGlyphs escape = Stars();
    escape.strHorizontal = "\x1b";
    CPic_FrameGlyphs wide = Stars();
    wide.strBottomRight = "東";
    // Other fields than in the test above: horizontal with a glyph of no columns, bottom-right
    // with one of two.
    for (const CPic_FrameGlyphs& glyphs : {escape, wide})
        picture_test::ExpectRefused(
            [&]
            { static_cast<void>(CPic::Make<CPic_StyledFrame>(a, std::make_shared<const CPic_FrameGlyphs>(glyphs))); },
            picture_test::ERefusal::InvalidArgument, "one column");
    // A null pointer to the glyphs is refused when the node is made, before any drawing could read
    // through it.
    picture_test::ExpectRefused(
        [&] { static_cast<void>(CPic::Make<CPic_StyledFrame>(a, std::shared_ptr<const CPic_FrameGlyphs>())); },
        picture_test::ERefusal::InvalidArgument, "without glyphs");
    const CPic made = CPic::Make<CPic_StyledFrame>(a, std::make_shared<const CPic_FrameGlyphs>(Stars()));
    EXPECT_EQ(made.ToString(), CPic("a").Framed(Stars()).ToString());
}

TEST(StyledFrame, FramingADisplayPictureIsADisplayPictureAndByteFramesStayBytes)
{
    // The byte path writes a fixed stride; only the display path fits a row of multibyte glyphs.
    const CPic bytes = CPic("ab").Framed();
    EXPECT_EQ(bytes.GetTextSize(), 3U * 5U);
    const CPic display = CPic("ab").Framed(CPic_FrameStyle::Light);
    // A border glyph is three bytes, so the outer rows take 13 bytes with their line ends and the
    // middle one 9, 35 in all. The byte frame above has 5 in each row, but here no single row
    // length fits.
    EXPECT_EQ(display.GetTextSize(), std::string("┌──┐\n│ab│\n└──┘\n").size());
}

} // namespace
