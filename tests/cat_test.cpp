/*
 * Joins pictures above one another and side by side, and checks size, rows and node sharing. The
 * parameterized test builds both operands from lists of lines and compares the result with the
 * expected rows, blanks included. The remaining tests look at the nodes behind the handles: which
 * child answers a row, how often a shared child is counted, and what later framing of an operand
 * changes.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::LinesOf;
using picture_test::MakePic;
using Lines = std::vector<std::string>;

struct SCatCase : picture_test::SNamedCase
{
    Lines first;
    Lines second;
    bool bVertical;
    // Stated apart from lines, because a picture without lines has no row to read a width from.
    int nWidth;
    Lines lines;
};

class CCatTest : public ::testing::TestWithParam<SCatCase>
{
};

TEST_P(CCatTest, JoinsTheTwoPicturesAndFillsWithBlanks)
{
    const SCatCase& c = GetParam();
    const CPic pic(MakePic(c.first), MakePic(c.second), c.bVertical);
    EXPECT_EQ(pic->GetWidth(), c.nWidth);
    EXPECT_EQ(pic->GetHeight(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(LinesOf(pic), c.lines);
}

const Lines k3x2{"abc", "def"};
const Lines k5x1{"12345"};
const Lines k4x4{"wxyz", "WXYZ", "1234", "5678"};
// Two rows of width zero, unlike {} which has no rows: stacked on k3x2 they become two blank rows,
// whereas {} adds nothing.
const Lines k0x2{"", ""};

INSTANTIATE_TEST_SUITE_P(
    Stacked, CCatTest,
    ::testing::Values(SCatCase{"NarrowAboveWide", k3x2, k5x1, true, 5, {"abc  ", "def  ", "12345"}},
                      SCatCase{"WideAboveNarrow", k5x1, k3x2, true, 5, {"12345", "abc  ", "def  "}},
                      SCatCase{"EqualWidthsAddNothing", k3x2, {"ghi"}, true, 3, {"abc", "def", "ghi"}},
                      SCatCase{"NoLinesAbove", {}, k3x2, true, 3, k3x2},
                      SCatCase{"NoLinesBelow", k3x2, {}, true, 3, k3x2}, SCatCase{"NoLinesEither", {}, {}, true, 0, {}},
                      SCatCase{"WidthZeroLinesBecomeBlanks", k0x2, k3x2, true, 3, {"   ", "   ", "abc", "def"}}),
    picture_test::SCaseName());

INSTANTIATE_TEST_SUITE_P(
    SideBySide, CCatTest,
    ::testing::Values(SCatCase{"ShortOnTheLeft", k3x2, k4x4, false, 7, {"abcwxyz", "defWXYZ", "   1234", "   5678"}},
                      SCatCase{"ShortOnTheRight", k4x4, k3x2, false, 7, {"wxyzabc", "WXYZdef", "1234   ", "5678   "}},
                      SCatCase{"EqualHeightsAddNoRows", k3x2, {"12", "34"}, false, 5, {"abc12", "def34"}},
                      SCatCase{"NoLinesOnTheLeft", {}, k3x2, false, 3, k3x2},
                      SCatCase{"NoLinesOnTheRight", k3x2, {}, false, 3, k3x2},
                      SCatCase{"NoLinesEither", {}, {}, false, 0, {}},
                      SCatCase{"WidthZeroOnTheLeft", {"", "", ""}, k3x2, false, 3, {"abc", "def", "   "}},
                      SCatCase{"WidthZeroOnTheRight", k3x2, {"", "", ""}, false, 3, {"abc", "def", "   "}}),
    picture_test::SCaseName());

TEST(Cat, StackedLinesSwitchChildAtTheUpperHeight)
{
    const CPic pic(MakePic({"a", "b", "c"}), MakePic({"XY", "Z"}), true);
    // The upper picture has three rows, so index 2 is its last, filled to width 2, and index 3 is
    // row 0 of the lower one.
    EXPECT_EQ(pic->GetLine(2), "c ");
    EXPECT_EQ(pic->GetLine(3), "XY");
}

TEST(Cat, SamePictureTwiceIsCountedTwice)
{
    const CPic pic = MakePic({"ab", "c"});
    {
        const CPic stacked(pic, pic, true);
        const CPic beside(pic, pic, false);
        // One reference from the handle itself and two from each concatenation, which counts both
        // of its children.
        EXPECT_EQ(pic->GetRefCount(), 5);
        EXPECT_EQ(LinesOf(stacked), (Lines{"ab", "c ", "ab", "c "}));
        EXPECT_EQ(LinesOf(beside), (Lines{"abab", "c c "}));
    }
    EXPECT_EQ(pic->GetRefCount(), 1);
    EXPECT_EQ(LinesOf(pic), (Lines{"ab", "c "}));
}

TEST(Cat, EveryCallMakesANewNode)
{
    const CPic pic = MakePic({"a"});
    const CPic first(pic, pic, true);
    const CPic second(pic, pic, true);
    // Compares node addresses: equal operands do not make the two results share a node.
    EXPECT_NE(&*first, &*second);
}

TEST(Cat, FramingAnArgumentAfterwardsLeavesTheConcatenation)
{
    CPic left = MakePic({"ab"});
    const CPic pic(left, MakePic({"c"}), false);
    // Frame gives this handle a new node, while the concatenation keeps the unframed one it was
    // built with.
    left.Frame();
    EXPECT_EQ(LinesOf(pic), Lines{"abc"});
}

TEST(Cat, SharedPictureAboveAConcatenationThatHoldsIt)
{
    CPic p = MakePic({"Paris", " in the", " Spring"});
    p.Frame();
    p.Frame();
    CPic q = MakePic({"Hello world", " every", " thing", " is", " OK!"});
    q.Frame();
    const CPic r(p, q, false);
    const CPic s(p, r, true);
    // p is 7 by 3 and grows to 11 by 7 in two frames; q is 11 by 5 and grows to 13 by 7. Side by
    // side that makes 24 by 7, and p above it adds 7 rows.
    EXPECT_EQ(r->GetWidth(), 24);
    EXPECT_EQ(r->GetHeight(), 7);
    EXPECT_EQ(s->GetWidth(), 24);
    EXPECT_EQ(s->GetHeight(), 14);
    EXPECT_EQ(s->GetLine(2), "||Paris  ||             ");
    // Row 8 is row 1 of r, after the 7 rows of p: the inner top border of p next to the first text
    // row of q.
    EXPECT_EQ(s->GetLine(8), "|+-------+||Hello world|");
    // Held by p, r and s once each; s holding r adds nothing to the count of p.
    EXPECT_EQ(p->GetRefCount(), 3);
}

} // namespace
