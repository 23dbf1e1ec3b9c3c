/*
 * Checks that Unframe takes off one frame when the root node of a picture is a frame, and
 * otherwise answers false and leaves the handle as it was. Nodes are compared by address through
 * &*pic and their holders counted with GetRefCount, so the tests see that the inner node is
 * shared, not rebuilt, besides what is printed. The last test sends CPic_UnframeVisitor to nodes
 * directly and looks at the inner picture it captures.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::LinesOf;
using picture_test::MakePic;
using picture_test::Printed;

TEST(Unframe, StringRootIsLeftAlone)
{
    CPic pic = MakePic({"ab"});
    CPic_Base* const pNode = &*pic;
    EXPECT_FALSE(pic.Unframe());
    EXPECT_EQ(&*pic, pNode);
    EXPECT_EQ(pic->GetRefCount(), 1);
}

TEST(Unframe, ConcatenationOfFramesKeepsItsFrames)
{
    CPic left = MakePic({"a"});
    left.Frame();
    CPic right = MakePic({"b"});
    right.Frame();
    for (const bool bVertical : {true, false})
    {
        CPic pic(left, right, bVertical);
        const std::string strBefore = Printed(pic);
        EXPECT_FALSE(pic.Unframe());
        EXPECT_EQ(Printed(pic), strBefore);
        // The test's own handle and pic's root hold the frame, so 2 shows that the concatenation
        // still refers to the very same node.
        EXPECT_EQ(left->GetRefCount(), 2);
    }
}

TEST(Unframe, RemovesOneFrameAtATime)
{
    CPic pic = MakePic({"ab", "cd"});
    pic.Frame();
    pic.Frame();
    // Two frames make the 2 by 2 text 6 by 6, so the calls leave 4, 2 and 2 again, the last one
    // finding no frame. Each step is square, so one list serves width and height.
    const std::vector<bool> answers{true, true, false};
    const std::vector<int> widths{4, 2, 2};
    for (std::size_t i = 0; i < answers.size(); ++i)
    {
        EXPECT_EQ(pic.Unframe(), answers[i]) << "call " << i;
        EXPECT_EQ(pic->GetWidth(), widths[i]) << "call " << i;
        EXPECT_EQ(pic->GetHeight(), widths[i]) << "call " << i;
    }
    EXPECT_EQ(LinesOf(pic), (std::vector<std::string>{"ab", "cd"}));
}

TEST(Unframe, GivesBackTheVeryNodeAndFreesTheFrame)
{
    CPic pic = picture_test::MakeCounted({"ab"});
    const CPic other(pic);
    CPic_Base* const pNode = &*pic;
    pic.Frame();
    // Framing moved pic from the node to the new frame, so the holders are now other and the
    // frame.
    EXPECT_EQ(pNode->GetRefCount(), 2);
    EXPECT_TRUE(pic.Unframe());
    EXPECT_EQ(&*pic, pNode);
    EXPECT_EQ(pNode->GetRefCount(), 2); // the frame is gone with its reference
}

TEST(Unframe, CopyOfTheHandleKeepsTheFrame)
{
    CPic pic = MakePic({"ab"});
    pic.Frame();
    const CPic copy(pic);
    EXPECT_TRUE(pic.Unframe());
    EXPECT_EQ(LinesOf(copy), (std::vector<std::string>{"+--+", "|ab|", "+--+"}));
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(pic->GetRefCount(), 2); // pic and the frame that copy holds
}

TEST(Unframe, OnlyTheRootFrameOfAStackIsRemoved)
{
    CPic inner = MakePic({"x"});
    inner.Frame();
    CPic pic(inner, MakePic({"y"}), true);
    pic.Frame();
    EXPECT_TRUE(pic.Unframe());
    EXPECT_FALSE(pic.Unframe());
    EXPECT_EQ(LinesOf(pic), (std::vector<std::string>{"+-+", "|x|", "+-+", "y  "}));
}

TEST(Unframe, NullHandleAnswersFalse)
{
    CPic pic;
    EXPECT_FALSE(pic.Unframe());
    EXPECT_TRUE(pic.IsNull());
}

TEST(Unframe, VisitorCapturesOnlyFrames)
{
    CPic_UnframeVisitor visitor;
    MakePic({"a"})->Accept(visitor);
    CPic(MakePic({"a"}), MakePic({"b"}), true)->Accept(visitor);
    CPic(MakePic({"a"}), MakePic({"b"}), false)->Accept(visitor);
    // The same visitor has seen a string and both concatenations by now; had one of them set the
    // inner picture, it would not be null here.
    EXPECT_TRUE(visitor.GetInner().IsNull());

    CPic framed = MakePic({"a"});
    const CPic inner(framed);
    framed.Frame();
    framed->Accept(visitor);
    EXPECT_EQ(&*visitor.GetInner(), &*inner);
    EXPECT_EQ(inner->GetRefCount(), 3); // inner, the frame and the visitor
}

} // namespace
