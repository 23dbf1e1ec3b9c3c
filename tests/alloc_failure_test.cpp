// Every allocation of every public operation made to fail in turn, through a
// replacement operator new that fails the k-th allocation for k = 0, 1, 2...
// until the operation runs through: each failure leaks nothing and leaves
// every handle and picture as it was (the strong guarantee), printing turns
// a failure into badbit as inserters do, and destruction allocates nothing.
// A program of its own, so that the replacement sees only these operations.
#include "counting_heap.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>
#include <sstream>

namespace
{

using Heap = picture_test::CCountingHeap;

// Everything a caller can observe of the pictures that an operation must not change.
struct SSnapshot
{
    std::vector<const CPic_Base*> nodes;
    std::vector<int> counts;
    std::vector<std::string> texts;

    bool operator==(const SSnapshot& other) const
    {
        return nodes == other.nodes && counts == other.counts && texts == other.texts;
    }
};

class CAllocFailureTest : public testing::Test
{
protected:
    static CPic Framed(CPic pic) { return picture_test::Framed(std::move(pic)); }

    [[nodiscard]] SSnapshot Snapshot() const
    {
        SSnapshot snapshot;
        for (const CPic* pPic : {&m_p, &m_q, &m_r, &m_s})
        {
            snapshot.nodes.push_back(&**pPic);
            snapshot.counts.push_back((*pPic)->GetRefCount());
            snapshot.texts.push_back(picture_test::Printed(*pPic) + pPic->Describe());
        }
        return snapshot;
    }

    // Runs op with its k-th allocation failing, for every k, and checks each
    // failure; returns how many allocations the operation makes.
    long FailEachAllocation(const std::function<void()>& op)
    {
        // Run once first: what a program makes once and shares (the runs of
        // the titled borders) is made before anything is counted.
        op();
        for (long k = 0;; ++k)
        {
            const SSnapshot before = Snapshot();
            const long nLiveBefore = Heap::LiveBlocks();
            Heap::FailAfter(k);
            bool bFailed = false;
            try
            {
                op();
            }
            catch (const std::bad_alloc&)
            {
                bFailed = true;
            }
            const bool bRanThrough = Heap::FailureToCome();
            Heap::FailAfter(-1);
            EXPECT_EQ(Heap::LiveBlocks(), nLiveBefore) << "allocation " << k << " failing leaks";
            EXPECT_TRUE(Snapshot() == before) << "allocation " << k << " failing changes a picture";
            EXPECT_NE(bFailed, bRanThrough) << "allocation " << k;
            if (bRanThrough || HasFailure())
                return k;
        }
    }

    CPic m_p = picture_test::MakePic({"Paris", " in the", " Spring"});
    CPic m_q = Framed(picture_test::MakePic({"Hello world", " OK!"}));
    CPic m_r{m_p, m_q, false};
    CPic m_s = Framed(CPic(m_p, m_r, true));
};

// The pictures an operation of the table below works on: p three lines, q
// framed, r p beside q, s p above r, framed.
struct SPictures
{
    const CPic& p;
    const CPic& q;
    const CPic& r;
    const CPic& s;
};

// An operation whose every allocation failing in turn must leave nothing
// changed, and which allocates.
struct SOperationCase : picture_test::SNamedCase
{
    std::function<void(const SPictures&)> op;
};

class CAllocOperationTest : public CAllocFailureTest, public testing::WithParamInterface<SOperationCase>
{
};

TEST_P(CAllocOperationTest, FailsCleanly)
{
    const SPictures pictures{m_p, m_q, m_r, m_s};
    EXPECT_GT(FailEachAllocation([&] { GetParam().op(pictures); }), 0);
}

const char* const kLines[] = {"one", "two", "three"};

// A display picture, printed and read by the display path.
CPic Display(const SPictures& pics)
{
    return Beside(CPic::Utf8({"東京", "é"}).Styled(CPic_Style().Fg(CPic_Color::Red)), pics.s)
        .Framed(CPic_FrameStyle::Light);
}

const SOperationCase kOperations[] = {
    {"PictureOfLines", [](const SPictures&) { const CPic lines(kLines, 3); }},
    {"JoinAbove", [](const SPictures& pics) { const CPic joined(pics.s, pics.r, true); }},
    {"JoinBeside", [](const SPictures& pics) { const CPic joined(pics.s, pics.r, false); }},
    {"Describe", [](const SPictures& pics) { static_cast<void>(pics.s.Describe()); }},
    {"Wrapped", [](const SPictures&) { static_cast<void>(CPic::Wrapped("the quick brown  fox jumps over", 7)); }},
    {"TitledFrame", [](const SPictures& pics) { static_cast<void>(pics.s.Framed("a title")); }},
    {"AlignedJoin",
     [](const SPictures& pics) {
         static_cast<void>(Beside({pics.p, pics.q, pics.r}, CPic_Align::Center, 1));
     }},
    {"Blank", [](const SPictures&) { static_cast<void>(CPic::Blank(100000, 30000)); }},
    // Long enough that the joiner keeps some subtrees beyond the ones it holds in place.
    {"LongListJoin",
     [](const SPictures& pics)
     {
         std::vector<CPic> pictures;
         pictures.reserve(600);
         for (int i = 0; i < 600; ++i)
             pictures.push_back(i % 2 == 0 ? pics.p : pics.s);
         static_cast<void>(Above(pictures));
     }},
    {"Utf8Lines",
     [](const SPictures&) {
         static_cast<void>(CPic::Utf8({"Zürich", "東京\tx", "\x1b[0m"}));
     }},
    {"Utf8Wrapped",
     [](const SPictures&) { static_cast<void>(CPic::Utf8Wrapped("Curaçao 東京東京 Côte d'Ivoire", 5)); }},
    {"Fill", [](const SPictures&) { static_cast<void>(CPic::Fill("█", 5000, 3)); }},
    {"StyledTitledFrame",
     [](const SPictures& pics) { static_cast<void>(pics.s.Framed("東京", CPic_FrameStyle::Rounded)); }},
    {"Styled", [](const SPictures& pics) { static_cast<void>(pics.s.Styled(CPic_Style().Bold())); }},
    {"DisplayToString", [](const SPictures& pics) { static_cast<void>(Display(pics).ToString()); }},
    {"DisplayPlain", [](const SPictures& pics) { static_cast<void>(Display(pics).Plain().ToString()); }},
    {"DisplayGetLine", [](const SPictures& pics) { static_cast<void>(Display(pics).GetLine(2)); }},
    {"DisplayLines",
     [](const SPictures& pics)
     {
         const CPic display = Display(pics);
         std::string strText;
         for (const std::string_view line : display.Lines())
             strText.append(line);
     }},
    {"TableBuild",
     [](const SPictures& pics)
     {
         CPic_Table table{"a", "b"};
         table.SetMaxWidth(0, 3).SetRowRules(true).AddRow({"x y z w", pics.q}).AddRow({1, 2.5});
         static_cast<void>(table.Build());
     }},
    {"DisplayTableBuild",
     [](const SPictures& pics)
     {
         CPic_Table table{"city", "pop"};
         table.SetFrameStyle(CPic_FrameStyle::Light)
             .SetHeaderStyle(CPic_Style().Bold())
             .SetMaxWidth(0, 3)
             .SetRowRules(true)
             .AddRow({"Zürich", pics.q})
             .AddRow({"東京", 13960000});
         static_cast<void>(table.Build());
     }},
    // Trimming display rows, a UTF-8 table found by its text, grouping by a
    // text, nested styles written again, Markdown.
    {"TrimmedStyles",
     [](const SPictures&)
     {
         const CPic styled =
             Beside(CPic("ab  ").Styled(CPic_Style().Inverse()), CPic::Utf8("é  ").Styled(CPic_Style().Bold()))
                 .Styled(CPic_Style().Underline());
         static_cast<void>(styled.Trimmed().ToString());
         static_cast<void>(styled.ToString());
     }},
    {"TableOfTextAndMarkdown",
     [](const SPictures&)
     {
         CPic_Table table{"city", "n"};
         table.SetGrouping(1, "\u202F").SetBorders(false).SetHeaderRule(true);
         table.AddRow({"Curaçao", 1234567}).AddRule().AddRow({CPic_Cell("a*b <c>").Span(2)});
         static_cast<void>(table.Build());
         static_cast<void>(table.ToMarkdown());
     }},
};

INSTANTIATE_TEST_SUITE_P(Operations, CAllocOperationTest, testing::ValuesIn(kOperations), picture_test::SCaseName());

// A list handed over is taken into its join; where any allocation of the
// join fails, the list is as it was, each picture in its place, whether the
// pictures are few, many (their subtrees kept on the heap), or with a null
// among them.
TEST_F(CAllocFailureTest, JoiningAListHandedOverFailsCleanly)
{
    for (const int nPictures : {1, 2, 5, 300, -7})
    {
        std::vector<CPic> base;
        base.reserve(static_cast<std::size_t>(std::abs(nPictures)));
        for (int i = 0; i < std::abs(nPictures); ++i)
            base.push_back(i == 3 && nPictures < 0 ? CPic()
                           : i % 2 == 0            ? m_p
                                                   : picture_test::MakePic({std::to_string(i)}));
        const std::string strJoined = Beside(base).ToString();
        EXPECT_GT(
            FailEachAllocation(
                [&]
                {
                    std::vector<CPic> list = base;
                    CPic joined;
                    try
                    {
                        joined = Beside(std::move(list));
                    }
                    catch (const std::bad_alloc&)
                    {
                        EXPECT_EQ(list.size(), base.size());
                        for (std::size_t i = 0; i < list.size() && i < base.size(); ++i)
                            EXPECT_EQ(list[i].IsNull() ? nullptr : &*list[i], base[i].IsNull() ? nullptr : &*base[i])
                                << "picture " << i;
                        throw;
                    }
                    // What a join leaves of a list handed over is part of its promise.
                    EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move)
                    EXPECT_EQ(joined.ToString(), strJoined);
                }),
            0)
            << nPictures << " pictures";
    }
}

// A row that fails where its texts begin a new block of rows leaves the
// builder as it was, whichever allocation fails, and the next row that
// succeeds takes its place.
TEST_F(CAllocFailureTest, AddingARowThatBeginsABlockFailsCleanly)
{
    CPic_Table work{"a", "b", "c"};
    for (int i = 1; i < 4096; ++i)
        work.AddRow({std::to_string(i), "b", "c"});
    const std::string strBefore = work.ToCsv();
    long k = 0;
    for (;; ++k)
    {
        Heap::FailAfter(k);
        bool bFailed = false;
        try
        {
            work.AddRow({"x", std::string(40, 'y'), "z"});
        }
        catch (const std::bad_alloc&)
        {
            bFailed = true;
        }
        Heap::FailAfter(-1);
        if (!bFailed)
            break;
        ASSERT_EQ(work.ToCsv(), strBefore) << "allocation " << k << " failing";
    }
    EXPECT_EQ(work.ToCsv(), strBefore + "x," + std::string(40, 'y') + ",z\r\n");
    EXPECT_GE(k, 3);
}

// A row of cells spanning rows that fails leaves the builder as it was,
// the columns those cells would cover below free for the next row.
TEST_F(CAllocFailureTest, AddingRowSpansFailsCleanly)
{
    const std::string strBefore = "a,b,c\r\n1,2,3\r\n";
    EXPECT_GT(FailEachAllocation(
                  [&]
                  {
                      // Made afresh rather than copied: libc++ before 16 leaks a vector whose
                      // element's copy throws.
                      CPic_Table work{"a", "b", "c"};
                      work.AddRow({"1", "2", "3"});
                      try
                      {
                          work.AddRow({CPic_Cell("tall").RowSpan(3), "p", CPic_Cell("q").RowSpan(2)});
                      }
                      catch (const std::bad_alloc&)
                      {
                          EXPECT_EQ(work.ToCsv(), strBefore);
                          work.AddRow({"x", "y", "z"});
                          EXPECT_EQ(work.ToCsv(), strBefore + "x,y,z\r\n");
                          throw;
                      }
                      work.AddRow({"y"});
                      EXPECT_EQ(work.ToCsv(), strBefore + "tall,p,q\r\n,y,\r\n");
                  }),
              0);
}

TEST_F(CAllocFailureTest, FrameAndUnframeLeaveTheHandleAsItWas)
{
    CPic pic = m_r;
    EXPECT_GT(FailEachAllocation(
                  [&]
                  {
                      const CPic_Base* const pBefore = &*pic;
                      try
                      {
                          pic.Frame();
                      }
                      catch (const std::bad_alloc&)
                      {
                          EXPECT_EQ(&*pic, pBefore);
                          throw;
                      }
                      pic = m_r;
                  }),
              0);
    // A handle handed over to Framed keeps its picture where the frame cannot be made.
    EXPECT_GT(FailEachAllocation(
                  [&]
                  {
                      CPic handed = m_r;
                      try
                      {
                          static_cast<void>(std::move(handed).Framed());
                      }
                      catch (const std::bad_alloc&)
                      {
                          EXPECT_EQ(&*handed, &*m_r); // NOLINT(bugprone-use-after-move,hicpp-invalid-access-moved)
                          throw;
                      }
                  }),
              0);
    EXPECT_EQ(FailEachAllocation(
                  [&]
                  {
                      CPic framed = m_s;
                      EXPECT_TRUE(framed.Unframe());
                  }),
              0)
        << "Unframe allocates nothing";
}

TEST_F(CAllocFailureTest, ReadingALongLineFailsCleanlyAndCopyingAllocatesNothing)
{
    // A line longer than any standard library keeps inside the string object.
    const CPic wide(m_s, picture_test::MakePic({std::string(64, 'w')}), false);
    EXPECT_GT(FailEachAllocation([&] { static_cast<void>(wide->GetLine(3)); }), 0);
    EXPECT_EQ(FailEachAllocation([&] { const CPic copy = m_s; }), 0) << "copying a handle allocates nothing";
}

// A step of a line iterator onto a new band, by either form, that fails leaves
// the iterator on the row it was on.
TEST_F(CAllocFailureTest, LineIteratorStepsFailCleanly)
{
    const std::vector<std::string> texts = picture_test::WideRows(11);
    const CPic pic(texts);
    for (const bool bPostfix : {false, true})
        EXPECT_GT(FailEachAllocation(
                      [&]
                      {
                          const CPic_Lines lines = pic.Lines();
                          auto it = lines.begin();
                          std::advance(it, 4);
                          try
                          {
                              if (bPostfix)
                                  static_cast<void>(it++);
                              else
                                  ++it;
                          }
                          catch (const std::bad_alloc&)
                          {
                              EXPECT_EQ(*it, texts[4]);
                              throw;
                          }
                          EXPECT_EQ(*it, texts[5]);
                      }),
                  0);
}

TEST_F(CAllocFailureTest, PrintingTurnsAFailureIntoBadbitAndAPrefix)
{
    const std::string strText = picture_test::Printed(m_s);
    EXPECT_GT(FailEachAllocation(
                  [&]
                  {
                      std::ostringstream os;
                      os << m_s;
                      EXPECT_TRUE(os.bad() || os.str() == strText);
                      EXPECT_EQ(strText.compare(0, os.str().size(), os.str()), 0);
                      // What the stream holds is freed here, still under the countdown.
                      if (os.bad())
                          throw std::bad_alloc();
                  }),
              0);
}

TEST_F(CAllocFailureTest, DestroyingPicturesAllocatesNothing)
{
    const std::size_t nBefore = Heap::Allocations();
    m_s = CPic();
    m_r = CPic();
    m_q = CPic();
    EXPECT_EQ(Heap::Allocations(), nBefore);
}

} // namespace
