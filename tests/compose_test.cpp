// Composition in a caller's words beyond the basic joins: pictures of one
// line, joins of many, joins that align and space, titled frames, wrapped
// text, and null pictures where a picture is drawn.
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

namespace
{
using picture_test::CGenerator;
using picture_test::Printed;
using picture_test::Rows;

struct SRowsCase : picture_test::SNamedCase
{
    // A function rather than a finished picture, so that the picture is built while its own test
    // runs and not during static initialization.
    std::function<CPic()> make;
    std::vector<std::string> rows; // one row of the expected picture a line
};

const std::string kStr = "str";

const SRowsCase kRowsCases[] = {
    {"OneLineFromAText", [] { return CPic("hi"); }, {"hi"}},
    {"OneLineFromAString", [] { return CPic(kStr); }, {"str"}},
    {"OneLineFromAnEmptyView", [] { return CPic(std::string_view()); }, {""}},
    {"BracedListInParenthesesIsTwoLines",
     [] {
         return CPic({"a", "bc"});
     },
     {"a ", "bc"}},
    {"BracedListIsTwoLines",
     [] {
         return CPic{"a", "bc"};
     },
     {"a ", "bc"}},
    {"AboveOfThree", [] { return Above(CPic("a"), CPic("bb"), CPic("c")); }, {"a ", "bb", "c "}},
    {"BesideOfFourSkipsNull", [] { return Beside(CPic("a"), CPic(), CPic("b"), CPic("c")); }, {"abc"}},
    {"BesideCenteredWithAGap",
     [] {
         // The heights are 1 and 3, so "a" gets one blank row above and one below, and the gap
         // puts one blank column between the pictures.
         return Beside({CPic{"a"}, CPic{"b", "c", "d"}}, CPic_Align::Center, 1);
     },
     {"  b", "a c", "  d"}},
    {"BesideEndAligned",
     [] {
         return Beside({CPic{"a"}, CPic{"b", "c"}}, CPic_Align::End);
     },
     {" b", "ac"}},
    {"AboveEndAligned",
     [] {
         return Above({CPic{"a"}, CPic{"bcd"}}, CPic_Align::End);
     },
     {"  a", "bcd"}},
    {"AboveCenteredWithAGap",
     [] {
         // Of the three spare columns one goes to the left of "a" and two to its right, so the odd
         // one falls at the end. The gap is a full row of four blanks.
         return Above({CPic{"a"}, CPic{"bcde"}}, CPic_Align::Center, 1);
     },
     {" a  ", "    ", "bcde"}},
    {"NullPicturesGetNoGap",
     [] {
         // Five entries but two pictures that are not null, hence a single gap of two columns.
         return Beside({CPic(), CPic{"a"}, CPic(), CPic{"b"}, CPic()}, CPic_Align::Start, 2);
     },
     {"a  b"}},
    {"RangeAboveWithAGap",
     [] {
         return Above(std::vector<CPic>{CPic{"x"}, CPic{"y"}, CPic{"z"}}, CPic_Align::Start, 1);
     },
     {"x", " ", "y", " ", "z"}},
    {"TitledFrameWiderThanItsPicture", [] { return CPic{"abc"}.Framed("t"); }, {"+- t -+", "|abc  |", "+-----+"}},
    {"TitledFrameOfAWidePicture",
     [] {
         // The title row needs 5 columns between the corners and the picture has 8, so the picture
         // sets the width and dashes fill the rest of the title row.
         return CPic{"abcdefgh", "i"}.Framed("t");
     },
     {"+- t ----+", "|abcdefgh|", "|i       |", "+--------+"}},
    {"TitledFrameOfANullPicture", [] { return CPic().Framed("ab"); }, {"+- ab -+", "+------+"}},
    {"TitledFrameOfNoLines", [] { return CPic::FromText("").Framed("ab"); }, {"+- ab -+", "+------+"}},
    {"EmptyTitleIsAPlainFrame", [] { return CPic{"x"}.Framed(""); }, {"+-+", "|x|", "+-+"}},
    {"FramedNullIsAnEmptyFrame", [] { return CPic().Framed(); }, {"++", "++"}},
    {"BlankOfLongRows",
     [] { return CPic::Blank(5000, 2).Aligned(5001, 2, CPic_Align::End, CPic_Align::Start); },
     {std::string(5001, ' '), std::string(5001, ' ')}},
    {"FillOfManyRows", [] { return CPic::Fill('#', 2, 300).Aligned(2, 301, CPic_Align::Start, CPic_Align::End); },
     []
     {
         // Aligning 300 rows at the end of 301 leaves one blank row, at the top.
         std::vector<std::string> rows(301, "##");
         rows[0] = "  ";
         return rows;
     }()},
    {"FillOfALongRow", [] { return CPic::Fill('-', 9000, 1); }, {std::string(9000, '-')}},
};

class CComposeTest : public testing::TestWithParam<SRowsCase>
{
};

TEST_P(CComposeTest, DrawsItsRows)
{
    const CPic pic = GetParam().make();
    EXPECT_EQ(Printed(pic), Rows(GetParam().rows));
    // The height is checked through the handle as well, which has to answer for results that came
    // from null pictures too.
    EXPECT_EQ(pic.GetHeight(), static_cast<int>(GetParam().rows.size()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, CComposeTest, testing::ValuesIn(kRowsCases), picture_test::SCaseName());

constexpr unsigned kSeeds = 100;

std::vector<CPic> GeneratedList(CGenerator& random)
{
    std::vector<CPic> pictures;
    // Counting down to zero inclusive adds one picture more than the number drawn, so the list is
    // not empty. About a quarter of the entries are null, which the joins have to skip.
    for (int i = random.Below(5); i >= 0; --i)
        pictures.push_back(random.Below(4) == 0 ? CPic() : random.Picture(4));
    return pictures;
}

// The plainest statement of a list's balanced join: neighbours paired level
// by level, an odd one out carried up as it is.
CPic PairedLevelByLevel(std::vector<CPic> pictures, bool bVertical)
{
    // Five pictures become (1 2) (3 4) 5, then ((1 2) (3 4)) 5, then one root. Each pass rounds
    // half the length up, so a list of two or more shrinks until one picture is left.
    while (pictures.size() > 1)
    {
        std::vector<CPic> next;
        // The test on i + 1 keeps an odd list from being read past its end; the last picture moves
        // up without a node of its own.
        for (std::size_t i = 0; i < pictures.size(); i += 2)
            next.push_back(i + 1 < pictures.size() ? CPic(pictures[i], pictures[i + 1], bVertical) : pictures[i]);
        pictures = std::move(next);
    }
    // An empty list gives a null handle, since front() needs an element.
    return pictures.empty() ? CPic() : pictures.front();
}

TEST(Compose, ListJoinIsNeighboursPairedLevelByLevel)
{
    std::vector<CPic> pictures;
    for (int n = 1; n <= 70; ++n)
    {
        // The list grows by one picture per turn, so each length from 1 to 70 is checked, odd
        // lengths and powers of two included. The numbers make the order of the pictures visible
        // in the description.
        pictures.emplace_back(std::to_string(n));
        // Descriptions are compared rather than printed rows, because nested tags show how the
        // joins are grouped, while the rows would be the same for other groupings.
        EXPECT_EQ(Above(pictures).Describe(), PairedLevelByLevel(pictures, true).Describe()) << n << " pictures";
        EXPECT_EQ(Beside(pictures).Describe(), PairedLevelByLevel(pictures, false).Describe()) << n << " pictures";
    }
    // Ten subtrees at once before the last joins: more than the joiner keeps in place.
    for (int n = 71; n <= 1023; ++n)
        pictures.emplace_back(std::to_string(n));
    // 1023 is ten ones in binary, so pairing leaves complete subtrees of 512, 256 and so on down
    // to 1 picture, which are joined at the end.
    EXPECT_EQ(Above(pictures).Describe(), PairedLevelByLevel(pictures, true).Describe());
    // Three null handles join to null, not to a picture without rows.
    EXPECT_TRUE(Above(std::vector<CPic>(3)).IsNull());
}

// With Start and no gap the aligned joins are the plain joins, node for node.
TEST(Compose, StartWithoutAGapIsThePlainJoinOnGeneratedPictures)
{
    picture_test::ForEachSeed(kSeeds,
                              [&](CGenerator& random)
                              {
                                  // One list serves both calls, so nulls must be skipped in the
                                  // same way whether or not an alignment is given.
                                  const std::vector<CPic> pictures = GeneratedList(random);
                                  EXPECT_EQ(Above(pictures, CPic_Align::Start).Describe(), Above(pictures).Describe());
                                  EXPECT_EQ(Beside(pictures, CPic_Align::Start).Describe(),
                                            Beside(pictures).Describe());
                              });
}

// Every picture of an aligned join keeps its own rows, placed by the rule of Aligned.
TEST(Compose, AlignedJoinPlacesEachPictureAsAlignedDoesOnGeneratedPictures)
{
    picture_test::ForEachSeed(
        kSeeds,
        [&](CGenerator& random)
        {
            const CPic first = random.Picture(3);
            const CPic second = random.Picture(3);
            // The larger size across the join is the one both pictures are filled to: the width
            // when stacked, the height when side by side.
            const int nWidth = std::max(first.GetWidth(), second.GetWidth());
            const int nHeight = std::max(first.GetHeight(), second.GetHeight());
            for (const CPic_Align eAlign : {CPic_Align::Center, CPic_Align::End})
            {
                // The expected picture spells the join out: each operand is filled to the common
                // width, and the gap is a blank picture of one row. The 0 leaves the height at the
                // picture's own, so filling happens across the join alone.
                EXPECT_EQ(Printed(Above({first, second}, eAlign, 1)),
                          Printed(Above({first.Aligned(nWidth, 0, eAlign, CPic_Align::Start), CPic::Blank(nWidth, 1),
                                         second.Aligned(nWidth, 0, eAlign, CPic_Align::Start)})));
                // The same with the axes exchanged: filled to the common height, with two blank
                // columns for the gap.
                EXPECT_EQ(Printed(Beside({first, second}, eAlign, 2)),
                          Printed(Beside({first.Aligned(0, nHeight, CPic_Align::Start, eAlign), CPic::Blank(2, nHeight),
                                          second.Aligned(0, nHeight, CPic_Align::Start, eAlign)})));
            }
        });
}

// Below its title row a titled frame is the plain frame of the picture
// filled to the title's width, and Unframe leaves it as it is.
TEST(Compose, TitledFrameIsThePlainFrameBelowItsTitleOnGeneratedPictures)
{
    picture_test::ForEachSeed(
        kSeeds,
        [&](CGenerator& random)
        {
            const CPic pic = random.Picture(4);
            // Adding one keeps the title from being empty, since an empty title would give a plain
            // frame.
            const std::string strTitle(static_cast<std::size_t>(random.Below(6) + 1), 't');
            CPic titled = pic.Framed(strTitle);
            // Inside the corners the title row holds a dash and a blank on each side of the title,
            // hence the 4: title "t" needs at least 5 columns.
            const int nInner = std::max(pic.GetWidth(), static_cast<int>(strTitle.size()) + 4);
            // A picture without rows cannot be widened: its frame is the border lines alone.
            const std::string strPlain =
                pic.GetHeight() == 0
                    ? Rows({"", "+" + std::string(static_cast<std::size_t>(nInner), '-') + "+"})
                    : Printed(pic.Aligned(nInner, pic.GetHeight(), CPic_Align::Start, CPic_Align::Start).Framed());
            const std::string strTitled = Printed(titled);
            // Both texts are cut at their first newline, which drops the top row, where the two
            // frames differ. That is why an empty string can stand for that row in the case
            // without rows.
            EXPECT_EQ(strTitled.substr(strTitled.find('\n')), strPlain.substr(strPlain.find('\n')));
            // The 4 counts the corner, the dash and the blank before the title and the blank after
            // it.
            EXPECT_EQ(strTitled.substr(0, 4 + strTitle.size()), "+- " + strTitle + " ");
            EXPECT_FALSE(titled.Unframe());
            EXPECT_EQ(Printed(titled), strTitled);
        });
}

struct SBadCase : picture_test::SNamedCase
{
    std::function<void()> run;
    // True where a size would pass INT_MAX, expected as a length error; false where an argument is
    // invalid in itself.
    bool bLengthError;
    const char* szMessage; // what the error must say
};

// The two titled frames overflow narrowly: INT_MAX - 1 columns leave no room for two borders, and
// a title of INT_MAX - 4 takes four more columns and then the two corners. The negative gap beside
// a range is refused although its single picture would need no gap.
const SBadCase kBadCases[] = {
    {"NewlineInAOneLinePicture", [] { static_cast<void>(CPic("a\nb")); }, false, "a line holds '\\n'"},
    {"NegativeGapAbove",
     [] {
         static_cast<void>(Above({CPic{"a"}, CPic{"b"}}, CPic_Align::Start, -1));
     },
     false, "a negative gap"},
    {"NegativeGapBesideARange", [] { static_cast<void>(Beside(std::vector<CPic>{CPic{"a"}}, CPic_Align::End, -3)); },
     false, "a negative gap"},
    {"NewlineInATitle", [] { static_cast<void>(CPic{"a"}.Framed("a\nb")); }, false, "a title holds '\\n'"},
    {"TitledFrameWiderThanIntMax", [] { static_cast<void>(CPic::Blank(INT_MAX - 1, 1).Framed("t")); }, true,
     "a titled frame would be wider than INT_MAX"},
    {"TitleWiderThanIntMax", [] { static_cast<void>(CPic().Framed(std::string(INT_MAX - 4, 't'))); }, true,
     "a titled frame would be wider than INT_MAX"},
    {"GapsPastIntMax",
     [] {
         // Three pictures have two gaps; twice INT_MAX / 2 is INT_MAX - 1, and the three rows of
         // the pictures carry the sum past the limit.
         static_cast<void>(Above({CPic{"a"}, CPic{"b"}, CPic{"c"}}, CPic_Align::Start, INT_MAX / 2));
     },
     true, "would pass INT_MAX"},
    {"WrappedAtWidthZero", [] { static_cast<void>(CPic::Wrapped("a b", 0)); }, false, "a wrapping width below 1"},
};

class CBadComposeTest : public testing::TestWithParam<SBadCase>
{
};

TEST_P(CBadComposeTest, IsRefusedSayingWhy)
{
    picture_test::ExpectRefused(GetParam().run,
                                GetParam().bLengthError ? picture_test::ERefusal::LengthError
                                                        : picture_test::ERefusal::InvalidArgument,
                                GetParam().szMessage);
}

INSTANTIATE_TEST_SUITE_P(BadInput, CBadComposeTest, testing::ValuesIn(kBadCases), picture_test::SCaseName());

// A join that throws (here past INT_MAX) leaves the handles given to it as
// rvalues as they were, as the classic constructor does.
struct SThrowingJoinCase : picture_test::SNamedCase
{
    bool bVertical; // the operands too tall (else too wide) to join that way
    // Takes its operands by reference and moves from them inside, so that the test can look at the
    // same handles after the join has thrown.
    CPic (*pfnJoin)(CPic& first, CPic& second);
};

// The mixed case passes a both as a copy and as an rvalue, and the handle must still hold its node
// afterwards.
const SThrowingJoinCase kThrowingJoinCases[] = {
    {"AboveOfTwo", true, [](CPic& a, CPic& b) { return Above(std::move(a), std::move(b)); }},
    {"BesideOfTwo", false, [](CPic& a, CPic& b) { return Beside(std::move(a), std::move(b)); }},
    {"AboveOfThree", true, [](CPic& a, CPic& b) { return Above(std::move(a), CPic{"x"}, std::move(b)); }},
    {"BesideOfFour", false, [](CPic& a, CPic& b) { return Beside(std::move(a), std::move(b), CPic{"x"}, CPic{"y"}); }},
    {"AboveOfThreeMixed", true, [](CPic& a, CPic& b) { return Above(a, std::move(b), std::move(a)); }},
};

class CThrowingJoinTest : public testing::TestWithParam<SThrowingJoinCase>
{
};

TEST_P(CThrowingJoinTest, LeavesMovedOperandsAsTheyWere)
{
    const bool bVertical = GetParam().bVertical;
    // One operand already has the largest extent in the direction of the join, so a single further
    // row or column overflows.
    CPic a = bVertical ? CPic::Blank(1, INT_MAX) : CPic::Blank(INT_MAX, 1);
    CPic b{"b"};
    // These copies keep the original nodes alive, so an equal address below means the same node
    // and not a new one at a reused address.
    const CPic aBefore = a;
    const CPic bBefore = b;
    EXPECT_THROW(static_cast<void>(GetParam().pfnJoin(a, b)), std::length_error);
    EXPECT_EQ(&*a, &*aBefore);
    EXPECT_EQ(&*b, &*bBefore);
}

INSTANTIATE_TEST_SUITE_P(Joins, CThrowingJoinTest, testing::ValuesIn(kThrowingJoinCases), picture_test::SCaseName());

TEST(Compose, JoinsThatSucceedReleaseTheirRvalueOperands)
{
    CPic a{"a"};
    CPic b{"b"};
    CPic c{"c"};
    EXPECT_EQ(Printed(Above(std::move(a), std::move(b))), Rows({"a", "b"}));
    // The state a join leaves its moved operands in is what is shown.
    EXPECT_TRUE(a.IsNull() && b.IsNull()); // NOLINT(bugprone-use-after-move)
    // The join above emptied both handles, so they need new pictures before they are used again.
    a = CPic{"a"};
    b = CPic{"b"};
    // Here a is passed as an lvalue and keeps its node, while the moved b and c end up null.
    EXPECT_EQ(Printed(Beside(a, std::move(b), std::move(c))), Rows({"abc"}));
    EXPECT_FALSE(a.IsNull());
    EXPECT_TRUE(b.IsNull() && c.IsNull()); // NOLINT(bugprone-use-after-move)
}

// A null text in a range is an empty line, as in the classic constructor.
TEST(Compose, NullTextInARangeIsAnEmptyLine)
{
    const char* const aszLines[] = {"a", nullptr, "b"};
    const std::vector<const char*> lines(std::begin(aszLines), std::end(aszLines));
    // The constructor taking a pointer and a count serves as the reference for the one taking a
    // range.
    EXPECT_EQ(Printed(CPic(lines)), Printed(CPic(aszLines, 3)));
    EXPECT_EQ(Printed(CPic(lines)), Rows({"a", " ", "b"}));
}

} // namespace
