/*
 * Checks how a picture's node answers a visitor: Accept calls the one Visit method for the node's
 * kind, hands over the node itself and does not descend into children. A table with strings,
 * frames and both concatenations runs through a visitor that records kinds and addresses. A second
 * visitor, counting strings only, shows that composites leave their children alone. The last test
 * ties the visited node to the reference count that copies of a picture share.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::MakePic;

// Records every visit, so a test sees how many calls one Accept makes and on which node.
class CRecordingVisitor final : public CPic_Visitor
{
public:
    void VisitString(const CPic_String& node) override { Record("String", node); }
    void VisitFrame(const CPic_Frame& node) override { Record("Frame", node); }
    void VisitVCat(const CPic_VCat& node) override { Record("VCat", node); }
    void VisitHCat(const CPic_HCat& node) override { Record("HCat", node); }

    // Both vectors grow together, so equal indexes belong to the same visit. The pointers own
    // nothing and are good only while some picture holds the node.
    std::vector<std::string> m_kinds;
    std::vector<const CPic_Base*> m_nodes;

private:
    void Record(const char* szKind, const CPic_Base& node)
    {
        m_kinds.emplace_back(szKind);
        m_nodes.push_back(&node);
    }
};

// Overrides only one operation; the others must be the empty defaults.
class CStringOnlyVisitor final : public CPic_Visitor
{
public:
    void VisitString(const CPic_String& /*node*/) override { ++m_nCalls; }
    int m_nCalls = 0;
};

struct SAcceptCase : picture_test::SNamedCase
{
    // A plain function pointer, so the table's lambdas cannot capture anything.
    CPic (*pfnMake)();
    const char* szKind;
};

class CAcceptTest : public ::testing::TestWithParam<SAcceptCase>
{
};

TEST_P(CAcceptTest, MakesExactlyOneVisitWithTheNodeItself)
{
    const CPic pic = GetParam().pfnMake();
    CRecordingVisitor visitor;
    pic->Accept(visitor);
    // Whole vectors are compared, so an extra visit fails just like a wrong one.
    EXPECT_EQ(visitor.m_kinds, std::vector<std::string>{GetParam().szKind});
    // Nodes are compared by address; an equal copy would not pass.
    EXPECT_EQ(visitor.m_nodes, std::vector<const CPic_Base*>{&*pic});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CAcceptTest,
    ::testing::Values(SAcceptCase{"String", [] { return MakePic({"a"}); }, "String"},
                      SAcceptCase{"FrameOfFrame",
                                  []
                                  {
                                      CPic pic = MakePic({"a"});
                                      // Frame changes the picture in place. After the second call
                                      // the outer node is a frame around a frame, and still one
                                      // visit is expected.
                                      pic.Frame();
                                      pic.Frame();
                                      return pic;
                                  },
                                  "Frame"},
                      SAcceptCase{"VCat", [] { return CPic(MakePic({"a"}), MakePic({"b"}), true); }, "VCat"},
                      SAcceptCase{"HCat", [] { return CPic(MakePic({"a"}), MakePic({"b"}), false); }, "HCat"}),
    picture_test::SCaseName());

TEST(Visitor, CompositesDoNotVisitTheirChildren)
{
    // Both children are strings, so an Accept that descended would count 2 instead of 0.
    for (const bool bVertical : {true, false})
    {
        const CPic pic(MakePic({"a"}), MakePic({"b"}), bVertical);
        CStringOnlyVisitor visitor;
        pic->Accept(visitor);
        EXPECT_EQ(visitor.m_nCalls, 0);
    }
}

TEST(Visitor, VisitedNodeIsTheSharedNodeWithItsCount)
{
    const CPic pic = MakePic({"a"});
    const CPic copy(pic); // NOLINT(performance-unnecessary-copy-initialization): a second holder
    CRecordingVisitor visitor;
    copy->Accept(visitor);
    // ASSERT ends the test here, because front() on an empty vector is undefined.
    ASSERT_EQ(visitor.m_nodes.size(), 1U);
    EXPECT_EQ(visitor.m_nodes.front(), &*pic);
    // The two holders are pic and copy; the visitor's raw pointer adds nothing to the count.
    EXPECT_EQ(visitor.m_nodes.front()->GetRefCount(), 2);
}

} // namespace
