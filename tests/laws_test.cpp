// Laws that hold for every picture, checked on generated ones: the empty
// picture is an identity for both concatenations, each concatenation is
// associative as rendered, and framing then unframing gives back the very node.
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::CGenerator;
using picture_test::ForEachSeed;
using picture_test::LinesOf;
using picture_test::MakePic;
using picture_test::Printed;

constexpr unsigned kSeeds = 300;

// A failed law shows the pictures it was checked on.
std::string Shown(const char* szName, const CPic& pic) { return std::string(szName) + " = " + pic.Describe(); }

TEST(Laws, EmptyPictureIsAnIdentityForBothConcatenations)
{
    const CPic empty = MakePic({});
    ForEachSeed(kSeeds,
                [&](CGenerator& random)
                {
                    const CPic pic = random.Picture(6);
                    SCOPED_TRACE(Shown("pic", pic));
                    for (const bool bVertical : {true, false})
                    {
                        EXPECT_EQ(LinesOf(CPic(empty, pic, bVertical)), LinesOf(pic));
                        EXPECT_EQ(LinesOf(CPic(pic, empty, bVertical)), LinesOf(pic));
                    }
                });
}

TEST(Laws, ConcatenationIsAssociativeAsRendered)
{
    ForEachSeed(kSeeds,
                [](CGenerator& random)
                {
                    const CPic a = random.Picture(4);
                    const CPic b = random.Picture(4);
                    const CPic c = random.Picture(4);
                    SCOPED_TRACE(Shown("a", a));
                    SCOPED_TRACE(Shown("b", b));
                    SCOPED_TRACE(Shown("c", c));
                    for (const bool bVertical : {true, false})
                    {
                        const CPic left(CPic(a, b, bVertical), c, bVertical);
                        const CPic right(a, CPic(b, c, bVertical), bVertical);
                        EXPECT_EQ(Printed(left), Printed(right));
                    }
                });
}

TEST(Laws, FrameThenUnframeGivesBackTheVeryNode)
{
    ForEachSeed(kSeeds,
                [](CGenerator& random)
                {
                    CPic pic = random.Picture(6);
                    SCOPED_TRACE(Shown("pic", pic));
                    const CPic_Base* const pNode = &*pic;
                    const int nCount = pNode->GetRefCount();
                    const std::string strDescription = pic.Describe();
                    pic.Frame();
                    ASSERT_TRUE(pic.Unframe());
                    EXPECT_EQ(&*pic, pNode);
                    EXPECT_EQ(pic->GetRefCount(), nCount);
                    EXPECT_EQ(pic.Describe(), strDescription);
                });
}

} // namespace
