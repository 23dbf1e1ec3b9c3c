// The rows that cells spanning rows join, drawn as a block: cut along the
// lines that run through it (between columns first, then between rows),
// each part cut again until it is one cell, or a column of cells that span
// nothing, which is drawn as a strip's column is. A rule or separator in a
// block stops at a cell it would cross, and meets the lines that go on
// with the junction of the arms it has.
//
//   +-------+---+        a cell of two rows in the first column: the rule
//   | fruit | a |        below its first row runs only beside it, met with
//   |       +---|        a tee where it starts
//   |       | b |
//   +-------+---+
#include "table/table_draw.h"

#include "text/refuse.h"

#include <algorithm>

namespace
{

using picture_detail::CColumnRuns;
using picture_detail::CLineParts;

constexpr std::size_t kNone = SIZE_MAX;

} // namespace

// The cells spanning rows, each clipped to the table, by row then column,
// and the blocks of rows they join.
void CTableDraw::FindRowSpans()
{
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const picture_detail::STableColumn& column = m_store.columns[nColumn];
        auto itSpan = column.spans.begin();
        for (const auto& [nRow, nRows] : column.rowSpans)
        {
            while (itSpan != column.spans.end() && itSpan->first < nRow)
                ++itSpan;
            const std::size_t nSpan =
                itSpan != column.spans.end() && itSpan->first == nRow ? static_cast<std::size_t>(itSpan->second) : 1;
            const std::size_t nClipped = std::min(static_cast<std::size_t>(nRows), m_nRows - nRow);
            if (nClipped > 1)
                m_rowSpans.push_back(SSpanCell{nRow, nColumn, std::min(nSpan, m_nColumns - nColumn), nClipped});
        }
    }
    std::sort(m_rowSpans.begin(), m_rowSpans.end(),
              [](const SSpanCell& a, const SSpanCell& b)
              { return a.nRow != b.nRow ? a.nRow < b.nRow : a.nColumn < b.nColumn; });
    for (const SSpanCell& span : m_rowSpans)
    {
        m_nLongestRowSpan = std::max(m_nLongestRowSpan, span.nRows);
        // Blocks that touch are one, so that the columns between their spans are drawn whole.
        if (!m_blocks.empty() && span.nRow <= m_blocks.back().second)
            m_blocks.back().second = std::max(m_blocks.back().second, span.nRow + span.nRows);
        else
            m_blocks.emplace_back(span.nRow, span.nRow + span.nRows);
    }
}

// Which cell covers each place of rows [nFirst, nEnd), read row by row.
CTableDraw::SBlock CTableDraw::BlockOf(std::size_t nFirst, std::size_t nEnd) const
{
    SBlock block;
    block.nFirst = nFirst;
    block.nEnd = nEnd;
    block.owners.assign((nEnd - nFirst) * m_nColumns, kNone);
    std::vector<picture_detail::CCellCursor> cursors;
    cursors.reserve(m_nColumns);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        cursors.push_back(Cursor(nColumn, nFirst));
    for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
        for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        {
            const STableCell cell = cursors[nColumn].Next();
            std::size_t& nOwner = block.owners[(nRow - nFirst) * m_nColumns + nColumn];
            if (nOwner != kNone)
                continue;
            if (cell.nSpan == 1 && cell.nRowSpan == 1)
                nOwner = SBlock::kPlain | ((nRow - nFirst) * m_nColumns + nColumn);
            else
                Cover(block, nRow, nColumn, cell, m_nColumns);
        }
    return block;
}

// A cell covers the rows and columns it spans from its own place, within the
// block and the table; the builder lets no two overlap, and a cell reaching
// a place already covered stops before it.
void CTableDraw::Cover(SBlock& block, std::size_t nRow, std::size_t nColumn, const STableCell& cell,
                       std::size_t nColumns)
{
    const auto owner = [&](std::size_t nAt, std::size_t nIn) -> std::size_t&
    { return block.owners[(nAt - block.nFirst) * nColumns + nIn]; };
    std::size_t nSpan = 1;
    const std::size_t nMostSpan = std::min(static_cast<std::size_t>(cell.nSpan), nColumns - nColumn);
    while (nSpan < nMostSpan && owner(nRow, nColumn + nSpan) == kNone)
        ++nSpan;
    const auto rowFree = [&](std::size_t nBelow)
    {
        for (std::size_t i = nColumn; i < nColumn + nSpan; ++i)
            if (owner(nBelow, i) != kNone)
                return false;
        return true;
    };
    std::size_t nRows = 1;
    const std::size_t nMostRows = std::min(static_cast<std::size_t>(cell.nRowSpan), block.nEnd - nRow);
    while (nRows < nMostRows && rowFree(nRow + nRows))
        ++nRows;
    const std::size_t nIndex = block.places.size();
    block.places.push_back(SSpanCell{nRow, nColumn, nSpan, nRows});
    block.cells.push_back(cell);
    for (std::size_t i = nRow; i < nRow + nRows; ++i)
        for (std::size_t k = nColumn; k < nColumn + nSpan; ++k)
            owner(i, k) = nIndex;
}

// The block cut into parts on a stack of its own, so that no shape of spans
// can run the call stack deep: each part is a cell, a plain column, or the
// parts between its cuts joined by the lines along them.
CPic CTableDraw::Block(const SLayout& layout, std::size_t nFirst, std::size_t nEnd) const
{
    const SBlock block = BlockOf(nFirst, nEnd);
    struct SPart
    {
        SRegion region;
        bool bRows;
        std::vector<std::size_t> cuts; // the region's bounds and the cuts between, in order
        std::vector<CPic> parts;
    };
    std::vector<SPart> stack;
    CPic result;
    const auto open = [&](const SRegion& region) -> bool
    {
        CPic cell = RegionCell(layout, block, region);
        if (!cell.IsNull())
        {
            if (stack.empty())
                result = std::move(cell);
            else
                stack.back().parts.push_back(std::move(cell));
            return false;
        }
        for (const bool bRows : {false, true})
        {
            std::vector<std::size_t> cuts = Cuts(block, region, bRows);
            if (cuts.size() > 2)
            {
                stack.push_back(SPart{region, bRows, std::move(cuts), {}});
                return true;
            }
        }
        picture_detail::RefuseArgument("a table whose spanning cells interlock, so that no line runs through them");
    };
    static_cast<void>(open(SRegion{nFirst, nEnd, 0, m_nColumns}));
    while (!stack.empty())
    {
        SPart& part = stack.back();
        const std::size_t nDone = part.parts.size();
        if (nDone + 1 < part.cuts.size())
        {
            SRegion region = part.region;
            (part.bRows ? region.nRow0 : region.nColumn0) = part.cuts[nDone];
            (part.bRows ? region.nRow1 : region.nColumn1) = part.cuts[nDone + 1];
            static_cast<void>(open(region));
            continue;
        }
        CPic joined = Joined(layout, block, part.region, part.bRows, part.cuts, part.parts);
        stack.pop_back();
        if (stack.empty())
            result = std::move(joined);
        else
            stack.back().parts.push_back(std::move(joined));
    }
    return result;
}

// A region that is one cell, drawn in its place; or a single column of cells
// that span no columns, drawn as a column. Null for any other region.
CPic CTableDraw::RegionCell(const SLayout& layout, const SBlock& block, const SRegion& region) const
{
    const SSpanCell* const pSpan = block.SpanAt(region.nRow0, region.nColumn0, m_nColumns);
    if (pSpan == nullptr && region.nRow1 == region.nRow0 + 1 && region.nColumn1 == region.nColumn0 + 1)
        return PlaceSpanning(layout, Cursor(region.nColumn0, region.nRow0).Next(), region.nColumn0, 1,
                             layout.heights[region.nRow0]);
    if (pSpan != nullptr && pSpan->nRow == region.nRow0 && pSpan->nColumn == region.nColumn0 &&
        pSpan->nRow + pSpan->nRows == region.nRow1 && pSpan->nColumn + pSpan->nSpan == region.nColumn1)
    {
        const auto nIndex = static_cast<std::size_t>(pSpan - block.places.data());
        return PlaceSpanning(layout, block.cells[nIndex], pSpan->nColumn, pSpan->nSpan,
                             RowsHeight(layout, pSpan->nRow, pSpan->nRows));
    }
    if (region.nColumn1 != region.nColumn0 + 1)
        return {};
    return RegionColumn(layout, block, region);
}

// The region's bounds and the lines that run through it from side to side
// between them: between rows (bRows) where no cell covers both, or between
// columns.
std::vector<std::size_t> CTableDraw::Cuts(const SBlock& block, const SRegion& region, bool bRows) const
{
    const std::size_t nFrom = bRows ? region.nRow0 : region.nColumn0;
    const std::size_t nTo = bRows ? region.nRow1 : region.nColumn1;
    std::vector<std::size_t> cuts{nFrom};
    for (std::size_t nCut = nFrom + 1; nCut < nTo; ++nCut)
    {
        bool bThrough = true;
        const std::size_t nAlongFrom = bRows ? region.nColumn0 : region.nRow0;
        const std::size_t nAlongTo = bRows ? region.nColumn1 : region.nRow1;
        for (std::size_t nAlong = nAlongFrom; bThrough && nAlong < nAlongTo; ++nAlong)
            bThrough = bRows ? block.Owner(nCut - 1, nAlong, m_nColumns) != block.Owner(nCut, nAlong, m_nColumns)
                             : block.Owner(nAlong, nCut - 1, m_nColumns) != block.Owner(nAlong, nCut, m_nColumns);
        if (bThrough)
            cuts.push_back(nCut);
    }
    cuts.push_back(nTo);
    return cuts;
}

// The parts between the cuts, in order, joined: above one another with the
// rule between two rows where one follows, or side by side with the
// separator between.
CPic CTableDraw::Joined(const SLayout& layout, const SBlock& block, const SRegion& region, bool bRows,
                        const std::vector<std::size_t>& cuts, std::vector<CPic>& parts) const
{
    std::vector<CPic> joined;
    joined.reserve(2 * parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (i > 0 && bRows && layout.ruleAfter[cuts[i] - 1] != 0)
            joined.push_back(BlockRule(layout, block, cuts[i], region));
        else if (i > 0 && !bRows)
            joined.push_back(BlockSeparator(layout, block, cuts[i], region));
        joined.push_back(std::move(parts[i]));
    }
    return bRows ? Above(joined) : Beside(joined);
}

// The rule above row nBoundary across the region's columns, which it runs
// through: a junction where a separator meets it from above or below.
CPic CTableDraw::BlockRule(const SLayout& layout, const SBlock& block, std::size_t nBoundary,
                           const SRegion& region) const
{
    CLineParts line(m_cells.IsDisplay());
    for (std::size_t nColumn = region.nColumn0; nColumn < region.nColumn1; ++nColumn)
    {
        if (nColumn > region.nColumn0)
        {
            const bool bUp =
                block.Owner(nBoundary - 1, nColumn - 1, m_nColumns) != block.Owner(nBoundary - 1, nColumn, m_nColumns);
            const bool bDown =
                block.Owner(nBoundary, nColumn - 1, m_nColumns) != block.Owner(nBoundary, nColumn, m_nColumns);
            for (const picture_detail::SSeparatorGlyph& glyph : m_separator)
                line.Add(glyph.bBar ? Junction(bUp, bDown, true, true) : m_glyphs.strHorizontal, 1);
        }
        line.Add(m_glyphs.strHorizontal, Full(nColumn, layout));
    }
    return line.Done();
}

// The separator left of column nBoundary down the region's rows, which it
// runs through: on a rule's line, a junction of the arms the rule has on
// either side, and the rule's line through the separator's other
// characters on the sides it has (both, for those between bars).
CPic CTableDraw::BlockSeparator(const SLayout& layout, const SBlock& block, std::size_t nBoundary,
                                const SRegion& region) const
{
    // The separator's characters before its first bar go with the rule on the
    // left, those after its last with the rule on the right.
    std::size_t nFirstBar = m_separator.size();
    std::size_t nLastBar = m_separator.size();
    for (std::size_t nGlyph = 0; nGlyph < m_separator.size(); ++nGlyph)
        if (m_separator[nGlyph].bBar)
        {
            nFirstBar = std::min(nFirstBar, nGlyph);
            nLastBar = nGlyph;
        }
    const auto ruleBelow = [&](std::size_t nRow, std::size_t nColumn)
    { return block.Owner(nRow, nColumn, m_nColumns) != block.Owner(nRow + 1, nColumn, m_nColumns); };
    std::vector<CPic> glyphs;
    for (std::size_t nGlyph = 0; nGlyph < m_separator.size(); ++nGlyph)
    {
        const picture_detail::SSeparatorGlyph& glyph = m_separator[nGlyph];
        CColumnRuns runs(2 * (region.nRow1 - region.nRow0), m_cells.IsDisplay());
        for (std::size_t nRow = region.nRow0; nRow < region.nRow1; ++nRow)
        {
            runs.Repeat(glyph.strGlyph, 1, layout.heights[nRow]);
            if (nRow + 1 == region.nRow1 || layout.ruleAfter[nRow] == 0)
                continue;
            const bool bLeft = ruleBelow(nRow, nBoundary - 1);
            const bool bRight = ruleBelow(nRow, nBoundary);
            const bool bLine = (bLeft && bRight) || (bLeft && nGlyph < nFirstBar) || (bRight && nGlyph > nLastBar);
            runs.Line(glyph.bBar ? Junction(true, true, bLeft, bRight) : bLine ? m_glyphs.strHorizontal : " ", 1);
        }
        glyphs.push_back(runs.Done());
    }
    return Beside(glyphs);
}

// Whether a cell spanning rows crosses the rule after each row in a column.
std::vector<char> CTableDraw::Crossed(std::size_t nColumn) const
{
    std::vector<char> crossed;
    for (const SSpanCell& span : m_rowSpans)
    {
        if (nColumn < span.nColumn || nColumn >= span.nColumn + span.nSpan)
            continue;
        crossed.resize(m_nRows, 0);
        std::fill_n(crossed.begin() + static_cast<std::ptrdiff_t>(span.nRow), span.nRows - 1, 1);
    }
    return crossed;
}

// A side of a border of glyphs beside column nColumn: the bar, with the
// junction where a rule meets it, but where a cell spanning rows stands
// between the rule and the side.
CPic CTableDraw::Side(const SLayout& layout, std::size_t nColumn, std::string_view junction) const
{
    const std::vector<char> crossed = Crossed(nColumn);
    if (crossed.empty())
        return Separator(layout, 0, m_nRows, m_glyphs.strVertical, junction);
    CColumnRuns runs(2 * m_nRows, m_cells.IsDisplay());
    for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
    {
        runs.Repeat(m_glyphs.strVertical, 1, layout.heights[nRow]);
        if (layout.ruleAfter[nRow] != 0)
            runs.Line(std::string(crossed[nRow] != 0 ? std::string_view(m_glyphs.strVertical) : junction), 1);
    }
    return runs.Done();
}

// Where a rule and a separator meet, by the arms they have there: up and
// down the separator's, left and right the rule's; a place of no arm is
// within a cell.
const std::string& CTableDraw::Junction(bool bUp, bool bDown, bool bLeft, bool bRight) const
{
    static const std::string kBlank = " ";
    if (bLeft && bRight)
        return bUp && bDown ? m_glyphs.strCross
               : bUp        ? m_glyphs.strTeeUp
               : bDown      ? m_glyphs.strTeeDown
                            : m_glyphs.strHorizontal;
    if (bUp && bDown)
        return bLeft ? m_glyphs.strTeeLeft : bRight ? m_glyphs.strTeeRight : m_glyphs.strVertical;
    return bLeft || bRight ? m_glyphs.strHorizontal : bUp || bDown ? m_glyphs.strVertical : kBlank;
}
