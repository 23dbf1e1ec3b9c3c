// Arrangements of many pictures: separated joins, grids and spread rows,
// each a plan of sizes first and then the library's joins and blanks.
#include "picture/pic_arrange.h"

#include "compose/interleave.h"
#include "text/refuse.h"
#include "text/size_math.h"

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
    return JoinAligned(
        Interleaved(std::move(pictures), [&separator](std::size_t /*nPicture*/) -> const CPic& { return separator; }),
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
    CheckNotNegative(nGapX, "gap between a grid's cells");
    CheckNotNegative(nGapY, "gap between a grid's cells");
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
    // What the joins fill of themselves: a row its pictures' tallest, a stack
    // its widest row, which a full row reaches where a picture of the last
    // column is as wide as that column.
    const std::vector<int> tallest = heights;
    const int nWidestLast = widths.back();
    if (eCells == CPic_GridCells::Equal)
    {
        std::fill(widths.begin(), widths.end(), *std::max_element(widths.begin(), widths.end()));
        std::fill(heights.begin(), heights.end(), *std::max_element(heights.begin(), heights.end()));
    }
    const bool bStackFills = eHorizontal == CPic_Align::Start && nWidestLast == widths.back();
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
            // A picture without rows is an empty cell that keeps its place, as a null one.
            const bool bLast = i + 1 == nEnd;
            const CPic& pic = pictures[i];
            const int nCellWidth = bLast && bStackFills ? 0 : widths[i - nFirst];
            const int nCellHeight = eVertical == CPic_Align::Start && tallest[nRow] == nHeight ? 0 : nHeight;
            cells.push_back(pic.IsNull() || pic.GetHeight() == 0 || nCellWidth > pic.GetWidth() ||
                                    nCellHeight > pic.GetHeight()
                                ? pic.Aligned(widths[i - nFirst], nHeight, eHorizontal, eVertical)
                                : pic);
        }
        // A row of no height has no width either: it is left out, with its gap.
        rows.push_back(nHeight > 0 ? JoinAligned(std::move(cells), false, CPic_Align::Start, nGapX) : CPic());
        cells = {};
    }
    return JoinAligned(std::move(rows), true, CPic_Align::Start, nGapY);
}

// The gaps take the blanks left over in turn, the earlier ones one more
// where they do not share evenly: two gap pictures serve every gap. The
// pictures are read where they are, measured first and then handed to the
// join with the gaps between them, so no list of them is made.
// The pictures of a spread, null ones left out: what they take along it
// together, the most any takes across it, how many there are, and the last.
struct SSpread
{
    std::int64_t nTaken = 0;
    int nAcross = 0;
    std::size_t nPictures = 0;
    const CPic* pOnly = nullptr;
};

SSpread MeasureSpread(const CPic* pFirst, const CPic* pLast, bool bVertical)
{
    SSpread spread;
    for (const CPic* pPic = pFirst; pPic != pLast; ++pPic)
    {
        if (pPic->IsNull())
            continue;
        spread.nTaken += ExtentOf(*pPic, bVertical);
        spread.nAcross = std::max(spread.nAcross, ExtentOf(*pPic, !bVertical));
        ++spread.nPictures;
        spread.pOnly = pPic;
    }
    return spread;
}

CPic SpreadOf(const CPic* pFirst, const CPic* pLast, int nExtent, bool bVertical)
{
    CheckNotNegative(nExtent, bVertical ? "height to spread over" : "width to spread over");
    const SSpread spread = MeasureSpread(pFirst, pLast, bVertical);
    const std::int64_t nTaken = spread.nTaken;
    const int nAcross = spread.nAcross; // the tallest picture of a row, the widest of a column
    const std::size_t nPictures = spread.nPictures;
    const CPic* const pOnly = spread.pOnly;
    if (nPictures == 0)
        return {};
    if (nTaken > nExtent)
        RefuseArgument(bVertical ? "the pictures are taller together than the height to spread over"
                                 : "the pictures are wider together than the width to spread over");
    const auto nLeft = static_cast<int>(nExtent - nTaken);
    if (nPictures == 1)
        return bVertical ? pOnly->Aligned(nAcross, nExtent, CPic_Align::Start, CPic_Align::Start)
                         : pOnly->Aligned(nExtent, nAcross, CPic_Align::Start, CPic_Align::Start);
    const auto nGaps = static_cast<int>(nPictures - 1);
    const auto gapOf = [&](int nSize) {
        return nSize == 0 ? CPic() : bVertical ? CPic::Blank(nAcross, nSize) : CPic::Blank(nSize, nAcross);
    };
    struct SSequence
    {
        const CPic* pNext;
        const CPic* pLast;
        CPic gap;
        CPic wider;
        int nWider;   // the gaps that take one more
        int nGap = 0; // the gaps handed over
        bool bGapNext = false;
    } sequence{pFirst, pLast, gapOf(nLeft / nGaps), gapOf(nLeft / nGaps + 1), nLeft % nGaps};
    return JoinEach(
        &sequence,
        [](void* pSequence, CPic& pic)
        {
            auto& rest = *static_cast<SSequence*>(pSequence);
            while (rest.pNext != rest.pLast && rest.pNext->IsNull())
                ++rest.pNext;
            if (rest.pNext == rest.pLast)
                return false;
            if (rest.bGapNext)
            {
                pic = ++rest.nGap <= rest.nWider ? rest.wider : rest.gap;
                rest.bGapNext = false;
                return true;
            }
            pic = *rest.pNext++;
            rest.bGapNext = true;
            return true;
        },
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
    return picture_detail::SpreadOf(pictures.begin(), pictures.end(), nWidth, false);
}

CPic SpreadVertically(std::initializer_list<CPic> pictures, int nHeight)
{
    return picture_detail::SpreadOf(pictures.begin(), pictures.end(), nHeight, true);
}
