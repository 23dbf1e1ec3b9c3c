// Display text measured a grapheme cluster at a time: the cluster boundaries
// against Unicode's own test file, the columns of emoji sequences beside
// the code-point rule's, and the words that take the rule.
#include "test_support.h"

#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using picture_test::ERefusal;
using picture_test::ExpectRefused;
using picture_test::LinesOf;

// The test that reads this file skips itself where the file cannot be opened.
constexpr const char* kBreakTest = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

// The UTF-8 bytes of a code point.
std::string Utf8Of(std::uint32_t nCode)
{
    // The lead byte carries the top bits and each following byte six more under the mark 0x80.
    // U+00FC gives C3 BC, U+200D gives E2 80 8D and U+1F44D gives F0 9F 91 8D.
    std::string strBytes;
    // Narrowing to char keeps the low eight bits, and the callers below pass values that fit in
    // them.
    const auto add = [&strBytes](std::uint32_t nByte) { strBytes += static_cast<char>(nByte); };
    if (nCode < 0x80)
        add(nCode);
    else if (nCode < 0x800)
    {
        add(0xC0U | (nCode >> 6U));
        add(0x80U | (nCode & 0x3FU));
    }
    else if (nCode < 0x10000)
    {
        add(0xE0U | (nCode >> 12U));
        add(0x80U | ((nCode >> 6U) & 0x3FU));
        add(0x80U | (nCode & 0x3FU));
    }
    else
    {
        add(0xF0U | (nCode >> 18U));
        add(0x80U | ((nCode >> 12U) & 0x3FU));
        add(0x80U | ((nCode >> 6U) & 0x3FU));
        add(0x80U | (nCode & 0x3FU));
    }
    return strBytes;
}

// A line of the test file, "÷ 0020 × 0308 ÷ 0020 ÷", as its text and the
// byte offsets of its boundaries after the start.
struct SBreakLine
{
    std::string strText;
    std::vector<std::size_t> boundaries;
};

SBreakLine ParseBreakLine(const std::string& strLine)
{
    // The example above becomes the four bytes 20 CC 88 20 with boundaries 3 and 4: U+0308 takes
    // two bytes and joins the blank before it.
    SBreakLine parsed;
    // Cuts off the trailing remark. Without a '#', find gives npos and substr keeps the whole
    // line.
    std::istringstream fields(strLine.substr(0, strLine.find('#')));
    std::string strField;
    while (fields >> strField)
    {
        if (strField == "\xC3\xB7") // ÷
        {
            // The sign that opens a line marks offset 0, which the loop over GraphemeEnd does not
            // report either, so it is left out. The closing one is kept and equals the size of the
            // text.
            if (!parsed.strText.empty())
                parsed.boundaries.push_back(parsed.strText.size());
        }
        else if (strField != "\xC3\x97") // ×
            parsed.strText += Utf8Of(static_cast<std::uint32_t>(std::stoul(strField, nullptr, 16)));
    }
    return parsed;
}

TEST(Graphemes, BoundariesAreThoseOfUnicodesTestFile)
{
    std::ifstream file(kBreakTest);
    if (!file)
        GTEST_SKIP() << kBreakTest << " is not on this machine (Debian package unicode-data)";
    std::size_t nCases = 0;
    for (std::string strLine; std::getline(file, strLine);)
    {
        if (strLine.empty() || strLine[0] == '#')
            continue;
        const SBreakLine expected = ParseBreakLine(strLine);
        // Each call starts where the last cluster ended, so the loop relies on GraphemeEnd
        // returning an offset beyond the one it was given. The end of the text is the last offset
        // found, matching the closing sign of the line.
        std::vector<std::size_t> found;
        for (std::size_t nAt = 0; nAt < expected.strText.size();)
            found.push_back(nAt = picture_detail::GraphemeEnd(expected.strText, nAt));
        EXPECT_EQ(found, expected.boundaries) << strLine;
        ++nCases;
    }
    // Without this count, a file that is empty or cut short would pass with few comparisons or
    // none.
    EXPECT_GT(nCases, 600U) << "the file was read to its end";
}

struct SGraphemeCase : picture_test::SNamedCase
{
    std::string_view text;
    std::size_t nGraphemes;  // columns a cluster at a time
    std::size_t nCodePoints; // and a code point at a time, as wcswidth counts
};

// The two counts differ where code points join. The family is three emoji of two columns with
// joiners of none, so 6 by code point but 2 as one cluster. A tab runs on to the next multiple of
// 8 from wherever the text stands: after the thumb that is column 2 or column 4, and both rules
// end at 8. A mark with no base is given a blank to stand on, which makes U+0301 and "a" two
// columns.
const SGraphemeCase kGraphemeCases[] = {
    {"ZwjFamilyIsOneEmoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 2, 6},
    {"SkinToneModifierJoinsItsEmoji", "\U0001F44D\U0001F3FD", 2, 4},
    {"Vs16MakesATextCharacterAnEmoji", "\u2764\uFE0F", 2, 1},
    {"KeycapSequenceIsOneEmoji", "1\uFE0F\u20E3", 2, 1},
    {"KeycapWithoutVs16IsOneEmoji", "#\u20E3", 2, 1},
    {"PairOfRegionalIndicatorsIsAFlag", "\U0001F1EB\U0001F1F7", 2, 2},
    {"ThreeRegionalIndicatorsAreAFlagAndOne", "\U0001F1EB\U0001F1F7\U0001F1EA", 3, 3},
    {"RainbowFlagOfANarrowBaseIsOneEmoji", "\U0001F3F3\uFE0F\u200D\U0001F308", 2, 3},
    {"Vs15MakesAnEmojiText", "\u231A\uFE0E", 1, 2},
    {"Vs16AfterALetterChangesNothing", "a\uFE0F", 1, 1},
    {"BaseWithMarksIsItsBasesWidth", "e\u0301\u0327", 1, 1},
    {"WideBaseWithAMarkIsTwo", "\u6771\u0301", 2, 2},
    {"HangulJamoSyllableIsItsLeadingConsonant", "\u1100\u1161\u11A8", 2, 2},
    {"EmojiAmongLetters", "a\U0001F44D\U0001F3FDb", 4, 6},
    {"TabCountsTheClusterBefore", "\U0001F44D\U0001F3FD\t", 8, 8},
    {"MarkAtTheStartFollowsABlank", "\u0301a", 2, 2},
    // A blank stands alone, so that a tab's blanks, read again, measure as the tab did.
    {"ModifierAfterATabIsItsOwnCluster", "a\t\U0001F3FD", 10, 10},
    {"ModifierAfterTheBlanksOfATab", "a       \U0001F3FD", 10, 10},
    {"PrependedCharacterBeforeATab", "\u0600\t", 8, 8},
    {"ControlStandsAloneAsAReplacement", "\x1B\u0301", 1, 1},
    {"IllFormedByteStandsAloneAsAReplacement", "\x80\u0301", 1, 1},
    {"AsciiIsAColumnAByte", "abc", 3, 3},
};

class CGraphemeWidthTest : public testing::TestWithParam<SGraphemeCase>
{
};

TEST_P(CGraphemeWidthTest, CountsColumnsByEachRule)
{
    EXPECT_EQ(CPic_DisplayWidth(GetParam().text, CPic_Encoding::Utf8Graphemes), GetParam().nGraphemes);
    EXPECT_EQ(CPic_DisplayWidth(GetParam().text, CPic_Encoding::Utf8), GetParam().nCodePoints);
    // With no encoding named, the code-point rule applies, not the cluster rule.
    EXPECT_EQ(CPic_DisplayWidth(GetParam().text), GetParam().nCodePoints);
    // A picture of the line is as wide as the rule measures it.
    EXPECT_EQ(CPic::Utf8(GetParam().text, CPic_Encoding::Utf8Graphemes).GetWidth(),
              static_cast<int>(GetParam().nGraphemes));
}

INSTANTIATE_TEST_SUITE_P(Texts, CGraphemeWidthTest, testing::ValuesIn(kGraphemeCases), picture_test::SCaseName());

TEST(Graphemes, BytesAndAutoMeasureAsTheTableReads)
{
    // The letter ü is two bytes and one column, so the byte count is one more than the display
    // width.
    EXPECT_EQ(CPic_DisplayWidth("Z\xC3\xBCrich", CPic_Encoding::Bytes), 7U);
    EXPECT_EQ(CPic_DisplayWidth("Z\xC3\xBCrich", CPic_Encoding::Auto), 6U);
    EXPECT_EQ(CPic_DisplayWidth("a\x80", CPic_Encoding::Auto), 2U);
    // A width belongs to a single line, so a newline is refused rather than counted.
    ExpectRefused([] { static_cast<void>(CPic_DisplayWidth("a\nb", CPic_Encoding::Utf8Graphemes)); },
                  ERefusal::InvalidArgument, "a line holds '\\n'");
    // A number cast to the enum that names none of its values must be refused, not measured by
    // some default rule.
    ExpectRefused([] { static_cast<void>(CPic_DisplayWidth("a", static_cast<CPic_Encoding>(9))); },
                  ERefusal::InvalidArgument, "CPic_Encoding");
}

TEST(Graphemes, DisplayWordsTakeOnlyTheDisplayRules)
{
    // Bytes and Auto are valid encodings elsewhere, as in CPic_DisplayWidth, but these functions
    // refuse them, along with a value outside the enum.
    for (const CPic_Encoding eEncoding : {CPic_Encoding::Bytes, CPic_Encoding::Auto, static_cast<CPic_Encoding>(9)})
    {
        ExpectRefused([eEncoding] { static_cast<void>(CPic::Utf8("a", eEncoding)); }, ERefusal::InvalidArgument,
                      "Utf8 or Utf8Graphemes");
        ExpectRefused([eEncoding] { static_cast<void>(CPic::Utf8FromText("a\nb", eEncoding)); },
                      ERefusal::InvalidArgument, "Utf8 or Utf8Graphemes");
        ExpectRefused([eEncoding] { static_cast<void>(CPic::Utf8Wrapped("a b", 1, CPic_Align::Start, eEncoding)); },
                      ERefusal::InvalidArgument, "Utf8 or Utf8Graphemes");
    }
}

// Eighteen bytes and five code points, yet one cluster two columns wide; kThumb is eight bytes,
// two code points and also two columns. Padding or cutting by bytes or by code points therefore
// gives a visibly different result.
constexpr std::string_view kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
constexpr std::string_view kThumb = "\U0001F44D\U0001F3FD";

TEST(Graphemes, LinesArePaddedByTheirClusters)
{
    // The lines are 2, 3 and 3 columns wide, so only the family is padded, by one blank. Counting
    // code points would make it 6 wide and pad the other two instead.
    const std::vector<std::string> lines = {std::string(kFamily), "abc", std::string(kThumb) + "x"};
    const CPic pic = CPic::Utf8(lines, CPic_Encoding::Utf8Graphemes);
    EXPECT_EQ(LinesOf(pic), (std::vector<std::string>{std::string(kFamily) + " ", "abc", std::string(kThumb) + "x"}));
    EXPECT_EQ(LinesOf(CPic::Utf8FromText(std::string(kFamily) + "\nabcd", CPic_Encoding::Utf8Graphemes)),
              (std::vector<std::string>{std::string(kFamily) + "  ", "abcd"}));
}

TEST(Graphemes, WrappingNeverCutsACluster)
{
    // Three clusters of two columns each. At width 4 the two families fill the first row, and the
    // thumb goes to the next with two blanks after it. There are no blanks between them, so the
    // breaks fall inside what is one word.
    const std::string strText = std::string(kFamily) + std::string(kFamily) + std::string(kThumb);
    const CPic pic = CPic::Utf8Wrapped(strText, 4, CPic_Align::Start, CPic_Encoding::Utf8Graphemes);
    EXPECT_EQ(LinesOf(pic),
              (std::vector<std::string>{std::string(kFamily) + std::string(kFamily), std::string(kThumb) + "  "}));
    // At width 1 a cluster of two columns stands alone.
    EXPECT_EQ(
        CPic::Utf8Wrapped(strText, 1, CPic_Align::Start, 0, 0, CPic_WrapWidth::Longest, CPic_Encoding::Utf8Graphemes)
            .GetHeight(),
        3);
}

TEST(Graphemes, TableMeasuresAndCutsCellsByCluster)
{
    CPic_Table table{"who", "n"};
    table.SetEncoding(CPic_Encoding::Utf8Graphemes).SetFrameStyle(CPic_FrameStyle::Light);
    table.AddRow({std::string(kFamily), "1"});
    table.AddRow({std::string(kThumb) + std::string(kThumb) + std::string(kThumb), "2"});
    // Three thumbs need 6 columns and the limit is 5, so two of them (4 columns) and the ellipsis
    // (1) fill the cell exactly. A cut between a thumb and its skin tone would break a cluster.
    table.SetMaxWidth(0, 5).SetOverflow(0, CPic_Overflow::Ellipsis);
    const std::string strFamily(kFamily);
    const std::string strThumb(kThumb);
    EXPECT_EQ(picture_test::Printed(table.Build()), picture_test::Rows({
                                                        "┌───────┬───┐",
                                                        "│ who   │ n │",
                                                        "├───────┼───┤",
                                                        "│ " + strFamily + "    │ 1 │",
                                                        "│ " + strThumb + strThumb + "… │ 2 │",
                                                        "└───────┴───┘",
                                                    }));
    // Under Utf8 the same cells count their code points.
    table.SetEncoding(CPic_Encoding::Utf8);
    // The width does not change: the family now counts 6 and is itself cut to the limit of 5. Two
    // columns of 5 and 1 with a blank on either side make 7 and 3, and the three bars bring that
    // to 13. The new encoding reaches rows added before it was set.
    EXPECT_EQ(table.Build().GetWidth(), 13);
    // Row 3 is the first body row, after the top border, the header and its rule. Two emoji of two
    // columns, joiners of none and the ellipsis make 5, so here the cut does fall inside the
    // cluster.
    EXPECT_EQ(LinesOf(table.Build())[3], "│ \U0001F468\u200D\U0001F469\u200D… │ 1 │");
}

} // namespace
