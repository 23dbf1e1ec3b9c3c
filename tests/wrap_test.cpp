// Wrapped text: greedy lines of words, long words cut, paragraphs kept, and
// each line aligned within the widest.
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
using picture_test::CGenerator;
using picture_test::Printed;
using picture_test::Rows;

struct SWrapCase : picture_test::SNamedCase
{
    const char* szText;
    int nWidth;
    CPic_Align eAlign;
    // Rows are as wide as the longest line, not as nWidth: "a b" wrapped at 10 is three wide. An
    // empty list means no rows, while {""} means one row without columns.
    std::vector<std::string> rows; // one row of the expected picture a line
};

// At width 3 "abcdefgh" is cut into "abc", "def" and "gh"; "gh ij" would need 5 columns, so "ij"
// starts a line. In "abcd e" the last piece "d" has room for "e". A word too long for any line
// starts a new one even when the current line has space, so "a" stays alone before "bcd".
// Centering "bb" in 3 leaves a gap of 1, whose smaller half, 0, goes left.
const SWrapCase kWrapCases[] = {
    {"WordsAreSetGreedily",
     "the quick brown fox jumps over",
     10,
     CPic_Align::Start,
     {"the quick ", "brown fox ", "jumps over"}},
    {"LongWordIsCutAndTheNextWordMayNotFit", "abcdefgh ij", 3, CPic_Align::Start, {"abc", "def", "gh ", "ij "}},
    {"WordsMayShareTheLastPiecesLine", "abcd e", 3, CPic_Align::Start, {"abc", "d e"}},
    {"LongWordStartsALineOfItsOwn", "a bcdefg h", 3, CPic_Align::Start, {"a  ", "bcd", "efg", "h  "}},
    {"WordOfExactlyTheWidth", "abc def", 3, CPic_Align::Start, {"abc", "def"}},
    {"BlanksBetweenWordsCollapse", "  a    b  ", 10, CPic_Align::Start, {"a b"}},
    {"ParagraphsAreKeptAndAFinalNewlineAddsNone", "a b\n\nc\n", 3, CPic_Align::Start, {"a b", "   ", "c  "}},
    {"ParagraphOfBlanksIsOneEmptyLine", "   ", 4, CPic_Align::Start, {""}},
    {"LoneNewlineIsOneEmptyLine", "\n", 4, CPic_Align::Start, {""}},
    {"EmptyTextHasNoLines", "", 4, CPic_Align::Start, {}},
    {"CenterPutsTheSmallerHalfLeft", "a bb ccc", 3, CPic_Align::Center, {" a ", "bb ", "ccc"}},
    {"EndPutsTheGapLeft", "a bb ccc", 3, CPic_Align::End, {"  a", " bb", "ccc"}},
    {"WidthOfOne", "ab c", 1, CPic_Align::Start, {"a", "b", "c"}},
};

class CWrapTest : public testing::TestWithParam<SWrapCase>
{
};

TEST_P(CWrapTest, SetsItsLines)
{
    const SWrapCase& c = GetParam();
    EXPECT_EQ(Printed(CPic::Wrapped(c.szText, c.nWidth, c.eAlign)), Rows(c.rows));
}

INSTANTIATE_TEST_SUITE_P(Texts, CWrapTest, testing::ValuesIn(kWrapCases), picture_test::SCaseName());

// Blanks collapsed: the words of a line joined by one blank.
std::string Collapsed(const std::string& strLine)
{
    // Extraction skips runs of whitespace, also at both ends, so a line of blanks gives an empty
    // string, matching the empty line that wrapping makes of such a paragraph.
    std::istringstream words(strLine);
    std::string strWord;
    std::string strJoined;
    while (words >> strWord)
        strJoined.append(strJoined.empty() ? "" : " ").append(strWord);
    return strJoined;
}

// Wide enough for every paragraph, wrapping gives FromText's lines with blanks collapsed.
TEST(Wrap, WideEnoughIsTheLinesWithBlanksCollapsedOnGeneratedTexts)
{
    // The seed goes into the failure message, so a failing text can be generated again.
    for (unsigned nSeed = 1; nSeed <= 200; ++nSeed)
    {
        CGenerator random(nSeed);
        std::string strText;
        std::vector<std::string> expected;
        std::size_t nLongest = 0;
        for (const std::string& strLine : random.Texts())
        {
            std::string strClean = strLine;
            // A newline inside a line would split it into two paragraphs, while expected holds a
            // single entry for it.
            std::replace(strClean.begin(), strClean.end(), '\n', ' ');
            strText.append(strClean).append("\n");
            expected.push_back(Collapsed(strClean));
            // Measured before collapsing, which can only shorten a line, so this length is enough
            // for every paragraph.
            nLongest = std::max(nLongest, strClean.size());
        }
        // The 1 keeps the width valid when every line is empty, since a width below 1 is refused.
        // Any further room must not change the result.
        const CPic wrapped = CPic::Wrapped(strText, static_cast<int>(nLongest) + 1 + random.Below(3));
        EXPECT_EQ(Printed(wrapped), Printed(CPic(expected))) << "seed " << nSeed;
    }
}

// No line is wider than the width, and the words come out in order.
TEST(Wrap, LinesFitAndKeepTheWordsOnGeneratedTexts)
{
    for (unsigned nSeed = 1; nSeed <= 200; ++nSeed)
    {
        CGenerator random(nSeed);
        std::string strText;
        for (const std::string& strLine : random.Texts())
            strText.append(strLine).append(" ");
        // Starting from 1 avoids the refused width 0, and such narrow widths make lines break
        // often.
        const int nWidth = 1 + random.Below(6);
        std::string strWords;
        for (const std::string_view line : CPic::Wrapped(strText, nWidth).Lines())
        {
            EXPECT_LE(line.size(), static_cast<std::size_t>(nWidth)) << "seed " << nSeed;
            // The test for empty comes first because front() on an empty view is undefined; a text
            // of blanks gives one line without columns.
            EXPECT_TRUE(line.empty() || line.front() != ' ') << "seed " << nSeed;
            strWords.append(line);
        }
        std::string strLetters = strText;
        strLetters.erase(std::remove(strLetters.begin(), strLetters.end(), ' '), strLetters.end());
        // Wrapping collapses blanks, adds fill and cuts long words, so only the letters can be
        // compared. A word cut into "abc" and "d" joins up again as "abcd", and a lost, doubled or
        // moved letter shows.
        strWords.erase(std::remove(strWords.begin(), strWords.end(), ' '), strWords.end());
        EXPECT_EQ(strWords, strLetters) << "seed " << nSeed;
    }
}

// Indents: the first line's and the others', each line set in the width its
// indent leaves; and a picture exactly as wide as the wrapping width.
struct SIndentCase : picture_test::SNamedCase
{
    const char* szText;
    int nWidth;
    CPic_Align eAlign;
    // Applies to the first line of the whole text only. Later paragraphs start with nRest: "a\nb"
    // with indents 1 and 2 gives " a " and "  b".
    int nFirst;
    int nRest;
    // Longest makes the picture as wide as its longest line, indent included; Exact fills it to
    // nWidth, though an empty text still has no rows.
    CPic_WrapWidth eWidth;
    std::vector<std::string> rows;
};

// With width 10 and a later indent of 3, "-v print" takes 8 columns of the first line, and the
// others have 7, too few for "every step". Alignment works inside what the indent leaves: at width
// 4 with a first indent of 1, "ab" is set at the end of 3 columns, so one blank of indent and one
// of gap precede it.
const SIndentCase kIndentCases[] = {
    {"HangingIndentSetsTheRestInTheNarrowerWidth",
     "-v print every step",
     10,
     CPic_Align::Start,
     0,
     3,
     CPic_WrapWidth::Longest,
     {"-v print", "   every", "   step "}},
    {"FirstLineIndentTakesItsWidth",
     "ab cd ef",
     5,
     CPic_Align::Start,
     3,
     0,
     CPic_WrapWidth::Longest,
     {"   ab", "cd ef"}},
    {"IndentsReachAcrossParagraphs", "a\nb", 4, CPic_Align::Start, 1, 2, CPic_WrapWidth::Longest, {" a ", "  b"}},
    {"ExactWidthFillsToTheWrappingWidth", "ab c", 6, CPic_Align::Start, 0, 0, CPic_WrapWidth::Exact, {"ab c  "}},
    {"EndAlignsWithinTheExactWidth", "ab cd", 4, CPic_Align::End, 1, 0, CPic_WrapWidth::Exact, {"  ab", "  cd"}},
    {"CenterAlignsAfterTheIndent", "a bbb", 5, CPic_Align::Center, 2, 2, CPic_WrapWidth::Longest, {"   a ", "  bbb"}},
    {"LongWordIsCutAtTheWidthItsIndentLeaves",
     "abcdef",
     4,
     CPic_Align::Start,
     0,
     2,
     CPic_WrapWidth::Longest,
     {"abcd", "  ef"}},
    {"EmptyTextHasNoLinesEvenWhenExact", "", 4, CPic_Align::Start, 1, 1, CPic_WrapWidth::Exact, {}},
};

class CIndentTest : public testing::TestWithParam<SIndentCase>
{
};

TEST_P(CIndentTest, SetsItsLinesInBytesAndInDisplayColumns)
{
    const SIndentCase& c = GetParam();
    const CPic bytes = CPic::Wrapped(c.szText, c.nWidth, c.eAlign, c.nFirst, c.nRest, c.eWidth);
    EXPECT_EQ(Printed(bytes), Rows(c.rows));
    // The table's texts are plain ASCII, where a byte is a column, so both wrappings must give the
    // same rows. A case with other characters would need its own expectation.
    EXPECT_EQ(Printed(CPic::Utf8Wrapped(c.szText, c.nWidth, c.eAlign, c.nFirst, c.nRest, c.eWidth)), Rows(c.rows));
}

INSTANTIATE_TEST_SUITE_P(Texts, CIndentTest, testing::ValuesIn(kIndentCases), picture_test::SCaseName());

TEST(Wrap, NoIndentIsThePlainWrappingOnGeneratedTexts)
{
    picture_test::ForEachSeed(100,
                              [](CGenerator& random)
                              {
                                  std::string strText;
                                  for (const std::string& strLine : random.Texts())
                                      strText.append(strLine).append(" ");
                                  const int nWidth = 1 + random.Below(6);
                                  // Leaving the indents out must equal passing 0 and 0. End
                                  // alignment puts the gap on the left, where an indent would go
                                  // too, so a stray indent would show.
                                  EXPECT_EQ(Printed(CPic::Wrapped(strText, nWidth, CPic_Align::End, 0, 0)),
                                            Printed(CPic::Wrapped(strText, nWidth, CPic_Align::End)));
                              });
}

TEST(Wrap, DisplayIndentsCountColumnsNotBytes)
{
    // The first line has 6 columns after its indent, and "東京" takes 4, too many for "Zürich" to
    // join. The second line is 1 + 6 = 7 wide, so the first, at 2 + 4 = 6, gets one blank of fill.
    // Counted in bytes both would be 8 long and that blank would be missing.
    EXPECT_EQ(Printed(CPic::Utf8Wrapped("東京 Zürich", 8, CPic_Align::Start, 2, 1)), Rows({"  東京 ", " Zürich"}));
}

TEST(Wrap, IndentsThatLeaveNoRoomAreRefused)
{
    using picture_test::ERefusal;
    picture_test::ExpectRefused([] { static_cast<void>(CPic::Wrapped("a", 3, CPic_Align::Start, -1, 0)); },
                                ERefusal::InvalidArgument, "a negative indent");
    // The indent of later lines is checked even though "a" needs just one line, so a refusal does
    // not depend on the text.
    picture_test::ExpectRefused([] { static_cast<void>(CPic::Wrapped("a", 3, CPic_Align::Start, 0, 3)); },
                                ERefusal::InvalidArgument, "an indent leaves no column");
    // An indent of 0 leaves no column in a width of 0 either; the width is the reason expected, so
    // it has to be checked first.
    picture_test::ExpectRefused([] { static_cast<void>(CPic::Utf8Wrapped("a", 0, CPic_Align::Start, 0, 0)); },
                                ERefusal::InvalidArgument, "a wrapping width below 1");
}

} // namespace
