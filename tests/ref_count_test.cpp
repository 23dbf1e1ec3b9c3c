/*
 * Checks that picture handles share nodes by counting references, and that a node dies exactly
 * when its last holder lets go. The tests watch this from two sides: the count read through a
 * handle or a raw pointer, and the static tallies of CCountedNode, which tell how many counted
 * nodes live and in what order they were destroyed. Those tallies outlast a test, so the fixture
 * compares the live count before and after, and a test that reads the destruction order clears the
 * list first.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
using picture_test::CCountedNode;
using picture_test::MakeCounted;
using picture_test::MakePic;

const char* const kParis[] = {"Paris", " in the", " Spring"};

// Every test ends with no counted node left alive.
class CRefCountTest : public ::testing::Test
{
protected:
    // Taken as a baseline, so a node already alive beforehand is not blamed on this test; TearDown
    // then catches a leak even in tests that never look at the live count.
    void SetUp() override { m_nLiveAtStart = CCountedNode::LiveCount(); }
    void TearDown() override { EXPECT_EQ(CCountedNode::LiveCount(), m_nLiveAtStart); }

private:
    int m_nLiveAtStart = 0;
};

TEST_F(CRefCountTest, CounterStartsAtZeroAndReportsEachNewValue)
{
    CRefCount count;
    EXPECT_EQ(count.GetRefCount(), 0);
    EXPECT_EQ(count.AddRef(), 1);
    EXPECT_EQ(count.AddRef(), 2);
    EXPECT_EQ(count.Release(), 1);
    EXPECT_EQ(count.Release(), 0);
}

TEST_F(CRefCountTest, ReleaseAtZeroIsReportedAndDeletesNothing)
{
    // Must exist before the Release below, so that the failed assertion is recorded where the test
    // can read it.
    const picture_test::CRecordedAsserts asserts;
    CRefCount count;
    // The return value goes below zero, but the stored count stays at 0.
    EXPECT_LT(count.Release(), 0);
    EXPECT_EQ(count.GetRefCount(), 0);
    EXPECT_EQ(asserts.Expressions(), std::vector<std::string>{"nOldCount > 0"});
    EXPECT_EQ(asserts.Reports().front().strModule, "picture");
}

TEST_F(CRefCountTest, NewPictureIsHeldOnlyByItsHandle)
{
    const CPic pic(kParis, 3);
    EXPECT_EQ(pic->GetRefCount(), 1);
}

TEST_F(CRefCountTest, CopiesShareTheNodeAndCountIt)
{
    const CPic pic(kParis, 3);
    {
        const CPic copy(pic);     // NOLINT(performance-unnecessary-copy-initialization): the copy is counted
        const CPic_Ptr ptr(copy); // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(&*copy, &*pic);
        // Three holders of one node: pic, copy and ptr. Leaving the block drops the last two, so
        // the count returns to 1.
        EXPECT_EQ(pic->GetRefCount(), 3);
    }
    EXPECT_EQ(pic->GetRefCount(), 1);
}

TEST_F(CRefCountTest, SelfAssignmentChangesNothing)
{
    CPic pic = MakeCounted({"x"});
    CPic_Base* const pNode = &*pic;
    CPic& alias = pic;
    pic = alias;
    EXPECT_EQ(&*pic, pNode);
    EXPECT_EQ(pic->GetRefCount(), 1);
    // A self-move must leave the handle holding its node; emptying the source after the transfer
    // would leave pic null here.
    pic = std::move(alias);
    EXPECT_EQ(&*pic, pNode);
    EXPECT_EQ(pic->GetRefCount(), 1);
}

TEST_F(CRefCountTest, AssignmentBetweenHoldersOfOneNodeKeepsTheCount)
{
    CPic first = MakeCounted({"x"});
    CPic second(first);
    second = first;
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(&*second, &*first);
}

TEST_F(CRefCountTest, AssignmentReleasesTheOldNodeAndTakesTheNew)
{
    CPic target = MakeCounted({"old"});
    const CPic source = MakeCounted({"new"});
    // Read while both nodes live, so the assignment must lower it by exactly one: "old" dies and
    // "new" gains a second holder.
    const int nLive = CCountedNode::LiveCount();
    target = source;
    EXPECT_EQ(CCountedNode::LiveCount(), nLive - 1);
    EXPECT_EQ(source->GetRefCount(), 2);
    EXPECT_EQ(target->GetLine(0), "new");
}

TEST_F(CRefCountTest, AssigningNullToTheOnlyHolderDestroysTheNode)
{
    CPic_Ptr holder = MakeCounted({"x"});
    const int nLive = CCountedNode::LiveCount();
    holder = CPic_Ptr();
    EXPECT_TRUE(holder.IsNull());
    EXPECT_EQ(CCountedNode::LiveCount(), nLive - 1);
}

TEST_F(CRefCountTest, NullHandlesCopyAndDestroyAsNull)
{
    const CPic_Ptr null;
    const CPic_Ptr copy(null); // NOLINT(performance-unnecessary-copy-initialization): copying is tested
    const CPic_Ptr fromPointer(nullptr);
    CPic_Ptr assigned = MakeCounted({"x"});
    assigned = null;
    EXPECT_TRUE(copy.IsNull());
    EXPECT_TRUE(fromPointer.IsNull());
    EXPECT_TRUE(assigned.IsNull());
    EXPECT_TRUE(CPic().IsNull());
}

TEST_F(CRefCountTest, MoveHandsOverTheReferenceWithoutCounting)
{
    CPic source = MakeCounted({"x"});
    // Kept as a raw pointer because source is null after the move; it adds no reference, so the
    // count of 1 is target's alone.
    CPic_Base* const pNode = &*source;
    CPic target(std::move(source));
    EXPECT_TRUE(source.IsNull()); // NOLINT(bugprone-use-after-move): a moved-from handle is null
    EXPECT_EQ(&*target, pNode);
    EXPECT_EQ(pNode->GetRefCount(), 1);

    CPic other = MakeCounted({"y"});
    // The "y" node loses its only holder here; if it were not released, TearDown would find one
    // node too many.
    other = std::move(target);
    EXPECT_EQ(&*other, pNode);
    EXPECT_EQ(pNode->GetRefCount(), 1);
}

TEST_F(CRefCountTest, NodeHeldTwiceSurvivesEitherHolder)
{
    // Heap-held handles let the test choose when each one is destroyed.
    auto first = std::make_unique<CPic>(MakeCounted({"x"}));
    auto second = std::make_unique<CPic>(*first);
    const int nLive = CCountedNode::LiveCount();
    first.reset();
    EXPECT_EQ(CCountedNode::LiveCount(), nLive);
    EXPECT_EQ((*second)->GetRefCount(), 1);
    second.reset();
    EXPECT_EQ(CCountedNode::LiveCount(), nLive - 1);
}

TEST_F(CRefCountTest, LastHandleFreesItsTreeButNotSharedNodes)
{
    const CPic shared = MakeCounted({"shared"}, 1);
    {
        CPic tree(CPic(shared, MakeCounted({"own"}, 2), true), shared, false);
        tree.Frame();
        // One reference from the handle shared, one from the inner join and one from the outer
        // join; the frame on top holds only the outer join.
        EXPECT_EQ(shared->GetRefCount(), 3);
        // Joins and the frame are not counted nodes, so only "shared" and "own" show. The figure
        // is absolute and needs no other counted node alive.
        EXPECT_EQ(CCountedNode::LiveCount(), 2);
    }
    EXPECT_EQ(CCountedNode::LiveCount(), 1);
    EXPECT_EQ(shared->GetRefCount(), 1);
}

TEST_F(CRefCountTest, TreeIsFreedDepthFirstSecondChildFirst)
{
    CCountedNode::DestroyedIds().clear();
    {
        const CPic upper(MakeCounted({"a"}, 1), MakeCounted({"b"}, 2), false);
        const CPic lower(MakeCounted({"c"}, 3), MakeCounted({"d"}, 4), false);
        CPic root(upper, lower, true);
    }
    // Handles go in reverse order: root's node (which frees nothing alone),
    // then lower's children, then upper's.
    EXPECT_EQ(CCountedNode::DestroyedIds(), (std::vector<int>{4, 3, 2, 1}));

    // The first block left its four ids in the list.
    CCountedNode::DestroyedIds().clear();
    {
        // The temporaries are gone once this declaration ends, so root alone holds the tree and
        // its release runs through both levels, giving the same order as the named handles above.
        CPic root(CPic(MakeCounted({"a"}, 1), MakeCounted({"b"}, 2), false),
                  CPic(MakeCounted({"c"}, 3), MakeCounted({"d"}, 4), false), true);
    }
    EXPECT_EQ(CCountedNode::DestroyedIds(), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(CRefCountTest, AssigningAChildOfTheOnlyHeldNodeKeepsTheChild)
{
    CPic_Ptr pic = MakeCounted({"inner"});
    CPic framed(pic);
    // Leaves framed as the only holder of "inner", so that after Frame the child lives only
    // through the frame.
    pic = CPic_Ptr();
    framed.Frame();
    CPic_Ptr holder(framed);
    framed = CPic();
    // holder holds the frame's last reference; its own child field is the source.
    holder = static_cast<const CPic_Frame&>(*holder).m_pic;
    // The child's reference has to be taken before the frame is released, since freeing the frame
    // first would destroy both the child and the field being read. The frame's own reference then
    // goes, leaving holder's 1.
    EXPECT_EQ(holder->GetRefCount(), 1);
    EXPECT_EQ(holder->GetLine(0), "inner");
}

TEST_F(CRefCountTest, JoiningMovedHandlesHandsTheirReferencesToTheNewNode)
{
    for (const bool bVertical : {true, false})
    {
        CPic first = MakeCounted({"a"});
        CPic second = MakeCounted({"b"});
        const CPic_Base* const pFirst = &*first;
        const CPic_Base* const pSecond = &*second;
        const CPic joined(std::move(first), std::move(second), bVertical);
        EXPECT_TRUE(first.IsNull());  // NOLINT(bugprone-use-after-move): a moved-from handle is null
        EXPECT_TRUE(second.IsNull()); // NOLINT(bugprone-use-after-move)
        // Still 1, now held by the joined node in place of the emptied handle.
        EXPECT_EQ(pFirst->GetRefCount(), 1);
        EXPECT_EQ(pSecond->GetRefCount(), 1);
        EXPECT_EQ(joined->GetRefCount(), 1);
        EXPECT_EQ(picture_test::LinesOf(joined),
                  bVertical ? (std::vector<std::string>{"a", "b"}) : (std::vector<std::string>{"ab"}));
    }
}

TEST_F(CRefCountTest, FramingHandsTheHandlesReferenceToTheFrame)
{
    CPic pic = MakeCounted({"x"});
    const CPic_Base* const pInner = &*pic;
    pic.Frame();
    EXPECT_EQ(pInner->GetRefCount(), 1);
    EXPECT_EQ(pic->GetRefCount(), 1);
    // The frame points at the very same node, not at a copy of it.
    EXPECT_EQ(&*static_cast<const CPic_Frame&>(*pic).m_pic, pInner);
}

TEST_F(CRefCountTest, AddRefUnlessZeroCountsOnlyAHeldNode)
{
    CRefCount count;
    // At zero it refuses and leaves the count alone, whereas plain AddRef below does raise it from
    // 0 to 1; only then does the conditional form succeed, giving 2.
    EXPECT_FALSE(count.AddRefUnlessZero());
    EXPECT_EQ(count.GetRefCount(), 0);
    count.AddRef();
    EXPECT_TRUE(count.AddRefUnlessZero());
    EXPECT_EQ(count.GetRefCount(), 2);
}

} // namespace
