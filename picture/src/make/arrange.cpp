// Arrangements of many pictures: separated joins, grids and spread rows,
// each a plan of sizes first and then the library's joins and blanks.
#include "picture/pic_arrange.h"

#include "make/interleave.h"
#include "model/refuse.h"
#include "model/size_math.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace picture_detail
{
namespace
{

void RemoveNulls(std::vector<CPic>& pictures)
{
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), [](const CPic& pic) { return pic.IsNull(); }),
                   pictures.end());
}

int ExtentOf(const CPic& pic, bool bVertical) { return bVertical ? pic.GetHeight() : pic.GetWidth(); }

} // namespace

CPic JoinSeparated(std::vector<CPic> pictures, bool bVertical, CPic_Align eAlign, const CPic& separator)
{
    RemoveNulls(pictures);
    return JoinAligned(Interleaved(std::move(pictures), [&separator](std::size_t /*nPicture*/) { return separator; }),
                       bVertical, eAlign, 0);
}

// Each row is its cells placed side by side with a gap shared between them,
// and the rows are stacked with a gap shared between them: the plan of
// widths and heights is made first, so every cell is padded once.
CPic GridOf(std::vector<CPic> pictures, int nColumns, int nGapX, int nGapY, CPic_Align eHorizontal,
            CPic_Align eVertical, CPic_GridCells eCells)
{
    if (nColumns < 1)
        RefuseArgument("a grid's column count below 1");
    if (nGapX < 0 || nGapY < 0)
        RefuseArgument("a negative gap between a grid's cells");
    if (pictures.empty())
        return {};
    const auto nPerRow = static_cast<std::size_t>(nColumns);
    const std::size_t nRows = (pictures.size() + nPerRow - 1) / nPerRow;
    std::vector<int> widths(std::min(nPerRow, pictures.size()), 0);
    std::vector<int> heights(nRows, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        widths[i % nPerRow] = std::max(widths[i % nPerRow], pictures[i].GetWidth());
        heights[i / nPerRow] = std::max(heights[i / nPerRow], pictures[i].GetHeight());
    }
    if (eCells == CPic_GridCells::Equal)
    {
        std::fill(widths.begin(), widths.end(), *std::max_element(widths.begin(), widths.end()));
        std::fill(heights.begin(), heights.end(), *std::max_element(heights.begin(), heights.end()));
    }
    std::vector<CPic> rows;
    rows.reserve(nRows);
    std::vector<CPic> cells;
    for (std::size_t nRow = 0; nRow < nRows; ++nRow)
    {
        const int nHeight = heights[nRow];
        const std::size_t nFirst = nRow * nPerRow;
        const std::size_t nEnd = std::min(nFirst + nPerRow, pictures.size());
        cells.clear();
        for (std::size_t i = nFirst; i < nEnd; ++i)
        {
            // A row fills its shorter pictures below and a stack its narrower ones on the right, so
            // a cell at the start of its place needs no blanks there: its row's, or its last column's.
            const bool bLast = i + 1 == nEnd;
            const CPic& pic = pictures[i];
            const int nCellWidth = bLast && eHorizontal == CPic_Align::Start ? 0 : widths[i - nFirst];
            const int nCellHeight = eVertical == CPic_Align::Start ? 0 : nHeight;
            cells.push_back(pic.IsNull() || nCellWidth > pic.GetWidth() || nCellHeight > pic.GetHeight()
                                ? pic.Aligned(widths[i - nFirst], nHeight, eHorizontal, eVertical)
                                : pic);
        }
        // A row of no height still keeps the widths of its cells for the rows around it.
        rows.push_back(nHeight > 0 ? JoinAligned(std::move(cells), false, CPic_Align::Start, nGapX) : CPic());
        cells = {};
    }
    return JoinAligned(std::move(rows), true, CPic_Align::Start, nGapY);
}

// The gaps take the blanks left over in turn, the earlier ones one more
// where they do not share evenly: two gap pictures serve every gap.
CPic SpreadOf(std::vector<CPic> pictures, int nExtent, bool bVertical)
{
    if (nExtent < 0)
        RefuseArgument(bVertical ? "a negative height to spread over" : "a negative width to spread over");
    RemoveNulls(pictures);
    if (pictures.empty())
        return {};
    std::int64_t nTaken = 0;
    int nAcross = 0; // the tallest picture of a row, the widest of a column
    for (const CPic& pic : pictures)
    {
        nTaken += ExtentOf(pic, bVertical);
        nAcross = std::max(nAcross, ExtentOf(pic, !bVertical));
    }
    if (nTaken > nExtent)
        RefuseArgument(bVertical ? "the pictures are taller together than the height to spread over"
                                 : "the pictures are wider together than the width to spread over");
    const auto nLeft = static_cast<int>(nExtent - nTaken);
    if (pictures.size() == 1)
        return bVertical ? pictures[0].Aligned(nAcross, nExtent, CPic_Align::Start, CPic_Align::Start)
                         : pictures[0].Aligned(nExtent, nAcross, CPic_Align::Start, CPic_Align::Start);
    const auto nGaps = static_cast<int>(pictures.size() - 1);
    const int nEach = nLeft / nGaps;
    const int nWider = nLeft % nGaps; // the gaps that take one more
    const auto gapOf = [&](int nSize) {
        return nSize == 0 ? CPic() : bVertical ? CPic::Blank(nAcross, nSize) : CPic::Blank(nSize, nAcross);
    };
    const CPic gap = gapOf(nEach);
    const CPic wider = gapOf(nEach + 1);
    return JoinAll(Interleaved(std::move(pictures), [&](std::size_t nPicture)
                               { return static_cast<int>(nPicture) <= nWider ? wider : gap; }),
                   bVertical);
}

} // namespace picture_detail

CPic Above(std::initializer_list<CPic> pictures, CPic_Align eHorizontal, const CPic& separator)
{
    return picture_detail::JoinSeparated(pictures, true, eHorizontal, separator);
}

CPic Beside(std::initializer_list<CPic> pictures, CPic_Align eVertical, const CPic& separator)
{
    return picture_detail::JoinSeparated(pictures, false, eVertical, separator);
}

CPic Grid(std::initializer_list<CPic> pictures, int nColumns, int nGapX, int nGapY, CPic_Align eHorizontal,
          CPic_Align eVertical, CPic_GridCells eCells)
{
    return picture_detail::GridOf(pictures, nColumns, nGapX, nGapY, eHorizontal, eVertical, eCells);
}

CPic Spread(std::initializer_list<CPic> pictures, int nWidth)
{
    return picture_detail::SpreadOf(pictures, nWidth, false);
}

CPic SpreadVertically(std::initializer_list<CPic> pictures, int nHeight)
{
    return picture_detail::SpreadOf(pictures, nHeight, true);
}
