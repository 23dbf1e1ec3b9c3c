// One picture shared among threads that copy, compose, frame, unframe, print,
// describe and drop it at once, the last references to what they make dropped
// by other threads than the makers. Counts come back exact, texts never
// change and every node is freed; under ThreadSanitizer, nothing is reported.
#include "test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using picture_test::MakePic;
using picture_test::Printed;

std::atomic<int> s_nLiveLeaves{0};

// A leaf of the test's own kind that counts its live instances.
class CLiveLeaf final : public CPic_Base
{
public:
    CLiveLeaf() { ++s_nLiveLeaves; }
    ~CLiveLeaf() override { --s_nLiveLeaves; }
    CLiveLeaf(const CLiveLeaf&) = delete;
    CLiveLeaf& operator=(const CLiveLeaf&) = delete;
    CLiveLeaf(CLiveLeaf&&) = delete;
    CLiveLeaf& operator=(CLiveLeaf&&) = delete;

    [[nodiscard]] int GetWidth() const override { return 4; }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return "leaf"; }
    void Accept(CPic_Visitor& /*visitor*/) const override {}
};

// Pictures handed from one thread to the next, which drops them.
class CHandOver
{
public:
    void Give(CPic pic)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pics.push_back(std::move(pic));
    }

    // The pictures are dropped after the lock is let go.
    void DropAll() { Take().clear(); }

private:
    std::deque<CPic> Take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_pics, {});
    }

    std::mutex m_mutex;
    std::deque<CPic> m_pics;
};

// What every thread must find of the shared picture, each round.
struct SExpected
{
    std::string strDescription;
    std::string strBeside;
    std::string strLine;
    std::string strPlain;
};

// One thread's rounds: copies, joins, frames and unframes of the shared
// picture, each read back, and what is made handed to the next thread,
// which drops it. Returns how many reads differed.
int ShareRounds(const CPic& shared, const SExpected& expected, CHandOver& mine, CHandOver& next)
{
    constexpr int kRounds = 2000;
    int nMismatches = 0;
    for (int i = 0; i < kRounds; ++i)
    {
        // The copy is the point: it counts a reference from this thread.
        const CPic copy = shared; // NOLINT(performance-unnecessary-copy-initialization)
        CPic beside(copy, shared, false);
        CPic framed = beside;
        framed.Frame();
        nMismatches += framed.Unframe() && &*framed == &*beside ? 0 : 1;
        nMismatches += Printed(beside) == expected.strBeside ? 0 : 1;
        nMismatches += copy.Describe() == expected.strDescription ? 0 : 1;
        nMismatches += copy->GetLine(2) == expected.strLine ? 0 : 1;
        nMismatches += copy.Plain().ToString() == expected.strPlain ? 0 : 1;
        CPic unframed = copy;
        nMismatches += unframed.Unframe() ? 0 : 1;
        next.Give(std::move(beside));
        next.Give(unframed);
        mine.DropAll();
    }
    return nMismatches;
}

// Shares the picture among eight threads; the picture holds one CLiveLeaf.
void ShareAmongEightThreads(CPic shared)
{
    constexpr int kThreads = 8;
    {
        const CPic_Base* const pRoot = &*shared;
        const std::string strText = Printed(shared);
        const SExpected expected{shared.Describe(), Printed(CPic(shared, shared, false)), shared->GetLine(2),
                                 shared.Plain().ToString()};

        std::vector<CHandOver> handOvers(kThreads);
        std::atomic<int> nMismatches{0};
        std::vector<std::thread> threads;
        threads.reserve(kThreads);
        for (std::size_t t = 0; t < kThreads; ++t)
            threads.emplace_back(
                [&, t] { nMismatches += ShareRounds(shared, expected, handOvers[t], handOvers[(t + 1) % kThreads]); });
        for (std::thread& thread : threads)
            thread.join();
        for (CHandOver& handOver : handOvers)
            handOver.DropAll();

        EXPECT_EQ(nMismatches.load(), 0);
        EXPECT_EQ(&*shared, pRoot);
        EXPECT_EQ(shared->GetRefCount(), 1);
        EXPECT_EQ(Printed(shared), strText);
        EXPECT_EQ(s_nLiveLeaves.load(), 1);
        // cppcheck-suppress uselessAssignmentArg ; drops the last handle before the leaves are counted
        shared = CPic();
    }
    EXPECT_EQ(s_nLiveLeaves.load(), 0);
}

TEST(Threads, OnePictureSharedAmongEightThreadsKeepsExactCounts)
{
    CPic shared(MakePic({"Paris", " in the", " Spring"}), CPic(CPic_Ptr(new CLiveLeaf)), false);
    shared.Frame();
    ShareAmongEightThreads(std::move(shared));
}

// The same of a display picture: UTF-8 lines, a leaf of the caller's read as
// UTF-8, a style and a box-drawing border, printed by the display path.
TEST(Threads, OneDisplayPictureSharedAmongEightThreadsKeepsExactCounts)
{
    CPic shared =
        Above(CPic::Utf8({"Zürich", "東京"}).Styled(CPic_Style().Fg(CPic_Color::Cyan)), CPic(CPic_Ptr(new CLiveLeaf)));
    shared = Beside(shared, CPic::Fill("█", 3, 3)).Styled(CPic_Style().Bold()).Framed(CPic_FrameStyle::Rounded);
    ShareAmongEightThreads(std::move(shared));
}

// Runs check on eight threads at once; how many of them it answered true.
int AgreeingThreads(const std::function<bool()>& check)
{
    std::vector<std::thread> threads;
    threads.reserve(8);
    std::atomic<int> nSame{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back(
            [&]
            {
                if (check())
                    ++nSame;
            });
    for (std::thread& thread : threads)
        thread.join();
    return nSame.load();
}

// One table builder read by eight threads at once: each builds, prints and
// exports it, with spans, number formats and a width to fit, and every
// result is the one a single thread makes.
TEST(Threads, OneTableBuiltByEightThreadsAtOnceGivesOneText)
{
    CPic_Table table{"item", "qty", "price", "note"};
    table.SetPrecision(2, 2).SetGrouping(2, ',').SetFrameStyle(CPic_FrameStyle::Light).SetWidth(40);
    for (int i = 0; i < 200; ++i)
        table.AddRow({"item " + std::to_string(i), i, i * 1234.5, "a note that is long enough to wrap"});
    table.AddRule().AddRow({CPic_Cell("total").Span(2).Aligned(CPic_Align::End), 24567890.125});
    const std::string strExpected = Printed(table.Build()) + table.ToMarkdown();
    EXPECT_EQ(AgreeingThreads([&] { return Printed(table.Build()) + table.ToMarkdown() == strExpected; }), 8);
}

// One table visited by eight threads at once: the string picture each of its
// columns reads as is made by whichever thread comes first, once, and every
// thread reads the text a table built alike reads as.
TEST(Threads, OneTableVisitedByEightThreadsAtOnceReadsOneText)
{
    const auto build = []
    {
        CPic_Table table{"n", "name"};
        table.SetAlign(0, CPic_Align::End).SetRowRules(true);
        for (int i = 0; i < 2000; ++i)
            table.AddRow({std::to_string(i), "name " + std::to_string(i * 7)});
        return table.Build();
    };
    picture_test::CLeafVisitor expected;
    build()->Accept(expected);
    const CPic shared = build();
    EXPECT_EQ(AgreeingThreads(
                  [&]
                  {
                      picture_test::CLeafVisitor visitor;
                      shared->Accept(visitor);
                      return visitor.leaves == expected.leaves;
                  }),
              8);
}

// Copies of one line iterator, each read to the end by a thread of its own
// while the others read theirs: the band they start on is shared by them
// alone, and no thread may draw over a band that another still reads.
TEST(Threads, CopiesOfALineIteratorReadOnInThreadsAtOnce)
{
    const std::vector<std::string> texts = picture_test::WideRows(23);
    const CPic pic(texts);
    const CPic_Lines lines = pic.Lines();
    std::vector<CPic_Lines::CIterator> copies;
    {
        auto start = lines.begin();
        std::advance(start, 3);
        copies.assign(4, start);
    }
    std::vector<std::thread> threads;
    threads.reserve(copies.size());
    std::atomic<int> nWrong{0};
    for (CPic_Lines::CIterator& copy : copies)
        // cppcheck-suppress useStlAlgorithm ; a thread a copy reads more plainly as a loop
        threads.emplace_back(
            [&, it = std::move(copy)]() mutable
            {
                for (std::size_t nRow = 3; it != lines.end(); ++it, ++nRow)
                    if (*it != texts[nRow])
                        ++nWrong;
            });
    copies.clear();
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(nWrong.load(), 0);
}

} // namespace
