// Sizes that an int cannot report are refused: every operation that would
// make a picture wider or taller than INT_MAX throws std::length_error and
// changes nothing, while exactly INT_MAX fits.
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

namespace
{

// No test here reads a line of these pictures, only their sizes, addresses and counts, so a side
// can be as long as INT_MAX.
CPic Sized(int nWidth, int nHeight) { return CPic::Make<picture_test::CSizedNode>(nWidth, nHeight); }

struct SSizeCase : picture_test::SNamedCase
{
    // Held as a function so that the picture is built inside the test body, where a throw can be
    // caught, and not while the table itself is being initialized.
    std::function<CPic()> make;
    int nWidth; // the size made, or 0 where the operation must refuse
    // Not read for a refused case.
    int nHeight;
};

using picture_test::Framed;

// A frame adds 2 to each side, so INT_MAX - 2 just fits and INT_MAX - 1 is one too many. A stack
// adds heights but takes the larger width, which is why two pictures INT_MAX wide still stack; a
// row does the reverse.
const SSizeCase kCases[] = {
    {"FrameReachingIntMaxWideFits", [] { return Framed(Sized(INT_MAX - 2, 1)); }, INT_MAX, 3},
    {"FramePastIntMaxWideIsRefused", [] { return Framed(Sized(INT_MAX - 1, 1)); }, 0, 0},
    {"FrameReachingIntMaxTallFits", [] { return Framed(Sized(1, INT_MAX - 2)); }, 3, INT_MAX},
    {"FramePastIntMaxTallIsRefused", [] { return Framed(Sized(1, INT_MAX - 1)); }, 0, 0},
    {"StackReachingIntMaxFits", [] { return CPic(Sized(2, INT_MAX - 1), Sized(1, 1), true); }, 2, INT_MAX},
    {"StackPastIntMaxIsRefused", [] { return CPic(Sized(2, INT_MAX - 1), Sized(1, 2), true); }, 0, 0},
    {"StackOfTwoIntMaxWidePicturesFits", [] { return CPic(Sized(INT_MAX, 1), Sized(INT_MAX, 1), true); }, INT_MAX, 2},
    {"RowReachingIntMaxFits", [] { return CPic(Sized(1, 2), Sized(INT_MAX - 1, 1), false); }, INT_MAX, 2},
    {"RowPastIntMaxIsRefused", [] { return CPic(Sized(2, 2), Sized(INT_MAX - 1, 1), false); }, 0, 0},
    {"RowOfTwoIntMaxTallPicturesFits", [] { return CPic(Sized(1, INT_MAX), Sized(1, INT_MAX), false); }, 2, INT_MAX},
};

class CSizeTest : public testing::TestWithParam<SSizeCase>
{
};

TEST_P(CSizeTest, SizesUpToIntMaxFitAndLargerAreRefused)
{
    const SSizeCase& c = GetParam();
    // The width alone marks a refusal, so a case that fits must have a width other than 0.
    if (c.nWidth == 0)
    {
        EXPECT_THROW(static_cast<void>(c.make()), std::length_error);
        return;
    }
    const CPic pic = c.make();
    EXPECT_EQ(pic->GetWidth(), c.nWidth);
    EXPECT_EQ(pic->GetHeight(), c.nHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, CSizeTest, testing::ValuesIn(kCases), picture_test::SCaseName());

TEST(Size, RefusedFrameLeavesTheHandleAndItsNodeAsTheyWere)
{
    CPic pic = Sized(INT_MAX - 1, 1);
    // A plain pointer, because a second handle would raise the count that is expected to be 1
    // below.
    const CPic_Base* const pNode = &*pic;
    EXPECT_THROW(pic.Frame(), std::length_error);
    EXPECT_EQ(&*pic, pNode);
    EXPECT_EQ(pic->GetRefCount(), 1);
}

TEST(Size, RefusedConcatenationLeavesItsPartsAsTheyWere)
{
    const CPic wide = Sized(INT_MAX, 1);
    for (const bool bVertical : {true, false})
    {
        const CPic other = bVertical ? Sized(1, INT_MAX) : Sized(1, 1);
        // Stacked, INT_MAX rows get one more below them. Side by side, the wide picture is joined
        // to itself, so a reference kept for either part would show in the same count.
        const CPic& first = bVertical ? other : wide;
        EXPECT_THROW(CPic(first, bVertical ? Sized(1, 1) : wide, bVertical), std::length_error);
        EXPECT_EQ(wide->GetRefCount(), 1);
        EXPECT_EQ(other->GetRefCount(), 1);
    }
}

} // namespace

TEST(Size, RefusedConcatenationOfMovedHandlesLeavesThemAsTheyWere)
{
    for (const bool bVertical : {true, false})
    {
        // Either way the sum is INT_MAX + 1, the smallest size that must be refused.
        CPic first = bVertical ? Sized(1, INT_MAX) : Sized(INT_MAX, 1);
        CPic second = Sized(1, 1);
        const CPic_Base* const pFirst = &*first;
        const CPic_Base* const pSecond = &*second;
        EXPECT_THROW(CPic(std::move(first), std::move(second), bVertical), std::length_error);
        // NOLINTNEXTLINE(bugprone-use-after-move,hicpp-invalid-access-moved): a refused join moves nothing
        ASSERT_FALSE(first.IsNull());
        // Fatal, like the check before it, because the lines below dereference both handles.
        ASSERT_FALSE(second.IsNull()); // NOLINT(bugprone-use-after-move,hicpp-invalid-access-moved)
        EXPECT_EQ(&*first, pFirst);
        EXPECT_EQ(&*second, pSecond);
        EXPECT_EQ(first->GetRefCount(), 1);
        EXPECT_EQ(second->GetRefCount(), 1);
    }
}
