// Arrangements: padding, joins with separators, grids and spread rows, each
// exactly, with their laws and their bad input.
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <list>
#include <vector>

namespace
{
using picture_test::ERefusal;
using picture_test::ExpectRefused;
using picture_test::Printed;
using picture_test::Rows;

// One row of the table below: a way to build a picture and the text it must print. An empty list
// of rows stands for a picture that has no rows at all.
struct SArrangeCase : picture_test::SNamedCase
{
    // A callable rather than a finished picture, so that the arrangement runs inside the test body
    // and not while the table is being initialised.
    std::function<CPic()> make;
    std::vector<std::string> rows; // one row of the expected picture a line
};

// Padded takes its four amounts as left, right, top, bottom: (1, 2, 1, 0) makes "ab" 1 + 2 + 2 = 5
// columns wide, with one blank row above and none below.
const SArrangeCase kArrangeCases[] = {
    {"PaddedPutsBlanksOnEachSide", [] { return CPic("ab").Padded(1, 2, 1, 0); }, {"     ", " ab  "}},
    {"PaddedByOneOnAllSides",
     [] {
         return CPic{"a", "bc"}.Padded(1);
     },
     {"    ", " a  ", " bc ", "    "}},
    {"PaddedNullIsPaddedEmpty", [] { return CPic().Padded(1, 1, 1, 0); }, {"  "}},
    {"PaddedRowlessGainsNoWidthWithoutRows", [] { return CPic::Blank(0, 0).Padded(3, 3, 0, 0); }, {}},
    {"PaddedFrameAsACard", [] { return CPic("hi").Padded(1, 1, 0, 0).Framed(); }, {"+----+", "| hi |", "+----+"}},
    {"AboveWithSeparator",
     [] {
         return Above({CPic("a"), CPic("bb")}, CPic_Align::Start, CPic::Fill('-', 2, 1));
     },
     {"a ", "--", "bb"}},
    {"AboveWithSeparatorCentered",
     [] {
         // The separator is aligned as the pictures are, not stretched: one column in a width of 3
         // leaves 2 spare, one on each side.
         return Above({CPic("a"), CPic("ccc")}, CPic_Align::Center, CPic("*"));
     },
     {" a ", " * ", "ccc"}},
    {"BesideWithSeparatorLeavesOutNulls",
     [] {
         // The null goes together with its separator, so one " | " remains, not two. End alignment
         // puts "a" and the separator on the bottom row, and the row above starts with 1 + 3 = 4
         // blanks.
         return Beside({CPic("a"), CPic(), CPic{"b", "c"}}, CPic_Align::End, CPic(" | "));
     },
     {"    b", "a | c"}},
    {"NullSeparatorIsNone",
     [] {
         return Beside({CPic("a"), CPic("b")}, CPic_Align::Start, CPic());
     },
     {"ab"}},
    {"GridFitsColumnsAndRows",
     [] {
         // Each column is as wide as its widest picture and each row as tall as its tallest:
         // widths 1 and 3 with a gap of 1 make 5 columns, heights 1 and 2 make 3 rows.
         return Grid({CPic("a"), CPic("bbb"), CPic{"c", "c"}, CPic("d")}, 2, 1, 0, CPic_Align::Start,
                     CPic_Align::Start);
     },
     {"a bbb", "c d  ", "c    "}},
    {"GridAlignsInItsCells",
     [] {
         return Grid({CPic("a"), CPic("bbb"), CPic{"c", "c"}, CPic("d")}, 2, 0, 1, CPic_Align::End, CPic_Align::End);
     },
     {"abbb", "    ", "c   ", "c  d"}},
    {"GridOfEqualCells",
     []
     {
         // Equal cells take the widest picture, 3, for both columns: 3 + 1 + 3 = 7. The last row
         // has one picture for two cells, and the missing one is still filled with blanks.
         return Grid({CPic("a"), CPic("bbb"), CPic("c")}, 2, 1, 0, CPic_Align::Center, CPic_Align::Start,
                     CPic_GridCells::Equal);
     },
     {" a  bbb", " c     "}},
    {"GridNullKeepsItsPlace",
     [] {
         // Unlike in a join, a null holds its cell here, so "x" stays in the second column and "y"
         // begins the next row.
         return Grid({CPic(), CPic("x"), CPic("y")}, 2, 0, 0, CPic_Align::Start, CPic_Align::Start);
     },
     {" x", "y "}},
    {"GridOfEqualCellsAtTheStartFillsEveryRow",
     []
     {
         // The two-row picture sets the height of every cell, so the row of "a" and "b" gains a
         // blank row although Start alignment leaves nothing to shift.
         return Grid({CPic("a"), CPic("b"), CPic{"c", "c"}}, 2, 1, 0, CPic_Align::Start, CPic_Align::Start,
                     CPic_GridCells::Equal);
     },
     {"a b", "   ", "c  ", "c  "}},
    {"GridOfEqualCellsAtTheStartFillsTheLastColumn",
     []
     {
         return Grid({CPic("aa"), CPic("b"), CPic("c"), CPic("d")}, 2, 1, 0, CPic_Align::Start, CPic_Align::Start,
                     CPic_GridCells::Equal);
     },
     {"aa b ", "c  d "}},
    {"GridPictureWithoutRowsKeepsItsPlaceAsANullDoes",
     []
     {
         return Grid({CPic("a"), CPic("b"), CPic::Blank(0, 0)}, 3, 1, 0, CPic_Align::Start, CPic_Align::Start,
                     CPic_GridCells::Equal);
     },
     {"a b  "}},
    {"PaddedPictureWithoutRowsKeepsItsGapInAnAlignedJoin",
     [] {
         // The middle picture has no rows but is not null, so it adds no line and still has a gap
         // of 1 on either side: two blank lines between "a" and "b".
         return Above({CPic("a"), CPic::Blank(0, 0).Padded(1, 1, 0, 0), CPic("b")}, CPic_Align::Start, 1);
     },
     {"a", " ", " ", "b"}},
    {"GridOfOneColumnIsAnAlignedStack",
     [] {
         return Grid({CPic("a"), CPic("bb")}, 1, 0, 0, CPic_Align::End, CPic_Align::Start);
     },
     {" a", "bb"}},
    {"SpreadSharesTheBlanks",
     [] {
         return Spread({CPic("ab"), CPic("c")}, 6);
     },
     {"ab   c"}},
    {"SpreadGivesTheEarlierGapsOneMore",
     [] {
         // 9 - 4 = 5 blanks over three gaps: one each, and the remaining 2 go to the first two
         // gaps, giving 2, 2, 1.
         return Spread({CPic("a"), CPic("b"), CPic("c"), CPic("d")}, 9);
     },
     {"a  b  c d"}},
    {"SpreadIsTopAligned",
     [] {
         return Spread({CPic{"a", "a"}, CPic("b")}, 3);
     },
     {"a b", "a  "}},
    {"SpreadOfOneStandsAtTheStart", [] { return Spread({CPic("ab")}, 4); }, {"ab  "}},
    {"SpreadExactlyFullHasNoGaps",
     [] {
         return Spread({CPic("ab"), CPic("cd")}, 4);
     },
     {"abcd"}},
    {"SpreadOfARangeNotSideBySideLeavesOutNulls",
     []
     {
         // A std::list keeps its elements in separate nodes, so the pictures cannot be read as one
         // array.
         const std::list<CPic> pictures{CPic("ab"), CPic(), CPic("c")};
         return Spread(pictures, 6);
     },
     {"ab   c"}},
    {"SpreadVerticallySharesTheRows",
     [] {
         // The same sharing, in rows: 6 - 3 = 3 blank rows over two gaps, 2 and then 1.
         return SpreadVertically({CPic("a"), CPic("bb"), CPic("c")}, 6);
     },
     {"a ", "  ", "  ", "bb", "  ", "c "}},
};

class CArrangeTest : public testing::TestWithParam<SArrangeCase>
{
};

TEST_P(CArrangeTest, LaysOutExactly)
{
    EXPECT_EQ(picture_test::TextEveryWay(GetParam().make()), Rows(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Pictures, CArrangeTest, testing::ValuesIn(kArrangeCases), picture_test::SCaseName());

TEST(Arrange, PaddedOfZeroIsThePictureItself)
{
    // The addresses of the nodes are compared, not the text: padding by nothing must share the
    // picture's node, not build an equal one.
    const CPic pic{"ab", "c"};
    EXPECT_EQ(&*pic.Padded(0), &*pic);
    // A null stays null here, whereas padding it by a real amount gives a picture of blanks.
    EXPECT_TRUE(CPic().Padded(0).IsNull());
}

// However large the padding, it is runs of blanks: made at once, at its exact size.
TEST(Arrange, LargePaddingIsMadeOfRuns)
{
    // INT_MAX / 4 on both sides keeps the size, 1073741823 each way, within int. Only the sizes
    // are asked for, since the whole text would run to some 10^18 characters.
    const CPic padded = CPic("x").Padded(INT_MAX / 4);
    EXPECT_EQ(padded.GetWidth(), 2 * (INT_MAX / 4) + 1);
    EXPECT_EQ(padded.GetHeight(), 2 * (INT_MAX / 4) + 1);
    EXPECT_EQ(CPic("x").Padded(3000, 0, 0, 0).GetLine(0), std::string(3000, ' ') + "x");
}

TEST(Arrange, SpreadOfOnePictureIsItAligned)
{
    picture_test::ForEachSeed(50,
                              [](picture_test::CGenerator& random)
                              {
                                  const CPic pic(random.Texts());
                                  // From 0 to 3 spare columns, so the exactly full width is
                                  // covered too.
                                  const int nWidth = pic.GetWidth() + random.Below(4);
                                  // The height of 0 asks for no extra rows, so only the width can
                                  // grow.
                                  EXPECT_EQ(Printed(Spread({pic}, nWidth)),
                                            Printed(pic.Aligned(nWidth, 0, CPic_Align::Start, CPic_Align::Start)));
                              });
}

// A grid's rows are the aligned joins of its cells, placed in the plan of widths.
TEST(Arrange, GridOfOneRowIsTheAlignedRowOnGeneratedPictures)
{
    picture_test::ForEachSeed(
        50,
        [](picture_test::CGenerator& random)
        {
            const std::vector<CPic> pictures{CPic(random.Texts()), CPic(random.Texts()), CPic(random.Texts())};
            const int nGap = random.Below(3);
            // With three pictures in three columns each column is exactly as wide as its one
            // picture, so the grid's horizontal alignment has nothing to move. The vertical one
            // must match the alignment of the join.
            EXPECT_EQ(Printed(Grid(pictures, 3, nGap, 0, CPic_Align::Start, CPic_Align::End)),
                      Printed(Beside({pictures[0], pictures[1], pictures[2]}, CPic_Align::End, nGap)));
        });
}

// Every cell of an equal grid is the size of its largest picture, however the
// pictures are aligned and whichever are null or without rows.
TEST(Arrange, EqualGridIsEveryCellOneSizeOnGeneratedPictures)
{
    const CPic_Align aeAligns[] = {CPic_Align::Start, CPic_Align::Center, CPic_Align::End};
    picture_test::ForEachSeed(200,
                              [&aeAligns](picture_test::CGenerator& random)
                              {
                                  std::vector<CPic> pictures(static_cast<std::size_t>(1 + random.Below(7)));
                                  int nWidest = 0;
                                  int nTallest = 0;
                                  for (CPic& pic : pictures)
                                  {
                                      // One draw in five leaves the handle null. It is measured
                                      // below like the others and still counts as a cell.
                                      if (random.Below(5) > 0)
                                          pic = CPic(random.Texts());
                                      nWidest = std::max(nWidest, pic.GetWidth());
                                      nTallest = std::max(nTallest, pic.GetHeight());
                                  }
                                  const int nColumns = 1 + random.Below(3);
                                  const int nGapX = random.Below(2);
                                  const int nGapY = random.Below(2);
                                  const CPic grid = Grid(pictures, nColumns, nGapX, nGapY, aeAligns[random.Below(3)],
                                                         aeAligns[random.Below(3)], CPic_GridCells::Equal);
                                  const auto nCount = static_cast<int>(pictures.size());
                                  // Columns beyond the number of pictures take no width: 2
                                  // pictures in 3 columns are 2 across.
                                  const int nAcross = std::min(nColumns, nCount);
                                  // Division rounded up, so a last row that is only partly filled
                                  // counts: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
                                  const int nDown = (nCount + nColumns - 1) / nColumns;
                                  if (nTallest == 0)
                                      return; // rows of no height are left out, and so is the grid's width
                                  // Gaps stand only between cells, one fewer than the cells: 3
                                  // across, 4 wide, with a gap of 1 make 3 * 4 + 2 = 14.
                                  EXPECT_EQ(grid.GetWidth(), nAcross * nWidest + (nAcross - 1) * nGapX);
                                  EXPECT_EQ(grid.GetHeight(), nDown * nTallest + (nDown - 1) * nGapY);
                              });
}

TEST(Arrange, BadInputIsRefusedNamingTheArgument)
{
    const CPic a("a");
    ExpectRefused([&] { static_cast<void>(a.Padded(0, -1, 0, 0)); }, ERefusal::InvalidArgument, "a negative padding");
    // The amount itself is a valid int, but 1 + 2 * INT_MAX is not a size an int can hold, hence a
    // length error and not an invalid argument.
    ExpectRefused([&] { static_cast<void>(a.Padded(INT_MAX)); }, ERefusal::LengthError, "than INT_MAX");
    ExpectRefused([&] { static_cast<void>(Grid({a}, 0, 0, 0, CPic_Align::Start, CPic_Align::Start)); },
                  ERefusal::InvalidArgument, "column count below 1");
    ExpectRefused([&] { static_cast<void>(Grid({a}, 1, -1, 0, CPic_Align::Start, CPic_Align::Start)); },
                  ERefusal::InvalidArgument, "a negative gap");
    // Two pictures of one column need 2. A width of 1 is refused rather than met by clipping or
    // overlapping them.
    ExpectRefused(
        [&] {
            static_cast<void>(Spread({a, a}, 1));
        },
        ERefusal::InvalidArgument, "wider together than the width");
    ExpectRefused(
        [&] {
            static_cast<void>(SpreadVertically({a, a}, 1));
        },
        ERefusal::InvalidArgument, "taller together than the height");
    // A width of -1 is also too narrow for the picture, so the expected wording requires the sign
    // to be reported first.
    ExpectRefused([&] { static_cast<void>(Spread({a}, -1)); }, ERefusal::InvalidArgument, "a negative width");
}

TEST(Arrange, NoPicturesGiveNone)
{
    EXPECT_TRUE(Grid(std::vector<CPic>(), 2, 1, 1, CPic_Align::Start, CPic_Align::Start).IsNull());
    // With only nulls to spread the result is null, not five blanks.
    EXPECT_TRUE(Spread({CPic()}, 5).IsNull());
    // A separator needs pictures to stand between, so it does not appear by itself.
    EXPECT_TRUE(Above(std::vector<CPic>(), CPic_Align::Start, CPic("-")).IsNull());
}

} // namespace
