// Colour and emphasis: the codes of each style, nesting, escapes that take
// no columns, and the same text without escapes.
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
using picture_test::Rows;
using picture_test::TextEveryWay;

struct SCodesCase : picture_test::SNamedCase
{
    CPic_Style style;
    // Only the codes between the escape's opening and its final m, joined by semicolons.
    const char* szCodes;
};

// The order of the setter calls must not show in the result: emphasis codes come in ascending
// order, then foreground, then background. Fg(Red) called last still gives 31 before the 44 of
// Bg(Blue), and a setter called with false takes its code out again.
const SCodesCase kCodesCases[] = {
    {"EmptyStyleHasNoCodes", CPic_Style(), ""},
    {"BoldGreen", CPic_Style().Fg(CPic_Color::Green).Bold(), "1;32"},
    {"EmphasisInItsOrderThenColours",
     CPic_Style().Bg(CPic_Color::Blue).Inverse().Underline().Italic().Dim().Bold().Fg(CPic_Color::Red),
     "1;2;3;4;7;31;44"},
    {"BrightColours", CPic_Style().Fg(CPic_Color::BrightWhite).Bg(CPic_Color::BrightBlack), "97;100"},
    {"FirstAndLastOfTheEight", CPic_Style().Fg(CPic_Color::Black).Bg(CPic_Color::White), "30;47"},
    {"RgbColours", CPic_Style().Fg(CPic_Color::Rgb(255, 128, 0)).Bg(CPic_Color::Rgb(0, 0, 1)),
     "38;2;255;128;0;48;2;0;0;1"},
    {"DefaultColourIsNoCode", CPic_Style().Fg(CPic_Color::Default).Underline(), "4"},
    {"PaletteColours", CPic_Style().Fg(CPic_Color::Palette(208)).Bg(CPic_Color::Palette(0)), "38;5;208;48;5;0"},
    {"LastOfThePalette", CPic_Style().Bg(CPic_Color::Palette(255)), "48;5;255"},
    {"EveryEmphasisInTheOrderOfItsCodes",
     CPic_Style().DoubleUnderline().Strike().Inverse().Blink().Underline().Italic().Dim().Bold(), "1;2;3;4;5;7;9;21"},
    {"BlinkStrikeAndDoubleUnderlineEachAlone", CPic_Style().Strike().Fg(CPic_Color::Red), "9;31"},
    {"NewEmphasisTurnedOffIsNoCode",
     CPic_Style().Blink().Strike().DoubleUnderline().Blink(false).Strike(false).DoubleUnderline(false), ""},
    {"EmphasisTurnedOffIsNoCode", CPic_Style().Bold().Bold(false), ""},
};

class CCodesTest : public testing::TestWithParam<SCodesCase>
{
};

TEST_P(CCodesTest, JoinsItsCodesInOrder) { EXPECT_EQ(GetParam().style.Codes(), GetParam().szCodes); }

INSTANTIATE_TEST_SUITE_P(Styles, CCodesTest, testing::ValuesIn(kCodesCases), picture_test::SCaseName());

const CPic_Style kBold = CPic_Style().Bold();
const CPic_Style kRed = CPic_Style().Fg(CPic_Color::Red);

TEST(Style, EachRowIsWrittenBetweenItsEscapeAndAReset)
{
    const CPic ok = CPic("ok").Styled(CPic_Style().Fg(CPic_Color::Green).Bold());
    EXPECT_EQ(ok.ToString(), "\x1b[1;32mok\x1b[0m\n");
    EXPECT_EQ(ok.GetWidth(), 2);
    // The shorter row is filled to two columns before its reset, so the blank after a is bold too.
    EXPECT_EQ(TextEveryWay(CPic{"a", "bc"}.Styled(kBold)), Rows({"\x1b[1ma \x1b[0m", "\x1b[1mbc\x1b[0m"}));
}

TEST(Style, AfterAnInnerStyledPieceTheOuterStyleIsWrittenAgain)
{
    const CPic row = Beside({CPic("[").Styled(kRed), CPic("x"), CPic("]").Styled(kRed)}).Styled(kBold);
    // A reset ends every open style, not just red, so bold must be written again before x. After
    // the last bracket no text follows, so the row closes with the two resets and no further bold.
    EXPECT_EQ(TextEveryWay(row), Rows({"\x1b[1m\x1b[31m[\x1b[0m\x1b[1mx\x1b[31m]\x1b[0m\x1b[0m"}));
    // Blanks that fill a shorter row are the rest of the outer row too.
    const CPic stack = Above(CPic("a").Styled(kRed), CPic("bcd")).Styled(kBold);
    EXPECT_EQ(TextEveryWay(stack), Rows({"\x1b[1m\x1b[31ma\x1b[0m\x1b[1m  \x1b[0m", "\x1b[1mbcd\x1b[0m"}));
}

TEST(Style, StylesStillOpenAreWrittenAgainAsOneEscape)
{
    const CPic_Style kUnder = CPic_Style().Underline();
    const CPic row = Beside(Beside(CPic("[").Styled(kRed), CPic("x")).Styled(kBold), CPic("y")).Styled(kUnder);
    // After the red bracket, bold and underline are still open and come back as the single escape
    // 1;4. Once bold closes, only 4 is written again for y.
    EXPECT_EQ(TextEveryWay(row), Rows({"\x1b[4m\x1b[1m\x1b[31m[\x1b[0m\x1b[1;4mx\x1b[0m\x1b[4my\x1b[0m"}));
    // The inner colour over the outer one, the emphasis of both.
    const CPic_Style kGreenBold = CPic_Style().Fg(CPic_Color::Green).Bold();
    const CPic nested = Beside(Beside(CPic("a").Styled(kBold), CPic("b")).Styled(kRed), CPic("c")).Styled(kGreenBold);
    // Merging runs from the outside in: green bold, then red over it, gives 1;31 for b. When red
    // closes, c falls back to 1;32.
    EXPECT_EQ(TextEveryWay(nested), Rows({"\x1b[1;32m\x1b[31m\x1b[1ma\x1b[0m\x1b[1;31mb\x1b[0m\x1b[1;32mc\x1b[0m"}));
}

// Each level writes its own escape and reset and one escape again: a row of
// styles nested n deep is O(n) bytes, not O(n^2).
TEST(Style, DeeplyNestedStylesWriteARowLinearInTheirDepth)
{
    constexpr int kDepth = 8000;
    CPic pic("a");
    for (int i = 0; i < kDepth; ++i)
        pic = Beside(pic, CPic("b")).Styled(i % 2 == 0 ? kBold : kRed);
    const std::string strRow = pic.GetLine(0);
    // One level adds at most 17 bytes: its own escape of up to 5, the letter, a reset of 4 and a
    // merged escape of up to 7, as in ESC[1;31m. The bound of 24 leaves some slack but fails if
    // open styles are written again one by one.
    EXPECT_LE(strRow.size(), std::size_t{24} * kDepth);
    EXPECT_EQ(pic.Plain().ToString(), "a" + std::string(kDepth, 'b') + "\n");
}

TEST(Style, EscapesTakeNoColumns)
{
    const CPic framed = Beside(CPic("ok").Styled(kRed), CPic("!")).Framed(CPic_FrameStyle::Light);
    // Three columns of text and two of border; the nine escape bytes around ok must not widen the
    // frame.
    EXPECT_EQ(framed.GetWidth(), 5);
    EXPECT_EQ(TextEveryWay(framed), Rows({"┌───┐", "│\x1b[31mok\x1b[0m!│", "└───┘"}));
    EXPECT_EQ(framed.Describe(), "<CPic_StyledFrame><CPic_HCat><CPic_Styled><CPic_String>ok</CPic_String></CPic_Styled>"
                                 "<CPic_String>!</CPic_String></CPic_HCat></CPic_StyledFrame>");
}

TEST(Style, EmptyStyleGivesThePictureAsItIs)
{
    const CPic pic("a");
    // Comparing node addresses shows that no wrapping node is added when there is nothing to
    // write.
    EXPECT_EQ(&*pic.Styled(CPic_Style()), &*pic);
}

TEST(Style, PlainWritesTheSameTextWithoutAnyEscapeFromTheSamePicture)
{
    const CPic styled =
        Above(CPic("ok").Styled(CPic_Style().Fg(CPic_Color::Green)), CPic::Utf8("東京")).Styled(kBold).Framed();
    const CPic_Plain plain = styled.Plain();
    EXPECT_EQ(&*plain.GetPicture(), &*styled);
    // 東京 takes four columns, so ok gets two blanks and the border four dashes.
    const std::string strExpected = Rows({"+----+", "|ok  |", "|東京|", "+----+"});
    EXPECT_EQ(plain.ToString(), strExpected);
    EXPECT_EQ(plain.GetTextSize(), strExpected.size());
    std::ostringstream os;
    os << plain;
    EXPECT_EQ(os.str(), strExpected);
    std::string strBands;
    plain.ForEachBand([&strBands](std::string_view band) { strBands.append(band); });
    EXPECT_EQ(strBands, strExpected);
    // Guards against the checks above passing because the styles were never applied.
    EXPECT_NE(styled.ToString(), strExpected);
    // A byte picture has no escapes to leave out.
    EXPECT_EQ(CPic("ab").Framed().Plain().ToString(), CPic("ab").Framed().ToString());
}

} // namespace
