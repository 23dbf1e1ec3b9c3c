/*
 * Checks the text that describes a picture as nested tags, one pair for each library node around
 * its lines or children. Most tests build a small tree, call Describe and compare the result with
 * tags assembled by the two helpers. Others drive a CPic_DescribeVisitor directly, or pass in node
 * classes defined here, whose Accept decides which pictures the visitor gets to see. Rows enter
 * the description at their filled width and without separators.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::MakePic;
using picture_test::Printed;

std::string StringTags(const std::string& strText) { return "<CPic_String>" + strText + "</CPic_String>"; }
std::string FrameTags(const std::string& strInner) { return "<CPic_Frame>" + strInner + "</CPic_Frame>"; }

// The widest line has 7 characters, so "Paris" is filled with two blanks; with the leading blank
// of the second line, the description shows three in a row.
CPic FramedParis()
{
    CPic pic = MakePic({"Paris", " in the"});
    pic.Frame();
    return pic;
}

struct SDescribeCase : picture_test::SNamedCase
{
    CPic (*pfnMake)();
    std::string strDescription;
};

class CDescribeTest : public ::testing::TestWithParam<SDescribeCase>
{
};

TEST_P(CDescribeTest, NestsOneTagPairPerNode) { EXPECT_EQ(GetParam().pfnMake().Describe(), GetParam().strDescription); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CDescribeTest,
    ::testing::Values(
        SDescribeCase{"FramedStringIsFilledToItsOwnWidth", &FramedParis, FrameTags(StringTags("Paris   in the"))},
        SDescribeCase{"StackedUnderAFrame", [] { return CPic(FramedParis(), MakePic({" OK!"}), true); },
                      "<CPic_VCat>" + FrameTags(StringTags("Paris   in the")) + StringTags(" OK!") + "</CPic_VCat>"},
        SDescribeCase{"SideBySide",
                      [] {
                          return CPic(MakePic({"a", "bc"}), MakePic({"d"}), false);
                      },
                      "<CPic_HCat>" + StringTags("a bc") + StringTags("d") + "</CPic_HCat>"},
        SDescribeCase{"NoLines", [] { return MakePic({}); }, StringTags("")},
        SDescribeCase{"OnlyEmptyLines",
                      [] {
                          return MakePic({"", "", ""});
                      },
                      StringTags("")},
        SDescribeCase{"AngleBracketsAreCopiedUnchanged",
                      [] {
                          // The first line is 14 characters wide, so the second gets 11 blanks
                          // after its 3 characters. Text that looks like a closing tag is not
                          // escaped.
                          return MakePic({"</CPic_String>", "<&>"});
                      },
                      StringTags("</CPic_String><&>           ")},
        SDescribeCase{"FramedThreeTimes",
                      []
                      {
                          CPic pic = MakePic({"x"});
                          for (int i = 0; i < 3; ++i)
                              pic.Frame();
                          return pic;
                      },
                      FrameTags(FrameTags(FrameTags(StringTags("x"))))},
        SDescribeCase{"PictureWithItselfIsDescribedTwice",
                      []
                      {
                          // Both children are the same node, and it is still written out once for
                          // each place it appears in.
                          const CPic pic = FramedParis();
                          return CPic(pic, pic, true);
                      },
                      "<CPic_VCat>" + FrameTags(StringTags("Paris   in the")) +
                          FrameTags(StringTags("Paris   in the")) + "</CPic_VCat>"},
        SDescribeCase{"NullHandleIsEmpty", [] { return CPic(); }, ""}),
    picture_test::SCaseName());

TEST(Describe, WorkedExampleIs66Characters)
{
    const std::string strDescription = FramedParis().Describe();
    // 25 characters of frame tags, 27 of string tags and 14 of text, two lines of 7.
    EXPECT_EQ(strDescription.size(), 66U);
    EXPECT_NE(strDescription.find("Paris   in"), std::string::npos);
}

// The second line is filled to "c ", so both pictures hold the same four characters in a row
// although one has two lines.
TEST(Describe, LineBoundariesAreNotMarked) { EXPECT_EQ(MakePic({"ab", "c"}).Describe(), MakePic({"abc "}).Describe()); }

TEST(Describe, ChangesNothing)
{
    const CPic pic(FramedParis(), MakePic({"z"}), false);
    const std::string strPrinted = Printed(pic);
    const std::string strFirst = pic.Describe();
    // cppcheck-suppress knownConditionTrueFalse ; a second call must give the same text
    EXPECT_EQ(pic.Describe(), strFirst);
    EXPECT_EQ(Printed(pic), strPrinted);
    // A count of one shows that describing left no reference to the root node behind.
    EXPECT_EQ(pic->GetRefCount(), 1);
}

TEST(Describe, UnframingDropsOnlyTheOuterTagPair)
{
    CPic pic(FramedParis(), MakePic({"z"}), true);
    pic.Frame();
    const std::string strFramed = pic.Describe();
    ASSERT_TRUE(pic.Unframe());
    // Putting one pair of frame tags back around the unframed description must restore the earlier
    // text, so the frame inside the concatenation has stayed.
    EXPECT_EQ(FrameTags(pic.Describe()), strFramed);
}

TEST(Describe, VisitorHoldsOnlyTheLastNodeVisited)
{
    CPic_DescribeVisitor visitor;
    EXPECT_EQ(visitor.GetDescription(), "");
    FramedParis()->Accept(visitor);
    // The second visit starts a new description instead of adding to the first, so one visitor can
    // be used again.
    MakePic({"q"})->Accept(visitor);
    EXPECT_EQ(visitor.GetDescription(), StringTags("q"));
}

TEST(Describe, NodeOfACallersKindVisitsNothingAndDescribesAsNothing)
{
    // The first child hands nothing to the visitor, so it leaves no trace in the description,
    // though the concatenation around it still gets its tags.
    CPic pic(picture_test::MakeCounted({"abc"}), MakePic({"d"}), false);
    EXPECT_EQ(pic.Describe(), "<CPic_HCat>" + StringTags("d") + "</CPic_HCat>");
}

// A caller's kind whose Accept hands over pictures made for the visit alone,
// one under a handle and one no handle holds, beside a frame of its own.
class CViewNode final : public CPic_Base
{
public:
    [[nodiscard]] int GetWidth() const override { return 3; }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return "abc"; }
    // The pictures made here are destroyed on return, so a visitor has to read them before its
    // call ends and cannot keep pointers to them for later.
    void Accept(CPic_Visitor& visitor) const override
    {
        const CPic view{"abc"};
        view->Accept(visitor);
        const std::vector<std::string> lines{"de"};
        const CPic_String unheld(lines);
        unheld.Accept(visitor);
        // The frame is also built at depth 0, around a node of depth -1, but it is not visited
        // then. Building does not recurse, visiting does, so the check below ends the nesting.
        CPic framed(CPic::Make<CViewNode>(m_nDepth - 1));
        framed.Frame();
        if (m_nDepth > 0)
            framed->Accept(visitor);
    }
    explicit CViewNode(int nDepth) : m_nDepth(nDepth) {}

private:
    // How many frames, one inside the other, are still to be handed over.
    int m_nDepth;
};

TEST(Describe, PicturesHandedOverForTheVisitAreDescribedWhileItLasts)
{
    // Depth 2 gives the two plain pictures, then a frame with the same two and a further frame
    // holding them once more.
    const CPic pic(CPic::Make<CViewNode>(2), MakePic({"z"}), false);
    const std::string strInner = StringTags("abc") + StringTags("de");
    const std::string strExpected =
        "<CPic_HCat>" + strInner + FrameTags(strInner + FrameTags(strInner)) + StringTags("z") + "</CPic_HCat>";
    EXPECT_EQ(pic.Describe(), strExpected);
    CPic_DescribeVisitor visitor;
    // Visiting the node directly must give the same text as Describe on the handle.
    pic->Accept(visitor);
    EXPECT_EQ(visitor.GetDescription(), strExpected);
}

// A caller's kind that hands over one picture of each of the library's kinds.
class CEveryKindNode final : public CPic_Base
{
public:
    explicit CEveryKindNode(std::vector<CPic> kinds) : m_kinds(std::move(kinds)) {}
    [[nodiscard]] int GetWidth() const override { return 1; }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return "x"; }
    void Accept(CPic_Visitor& visitor) const override
    {
        // The pictures are members and outlive the visit, unlike those of CViewNode. The node adds
        // no tags of its own, so its description is those of its pictures in order.
        for (const CPic& pic : m_kinds)
            pic->Accept(visitor);
    }

private:
    std::vector<CPic> m_kinds;
};

// Every kind a caller's node hands over is described, each as it describes alone.
TEST(Describe, NodeOfEveryKindHandedOverIsDescribed)
{
    const CPic a("a");
    const std::vector<CPic> kinds{a,
                                  a.Framed(),
                                  Above(a, a),
                                  Beside(a, a),
                                  CPic::Utf8("é"),
                                  a.Framed(CPic_FrameStyle::Light),
                                  a.Styled(CPic_Style().Bold())};
    std::string strExpected;
    for (const CPic& pic : kinds)
        strExpected += pic.Describe();
    // Makes sure that the list really covers all seven tags; otherwise the comparison below could
    // pass with a kind left out.
    for (const char* szTag : {"<CPic_String>", "<CPic_Frame>", "<CPic_VCat>", "<CPic_HCat>", "<CPic_Utf8>",
                              "<CPic_StyledFrame>", "<CPic_Styled>"})
        EXPECT_NE(strExpected.find(szTag), std::string::npos) << szTag;
    EXPECT_EQ(CPic::Make<CEveryKindNode>(kinds).Describe(), strExpected);
}

} // namespace
