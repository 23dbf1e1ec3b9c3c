// Text without trailing blanks: every way it leaves, with styles and without.
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// The trimmed text, after checking that the stream, ToString, GetTextSize and ForEachBand agree.
std::string TrimmedEveryWay(const CPic_Trimmed& trimmed)
{
    // The stream text is what the caller gets. EXPECT checks record a failure without stopping, so
    // the case's own comparison still runs after a mismatch here.
    std::ostringstream out;
    out << trimmed;
    std::string strBands;
    // Each band is copied as it arrives, so nothing relies on the view after the callback returns.
    trimmed.ForEachBand([&strBands](std::string_view band) { strBands.append(band); });
    EXPECT_EQ(out.str(), trimmed.ToString());
    EXPECT_EQ(strBands, trimmed.ToString());
    // The size is in bytes, not columns: "東京\na\n" is 9, with three for each wide character.
    EXPECT_EQ(trimmed.GetTextSize(), trimmed.ToString().size());
    return out.str();
}

struct STrimCase : picture_test::SNamedCase
{
    // The lambdas trim a temporary picture and return the result, so a CPic_Trimmed has to stay
    // usable after the CPic it came from is gone.
    std::function<CPic_Trimmed()> make;
    const char* szText;
};

const STrimCase kTrimCases[] = {
    {"FilledRowsLoseTheirFill",
     [] {
         // The rows fill to width 2 as "ab", "c " and two blanks. Trimming empties the last row
         // but keeps its newline.
         return CPic{"ab", "c", ""}.Trimmed();
     },
     "ab\nc\n\n"},
    {"BlanksWithinARowStay", [] { return CPic{" a b  "}.Trimmed(); }, " a b\n"},
    {"NullIsNothing", [] { return CPic().Trimmed(); }, ""},
    {"TableRowsAreUntouchedWhereFramed", [] { return CPic("a ").Framed().Trimmed(); }, "+--+\n|a |\n+--+\n"},
    {"DisplayRowsLoseTheirFill",
     [] {
         return CPic::Utf8({"東京", "a"}).Trimmed();
     },
     "東京\na\n"},
    {"StyledRowKeepsItsEscapesAndLosesTheBlanksBeforeThem",
     [] {
         // The second row is "a " in bold, so its blank sits before the closing escape. Looking
         // only at the row's last byte, an 'm', would miss it.
         return CPic{"ok", "a"}.Styled(CPic_Style().Bold()).Trimmed();
     },
     "\x1b[1mok\x1b[0m\n\x1b[1ma\x1b[0m\n"},
    {"PlainAndTrimmed",
     [] {
         return CPic{"ok", "a"}.Styled(CPic_Style().Bold()).Plain().Trimmed();
     },
     "ok\na\n"},
    {"BlanksABackgroundPaintsStay",
     [] { return Beside(CPic("blue: "), CPic::Blank(4, 1).Styled(CPic_Style().Bg(CPic_Color::Blue))).Trimmed(); },
     "blue: \x1b[44m    \x1b[0m\n"},
    {"BlanksInverseOrUnderlinePaintsStay",
     [] {
         return Above(CPic("ab  ").Styled(CPic_Style().Inverse()), CPic("c   ").Styled(CPic_Style().Underline()))
             .Trimmed();
     },
     "\x1b[7mab  \x1b[0m\n\x1b[4mc   \x1b[0m\n"},
    {"BlanksALineThroughOrADoubleLineUnderPaintsStay",
     []
     {
         return Above(CPic("ab  ").Styled(CPic_Style().Strike()), CPic("c   ").Styled(CPic_Style().DoubleUnderline()))
             .Trimmed();
     },
     "\x1b[9mab  \x1b[0m\n\x1b[21mc   \x1b[0m\n"},
    {"BlanksBlinkDoesNotPaintGo", [] { return CPic("a  ").Styled(CPic_Style().Blink()).Trimmed(); },
     "\x1b[5ma\x1b[0m\n"},
    {"PaintedBlanksGoWithoutTheirEscapes", [] { return CPic("ab  ").Styled(CPic_Style().Inverse()).Plain().Trimmed(); },
     "ab\n"},
    {"BlanksBoldDoesNotPaintGo",
     [] { return Beside(CPic("a  ").Styled(CPic_Style().Bold()), CPic::Blank(2, 1)).Trimmed(); }, "\x1b[1ma\x1b[0m\n"},
    {"ByteDataThatLooksLikeAnEscapeIsText",
     [] {
         // These are the bytes of a real reset, but they came in as data. They count as text, so
         // the blank before them is not a final one and stays.
         return CPic{"a \x1b[0m", "b"}.Trimmed();
     },
     "a \x1b[0m\nb\n"},
    {"DisplayDataLikeAnEscapeIsTextBesideAStyle",
     [] { return Beside(CPic{"a \x1b[0m  "}, CPic("x ").Styled(CPic_Style().Bold())).Trimmed(); },
     "a \x1b[0m  \x1b[1mx\x1b[0m\n"},
    {"BlanksBetweenStyledPiecesAtTheEndGo",
     [] {
         // The final blanks span three pieces and two styles. All of them go, while the bold piece
         // keeps its now empty pair of escapes.
         return Beside({CPic("a"), CPic("  ").Styled(CPic_Style().Bold()), CPic(" ")}).Trimmed();
     },
     "a\x1b[1m\x1b[0m\n"},
};

class CTrimTest : public testing::TestWithParam<STrimCase>
{
};

TEST_P(CTrimTest, LeavesOutTrailingBlanks) { EXPECT_EQ(TrimmedEveryWay(GetParam().make()), GetParam().szText); }

INSTANTIATE_TEST_SUITE_P(Pictures, CTrimTest, testing::ValuesIn(kTrimCases), picture_test::SCaseName());

// Trimming is the rows of the text each without its final blanks, over many bands.
TEST(Trimmed, IsEachRowTrimmedOnPicturesOfManyBands)
{
    std::vector<std::string> rows = picture_test::WideRows(12);
    // Halving every other row leaves it shorter than its neighbours, so the picture has blanks to
    // add and trimming has something to remove.
    for (std::size_t i = 0; i < rows.size(); i += 2)
        rows[i].resize(rows[i].size() / 2);
    const CPic pic(rows);
    std::string strExpected;
    // The expected text is built from the unfilled rows, which holds only while no row ends in a
    // blank of its own.
    for (const std::string& strRow : rows)
        strExpected.append(strRow).append("\n");
    EXPECT_EQ(TrimmedEveryWay(pic.Trimmed()), strExpected);
}

} // namespace
