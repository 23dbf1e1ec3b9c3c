// Finding one row of a tall picture visits a logarithmic number of nodes: the
// jumps that nodes record when they are made let a search skip down chains
// of concatenations and runs of nested frames. Each case counts the nodes
// that drawing single rows visits, as GetLine draws them.
#include "test_support.h"

#include "draw/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
using picture_test::MakePic;

CPic Line(int i) { return picture_test::OneLine("line " + std::to_string(i)); }

CPic StackedLeftDeep(int nLines)
{
    CPic pic = Line(0);
    for (int i = 1; i < nLines; ++i)
        pic = CPic(std::move(pic), Line(i), true);
    return pic;
}

CPic StackedRightDeep(int nLines)
{
    CPic pic = Line(0);
    for (int i = 1; i < nLines; ++i)
        pic = CPic(Line(i), std::move(pic), true);
    return pic;
}

CPic NestedFrames(int nFrames)
{
    CPic pic = Line(0);
    for (int i = 0; i < nFrames; ++i)
        pic.Frame();
    return pic;
}

// A stack beside one line: the first row meets both, the rest only the stack.
CPic ForkedBeside(int nLines) { return {StackedLeftDeep(nLines), MakePic({"fork"}), false}; }

struct SJumpCase : picture_test::SNamedCase
{
    std::function<CPic(int)> make;
};

const SJumpCase kJumpCases[] = {
    {"StackedLeftDeep", StackedLeftDeep},
    {"StackedRightDeep", StackedRightDeep},
    {"NestedFrames", NestedFrames},
    {"ForkedBeside", ForkedBeside},
};

std::size_t VisitsForRow(const CPic& pic, int nRow)
{
    const int nWidth = pic->GetWidth();
    std::string row(static_cast<std::size_t>(nWidth), ' ');
    std::size_t nVisits = 0;
    picture_detail::DrawRows(*pic, nRow, 1, picture_detail::CBand(row.data(), nWidth, 1, false), {}, &nVisits);
    EXPECT_EQ(row, pic->GetLine(nRow)) << "row " << nRow;
    return nVisits;
}

class CJumpTest : public testing::TestWithParam<SJumpCase>
{
};

TEST_P(CJumpTest, RowIsFoundInLogarithmicallyManyVisits)
{
    for (const int k : {4, 8, 12, 16})
    {
        const CPic pic = GetParam().make(1 << k);
        const int nHeight = pic->GetHeight();
        const auto nBound = static_cast<std::size_t>(2 * std::log2(nHeight) + 8);
        // Every row of the small pictures; of the large ones, the ends and a spread between.
        const int nStep = nHeight <= 4096 ? 1 : nHeight / 997;
        std::size_t nMost = 0;
        for (int nRow = 0; nRow < nHeight; nRow += nStep)
            nMost = std::max(nMost, VisitsForRow(pic, nRow));
        nMost = std::max(nMost, VisitsForRow(pic, nHeight - 1));
        EXPECT_LE(nMost, nBound) << "2^" << k << " parts, " << nHeight << " rows";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CJumpTest, testing::ValuesIn(kJumpCases), picture_test::SCaseName());

} // namespace
