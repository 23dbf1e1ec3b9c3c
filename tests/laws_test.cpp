// Laws that hold for every picture, checked on generated ones: the empty
// picture is an identity for both concatenations, each concatenation is
// associative as rendered, and framing then unframing gives back the very node.
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::CGenerator;
using picture_test::LinesOf;
using picture_test::MakePic;
using picture_test::Printed;

constexpr unsigned kSeeds = 300;

TEST(Laws, EmptyPictureIsAnIdentityForBothConcatenations)
{
    const CPic empty = MakePic({});
    for (unsigned nSeed = 1; nSeed <= kSeeds; ++nSeed)
    {
        CGenerator random(nSeed);
        const CPic pic = random.Picture(6);
        for (const bool bVertical : {true, false})
        {
            EXPECT_EQ(LinesOf(CPic(empty, pic, bVertical)), LinesOf(pic)) << "seed " << nSeed;
            EXPECT_EQ(LinesOf(CPic(pic, empty, bVertical)), LinesOf(pic)) << "seed " << nSeed;
        }
    }
}

TEST(Laws, ConcatenationIsAssociativeAsRendered)
{
    for (unsigned nSeed = 1; nSeed <= kSeeds; ++nSeed)
    {
        CGenerator random(nSeed);
        const CPic a = random.Picture(4);
        const CPic b = random.Picture(4);
        const CPic c = random.Picture(4);
        for (const bool bVertical : {true, false})
        {
            const CPic left(CPic(a, b, bVertical), c, bVertical);
            const CPic right(a, CPic(b, c, bVertical), bVertical);
            EXPECT_EQ(Printed(left), Printed(right)) << "seed " << nSeed;
        }
    }
}

TEST(Laws, FrameThenUnframeGivesBackTheVeryNode)
{
    for (unsigned nSeed = 1; nSeed <= kSeeds; ++nSeed)
    {
        CGenerator random(nSeed);
        CPic pic = random.Picture(6);
        const CPic_Base* const pNode = &*pic;
        const int nCount = pNode->GetRefCount();
        const std::string strDescription = pic.Describe();
        pic.Frame();
        ASSERT_TRUE(pic.Unframe());
        EXPECT_EQ(&*pic, pNode);
        EXPECT_EQ(pic->GetRefCount(), nCount);
        EXPECT_EQ(pic.Describe(), strDescription);
    }
}

} // namespace
