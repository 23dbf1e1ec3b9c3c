/*
 * Checks that framing draws a border one character thick around a picture, and that it shares
 * nodes rather than copying them. A table of inputs drives the drawing test, which compares both
 * the size and the rows. The other tests follow the handles: a handle points at a
 * reference-counted node, so framing one handle must leave what its copies show as it was. Node
 * addresses and reference counts are compared there, because the printed rows alone would look the
 * same if the inner picture had been copied.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::Framed;
using picture_test::LinesOf;
using picture_test::MakePic;
using Lines = std::vector<std::string>;

struct SFrameCase : picture_test::SNamedCase
{
    Lines inner;
    int nFrames;
    Lines lines;
};

class CFrameTest : public ::testing::TestWithParam<SFrameCase>
{
};

TEST_P(CFrameTest, DrawsABorderAroundTheInnerPicture)
{
    const SFrameCase& c = GetParam();
    const CPic inner = MakePic(c.inner);
    const CPic pic = Framed(inner, c.nFrames);
    // Each frame adds one column on either side and one row above and below: "ab", "cd" framed
    // twice goes from 2 x 2 to 6 x 6.
    EXPECT_EQ(pic->GetWidth(), inner->GetWidth() + 2 * c.nFrames);
    EXPECT_EQ(pic->GetHeight(), inner->GetHeight() + 2 * c.nFrames);
    EXPECT_EQ(LinesOf(pic), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CFrameTest,
    ::testing::Values(
        SFrameCase{"TwoLinesOnce", {"ab", "cd"}, 1, {"+--+", "|ab|", "|cd|", "+--+"}},
        SFrameCase{"TwoLinesTwice", {"ab", "cd"}, 2, {"+----+", "|+--+|", "||ab||", "||cd||", "|+--+|", "+----+"}},
        SFrameCase{"OneLineHasBorderAboveAndBelow", {"xyz"}, 1, {"+---+", "|xyz|", "+---+"}},
        SFrameCase{"NoLinesGivesTwoBorders", {}, 1, {"++", "++"}},
        SFrameCase{"NoLinesTwice", {}, 2, {"+--+", "|++|", "|++|", "+--+"}},
        SFrameCase{"EmptyLinesGiveBarsOnly", {"", ""}, 1, {"++", "||", "||", "++"}},
        SFrameCase{"InnerLineIsFilledFirst", {"a", "bcd"}, 1, {"+---+", "|a  |", "|bcd|", "+---+"}}),
    picture_test::SCaseName());

TEST(Frame, FramingAHandleLeavesItsCopiesUnframed)
{
    CPic pic = MakePic({"ab"});
    const CPic copy(pic);
    pic.Frame();
    EXPECT_EQ(LinesOf(copy), Lines{"ab"});
    EXPECT_EQ(copy->GetRefCount(), 2); // copy and the frame's inner handle
    // The downcast needs a frame as the root node, which Frame() has just put there.
    EXPECT_EQ(&*static_cast<const CPic_Frame&>(*pic).m_pic, &*copy);
}

// A handle handed over is framed in place: its node is the frame's inner
// picture with no other reference taken, and the handle is left null.
TEST(Frame, FramedOfAHandleHandedOverTakesItsPicture)
{
    CPic pic = MakePic({"ab"});
    const CPic_Base* const pNode = &*pic;
    const CPic framed = std::move(pic).Framed();
    EXPECT_TRUE(pic.IsNull()); // NOLINT(bugprone-use-after-move,hicpp-invalid-access-moved)
    EXPECT_EQ(&*static_cast<const CPic_Frame&>(*framed).m_pic, pNode);
    EXPECT_EQ(pNode->GetRefCount(), 1);
    EXPECT_EQ(LinesOf(framed), (Lines{"+--+", "|ab|", "+--+"}));
    EXPECT_EQ(LinesOf(CPic().Framed()), (Lines{"++", "++"}));
}

TEST(Frame, FrameSharedByTwoHandlesIsFramedAgainOnlyInOne)
{
    CPic first = Framed(MakePic({"ab"}), 1);
    const CPic second(first);
    first.Frame();
    EXPECT_EQ(LinesOf(second), (Lines{"+--+", "|ab|", "+--+"}));
    // One row, plus two for the shared frame and two for the new one.
    EXPECT_EQ(first->GetHeight(), 5);
}

TEST(Frame, FramesAConcatenationAsAnyOtherPicture)
{
    const CPic pic = Framed(CPic(MakePic({"a"}), MakePic({"bc", "d"}), false), 1);
    EXPECT_EQ(LinesOf(pic), (Lines{"+---+", "|abc|", "| d |", "+---+"}));
}

} // namespace
