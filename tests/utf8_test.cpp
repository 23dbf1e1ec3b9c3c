// Display text: lines read as UTF-8 and made safe, measured in columns,
// split, wrapped and aligned in columns; its description, visitor entry and
// refusals, and every way its text leaves a picture.
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using picture_test::Rows;
using picture_test::TextEveryWay;

struct SPictureCase : picture_test::SNamedCase
{
    CPic (*make)();
    int nWidth;
    std::vector<std::string> rows;
};

// Each row is filled with blanks to the widest in columns, so a row of wide
// characters has fewer blanks than bytes suggest.
const SPictureCase kPictureCases[] = {
    {"LinesAreFilledToTheWidestInColumns",
     [] {
         return CPic::Utf8({"Zürich", "東京"});
     },
     6,
     {"Zürich", "東京  "}},
    {"RangeOfLinesIsRead",
     [] {
         return CPic::Utf8(std::vector<std::string>{"é", "ab"});
     },
     2,
     {"é ", "ab"}},
    {"CombiningMarkTakesNoColumn",
     [] {
         return CPic::Utf8({"e\u0301x", "ab"});
     },
     2,
     {"e\u0301x", "ab"}},
    {"CombiningMarkAtTheStartFollowsABlank", [] { return CPic::Utf8("\u0301a"); }, 2, {" \u0301a"}},
    {"TabBecomesBlanksToTheNextStopOfEight", [] { return CPic::Utf8("a\tb"); }, 9, {"a       b"}},
    {"TabAfterAWideCharacterCountsItsColumns", [] { return CPic::Utf8("東\t|"); }, 9, {"東      |"}},
    {"EscapeBecomesAReplacementSoNoEscapeComesFromData",
     [] { return CPic::Utf8("\x1b[31mred"); },
     8,
     {"\uFFFD[31mred"}},
    {"ControlsAndDelBecomeReplacements", [] { return CPic::Utf8("\x01\x7f\u0085"); }, 3, {"\uFFFD\uFFFD\uFFFD"}},
    {"EachMaximalIllFormedSubpartIsOneReplacement",
     []
     {
         return CPic::Utf8("a\xE6\x9D"
                           "b\x80");
     },
     4,
     {"a\uFFFDb\uFFFD"}},
    {"FromTextSplitsAtNewlines", [] { return CPic::Utf8FromText("東京\nZürich\n"); }, 6, {"東京  ", "Zürich"}},
    {"FromTextOfNothingIsNoLines", [] { return CPic::Utf8FromText(""); }, 0, {}},
    {"WrappedCountsColumnsAndNeverCutsACharacter",
     [] { return CPic::Utf8Wrapped("Curaçao", 5); },
     5,
     {"Curaç", "ao   "}},
    {"WideCharacterThatDoesNotFitStartsTheNextPiece", [] { return CPic::Utf8Wrapped("a東京", 4); }, 3, {"a東", "京 "}},
    {"WideCharacterAtWidthOneStandsAloneTwoWide", [] { return CPic::Utf8Wrapped("東x", 1); }, 2, {"東", "x "}},
    {"WrappedSetsWordsGreedilyInColumns",
     [] { return CPic::Utf8Wrapped("Côte d'Ivoire 東京 ok", 9); },
     8,
     {"Côte    ", "d'Ivoire", "東京 ok "}},
    {"WrappedAlignsInColumns", [] { return CPic::Utf8Wrapped("東京 ab", 4, CPic_Align::End); }, 4, {"東京", "  ab"}},
    {"WrappedLineStartingWithAMarkIsLedByABlank",
     [] { return CPic::Utf8Wrapped("\u0301abc", 10).Framed(CPic_FrameStyle::Light); },
     6,
     {"┌────┐", "│ \u0301abc│", "└────┘"}},
    {"WrappedMarkAfterABlankIsLedByABlankOnItsLine",
     [] { return CPic::Utf8Wrapped("aaaa \u0301b", 4); },
     4,
     {"aaaa", " \u0301b  "}},
    {"WrappedMarkAfterATabIsLedByABlank", [] { return CPic::Utf8Wrapped("\t\u0301b", 10); }, 2, {" \u0301b"}},
    {"WrappedMarkAmongWordsOfManyBlanksIsLedByABlank",
     [] { return CPic::Utf8Wrapped("aaaa  \u0301b cc", 4); },
     4,
     {"aaaa", " \u0301b  ", "cc  "}},
    {"ExactWrappingWidensForAWideCharacterWiderThanTheWidth",
     [] { return CPic::Utf8Wrapped("東", 1, CPic_Align::End, 0, 0, CPic_WrapWidth::Exact); },
     2,
     {"東"}},
    {"ExactWrappingKeepsTheIndentBeforeAWideCharacter",
     [] { return CPic::Utf8Wrapped("東", 4, CPic_Align::End, 3, 3, CPic_WrapWidth::Exact); },
     5,
     {"   東"}},
    {"StyledFillOfNoColumnsWritesNothing",
     [] { return CPic::Fill("█", 0, 2).Styled(CPic_Style().Fg(CPic_Color::Cyan)); },
     0,
     {"", ""}},
    {"ByteStringBesideDisplayTextIsBytes",
     [] {
         return Beside(CPic{"ab", "c"}, CPic::Utf8("é"));
     },
     3,
     {"abé", "c  "}},
    {"FillOfAGlyphIsColumnsOfIt", [] { return CPic::Fill("█", 3, 2); }, 3, {"███", "███"}},
    {"FillOfAGlyphWithoutRowsIsEmpty", [] { return CPic::Fill("█", 3, 0); }, 0, {}},
    {"WideFillIsRunsOfTheGlyph",
     [] { return CPic::Fill("─", 5000, 1).Aligned(5001, 1, CPic_Align::End, CPic_Align::Start); },
     5001,
     {" " +
      []
      {
          std::string strRun;
          for (int i = 0; i < 5000; ++i)
              strRun += "─";
          return strRun;
      }()}},
};

class CUtf8PictureTest : public testing::TestWithParam<SPictureCase>
{
};

TEST_P(CUtf8PictureTest, PrintsItsRowsInColumns)
{
    const CPic pic = GetParam().make();
    EXPECT_EQ(pic.GetWidth(), GetParam().nWidth);
    EXPECT_EQ(pic.GetHeight(), static_cast<int>(GetParam().rows.size()));
    EXPECT_EQ(TextEveryWay(pic), Rows(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Cases, CUtf8PictureTest, testing::ValuesIn(kPictureCases), picture_test::SCaseName());

TEST(Utf8, RefusesWhatCannotBeALineAndChangesNothing)
{
    using picture_test::ERefusal;
    using picture_test::ExpectRefused;
    ExpectRefused([] { static_cast<void>(CPic::Utf8("a\nb")); }, ERefusal::InvalidArgument, "'\\n'");
    ExpectRefused([] { static_cast<void>(CPic::Utf8({"a", "b\n"})); }, ERefusal::InvalidArgument, "'\\n'");
    ExpectRefused([] { static_cast<void>(CPic::Utf8Wrapped("a", 0)); }, ERefusal::InvalidArgument, "width below 1");
    ExpectRefused([] { static_cast<void>(CPic::Fill("ab", 1, 1)); }, ERefusal::InvalidArgument, "one column");
    ExpectRefused([] { static_cast<void>(CPic::Fill("東", 1, 1)); }, ERefusal::InvalidArgument, "one column");
    ExpectRefused([] { static_cast<void>(CPic::Fill("\x1b", 1, 1)); }, ERefusal::InvalidArgument, "one column");
    ExpectRefused([] { static_cast<void>(CPic::Fill("█", -1, 1)); }, ERefusal::InvalidArgument, "negative");
}

// The length is checked before a byte is read: a view longer than INT_MAX
// that points at a few bytes is refused without being touched.
TEST(Utf8, LineLongerThanIntMaxIsRefusedBeforeItIsRead)
{
    const char ch = 'a';
    const std::string_view huge(&ch, static_cast<std::size_t>(INT_MAX) + 1);
    picture_test::ExpectRefused([&huge] { static_cast<void>(CPic::Utf8(huge)); }, picture_test::ERefusal::LengthError,
                                "INT_MAX");
}

TEST(Utf8, DescribesItsLinesFilledToTheirColumns)
{
    EXPECT_EQ(CPic::Utf8({"東", "ab"}).Framed().Describe(), "<CPic_Frame><CPic_Utf8>東ab</CPic_Utf8></CPic_Frame>");
    CPic_DescribeVisitor visitor;
    CPic::Utf8("é")->Accept(visitor);
    EXPECT_EQ(visitor.GetDescription(), "<CPic_Utf8>é</CPic_Utf8>");
}

// A visitor of the classic kinds alone still compiles and ignores the new one.
TEST(Utf8, VisitorsSeeTheNodeByItsOwnEntry)
{
    struct SClassic final : CPic_Visitor
    {
        int nStrings = 0;
        void VisitString(const CPic_String& /*node*/) override { ++nStrings; }
    } classic;
    CPic::Utf8("a")->Accept(classic);
    EXPECT_EQ(classic.nStrings, 0);

    struct SDisplay final : CPic_Visitor
    {
        std::string strText;
        void VisitUtf8(const CPic_Utf8& node) override { strText = node.GetText(0); }
    } display;
    CPic::Utf8("Zürich")->Accept(display);
    EXPECT_EQ(display.strText, "Zürich");
}

// A node of a caller's own of a width of its choosing, one line.
class CFixedNode final : public CPic_Base
{
public:
    CFixedNode(int nWidth, std::string strLine) : m_nWidth(nWidth), m_strLine(std::move(strLine)) {}

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return m_strLine; }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    int m_nWidth;
    std::string m_strLine;
};

// A node of a caller's own inside a display picture is read as UTF-8 and cut
// or filled to the columns it reports: a character that would pass them is
// left out (a wide one cut in half leaves a blank), and escapes and newlines
// in it become replacements.
TEST(Utf8, CallerNodeInsideADisplayPictureIsCutOrFilledToItsColumns)
{
    const CPic framed = Above({CPic::Make<CFixedNode>(3, "東京"), CPic::Make<CFixedNode>(3, "é"),
                               CPic::Make<CFixedNode>(3, "\x1b[0m"), CPic::Make<CFixedNode>(3, "a\nb")})
                            .Framed(CPic_FrameStyle::Light);
    EXPECT_EQ(TextEveryWay(framed), Rows({
                                        "┌───┐",
                                        "│東 │",
                                        "│é  │",
                                        "│\uFFFD[0│",
                                        "│a\uFFFDb│",
                                        "└───┘",
                                    }));
}

} // namespace
