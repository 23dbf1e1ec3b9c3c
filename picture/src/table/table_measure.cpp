// The measuring pass of a table: each column's width and each row's
// height, spanning cells over the columns they cover, the rules, and the
// columns fitted to the table's width.
#include "table/table_draw.h"

#include "text/refuse.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace
{

const char* const kTooNarrow = "a table width that even one column per cell cannot fit";

} // namespace

int CTableDraw::ToInt(std::int64_t nSize)
{
    return picture_detail::CheckedSize(nSize, "a table would be wider or taller than INT_MAX");
}

// A column's padding and content together may pass INT_MAX, which no table can be.
int CTableDraw::Full(std::size_t nColumn, const SLayout& layout) const
{
    return ToInt(std::int64_t{m_padLeft[nColumn]} + layout.widths[nColumn] + m_padRight[nColumn]);
}

// A spanning cell takes its columns and the separators between them.
int CTableDraw::SpanFull(std::size_t nColumn, std::size_t nSpan, const SLayout& layout) const
{
    std::int64_t nFull = static_cast<std::int64_t>(nSpan - 1) * static_cast<std::int64_t>(m_separator.size());
    for (std::size_t i = nColumn; i < nColumn + nSpan; ++i)
        nFull += Full(i, layout);
    return ToInt(nFull);
}

// A spanning cell wraps where all its columns wrap, at their widths
// together; in a table fitted to a width, a column that does not wrap lends
// it the width its other cells give it.
int CTableDraw::SpanMaxWidth(std::size_t nColumn, std::size_t nSpan, const SLayout& layout) const
{
    std::int64_t nWidth = static_cast<std::int64_t>(nSpan - 1) * static_cast<std::int64_t>(m_separator.size());
    for (std::size_t i = nColumn; i < nColumn + nSpan; ++i)
    {
        if (layout.maxWidths[i] == 0 && !layout.bFitted)
            return 0;
        const int nColumnWidth = layout.maxWidths[i] > 0 ? layout.maxWidths[i] : layout.widths[i];
        nWidth += std::int64_t{nColumnWidth} + (i > nColumn ? m_padLeft[i] : 0) +
                  (i + 1 < nColumn + nSpan ? m_padRight[i] : 0);
    }
    // 0 would be no limit: columns of nothing still wrap the span at 1.
    return static_cast<int>(std::clamp<std::int64_t>(nWidth, 1, INT_MAX));
}

// Each column's cells that do not span, the rules, then the spanning cells
// over them, and the whole table's size.
CTableDraw::SLayout CTableDraw::Measure(const std::vector<int>& maxWidths, bool bFitted) const
{
    SLayout layout;
    layout.bFitted = bFitted;
    layout.widths.assign(m_nColumns, 0);
    layout.maxWidths = maxWidths;
    layout.pinned.assign(m_nColumns, 0);
    layout.heights.assign(m_nRows, 1);
    layout.split.assign(m_nColumns, 0);
    layout.columns.assign(m_nColumns, nullptr);
    std::vector<SSpanCell> spans;
    std::string strLine;
    std::string strClean;
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        MeasureColumn(nColumn, layout, spans, strLine, strClean);
    MarkRules(layout);
    WidenForSpans(spans, layout, strLine, strClean);
    Total(layout);
    return layout;
}

// Whether each cell of a column prints the text the builder keeps: no
// picture among them, and no number that a format writes otherwise.
bool CTableDraw::HasStoredTexts(std::size_t nColumn) const
{
    const picture_detail::STableColumn& column = m_store.columns[nColumn];
    return column.pictures.empty() &&
           (column.numbers.empty() || !picture_detail::CCellCursor::HasFormats(m_formats[nColumn]));
}

// The widest cell of a column whose cells are all texts of one line that
// print as they are stored, none spanning; npos for any other column. Its
// texts are read once: bytes the whole for '\n' and then their lengths,
// display text cell by cell, each cell's columns kept in pColumns for the
// drawing.
std::size_t CTableDraw::LongestOneLine(std::size_t nColumn, TColumns& pColumns) const
{
    const picture_detail::STableColumn& column = m_store.columns[nColumn];
    if (!HasStoredTexts(nColumn) || !column.spans.empty() || !column.rowSpans.empty())
        return std::string_view::npos;
    const picture_detail::CTableText& texts = column.Text();
    if (m_cells.IsDisplay())
    {
        auto pEach = std::make_shared<std::vector<std::uint32_t>>();
        pEach->reserve(texts.Rows());
        std::size_t nLongest = 0;
        for (std::size_t nRow = 0; nRow < texts.Rows(); ++nRow)
        {
            const std::size_t nColumns = m_cells.ColumnsAsItStands(texts.At(nRow));
            if (nColumns == std::string_view::npos)
                return nColumns;
            nLongest = std::max(nLongest, nColumns);
            pEach->push_back(static_cast<std::uint32_t>(nColumns));
        }
        pColumns = std::move(pEach);
        return nLongest;
    }
    std::size_t nLongest = 0;
    bool bOneLine = true;
    texts.ForEachBlock(
        [&](std::string_view block, const std::vector<std::size_t>& ends)
        {
            bOneLine = bOneLine && block.find('\n') == std::string_view::npos;
            std::size_t nBegin = 0;
            for (const std::size_t nEnd : ends)
            {
                nLongest = std::max(nLongest, nEnd - nBegin);
                nBegin = nEnd;
            }
        });
    return bOneLine ? nLongest : std::string_view::npos;
}

// A column's width (at least its least width) and the heights of its rows,
// from its cells that do not span; those that do are kept for later.
void CTableDraw::MeasureColumn(std::size_t nColumn, SLayout& layout, std::vector<SSpanCell>& spans,
                               std::string& strLine, std::string& strClean) const
{
    const int nMaxWidth = layout.maxWidths[nColumn];
    const int nPadding = m_padTop[nColumn] + m_padBottom[nColumn]; // above and below
    int& nColumnWidth = layout.widths[nColumn];
    nColumnWidth = m_formats[nColumn].nMinWidth;
    layout.pinned[nColumn] = nColumnWidth;
    if (const std::size_t nLongest = LongestOneLine(nColumn, layout.columns[nColumn]);
        nLongest != std::string_view::npos && (nMaxWidth == 0 || nLongest <= static_cast<std::size_t>(nMaxWidth)))
    {
        nColumnWidth = std::max(nColumnWidth, ToInt(static_cast<std::int64_t>(nLongest)));
        if (nPadding > 0)
            for (int& nHeight : layout.heights)
                nHeight = std::max(nHeight, 1 + nPadding);
        return;
    }
    picture_detail::CCellCursor cursor = Cursor(nColumn, 0);
    for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
    {
        const STableCell cell = cursor.Next();
        if (cell.nSpan > 1 || cell.nRowSpan > 1)
        {
            spans.push_back(SSpanCell{nRow, nColumn,
                                      std::min(static_cast<std::size_t>(cell.nSpan), m_nColumns - nColumn),
                                      std::min(static_cast<std::size_t>(cell.nRowSpan), m_nRows - nRow)});
            continue;
        }
        picture_detail::SCellSize size{0, 1};
        if (cell.pPicture != nullptr)
        {
            size = picture_detail::SCellSize{cell.pPicture->GetWidth(), cell.pPicture->GetHeight()};
            layout.pinned[nColumn] = std::max(layout.pinned[nColumn], ToInt(size.nWidth));
        }
        else if (const std::size_t nColumns = m_cells.OneLineColumns(cell.text, nMaxWidth);
                 nColumns != std::string_view::npos)
            size.nWidth = static_cast<std::int64_t>(nColumns);
        else
        {
            size = picture_detail::MeasureLines(m_cells, cell.text, nMaxWidth, strLine, strClean,
                                                m_formats[nColumn].eOverflow);
            layout.split[nColumn] = 1;
        }
        nColumnWidth = std::max(nColumnWidth, ToInt(size.nWidth));
        layout.heights[nRow] = std::max(layout.heights[nRow], ToInt(size.nHeight + nPadding));
    }
}

// Spanning cells widen the last of their columns where they need it, the
// narrower spans first, so that a wide span counts what a narrow one added;
// then cells spanning rows lengthen the last of their rows where the rows
// and the rules between them are not tall enough, the shorter spans first.
void CTableDraw::WidenForSpans(std::vector<SSpanCell>& spans, SLayout& layout, std::string& strLine,
                               std::string& strClean) const
{
    std::stable_sort(spans.begin(), spans.end(),
                     [](const SSpanCell& a, const SSpanCell& b) { return a.nSpan < b.nSpan; });
    std::vector<std::pair<SSpanCell, int>> tall; // cells spanning rows, and the lines each needs
    for (const SSpanCell& span : spans)
    {
        picture_detail::CCellCursor cursor = Cursor(span.nColumn, span.nRow);
        const picture_detail::SCellSize size = picture_detail::SizeOf(
            cursor.Next(), m_cells, SpanMaxWidth(span.nColumn, span.nSpan, layout), strLine, strClean);
        const int nNeeds = ToInt(size.nHeight + m_padTop[span.nColumn] + m_padBottom[span.nColumn]);
        if (span.nRows > 1)
            tall.emplace_back(span, nNeeds);
        else
            layout.heights[span.nRow] = std::max(layout.heights[span.nRow], nNeeds);
        const std::size_t nLast = span.nColumn + span.nSpan - 1;
        const std::int64_t nRoom =
            std::int64_t{SpanFull(span.nColumn, span.nSpan, layout)} - m_padLeft[span.nColumn] - m_padRight[nLast];
        if (size.nWidth > nRoom)
            layout.widths[nLast] = ToInt(layout.widths[nLast] + size.nWidth - nRoom);
    }
    std::stable_sort(tall.begin(), tall.end(),
                     [](const auto& a, const auto& b) { return a.first.nRows < b.first.nRows; });
    for (const auto& [span, nNeeds] : tall)
    {
        const int nHas = RowsHeight(layout, span.nRow, span.nRows);
        if (nNeeds > nHas)
        {
            int& nLastRow = layout.heights[span.nRow + span.nRows - 1];
            nLastRow = ToInt(std::int64_t{nLastRow} + nNeeds - nHas);
        }
    }
}

// The lines of nRows rows from nRow and of the rules between them.
int CTableDraw::RowsHeight(const SLayout& layout, std::size_t nRow, std::size_t nRows) const
{
    std::int64_t nHeight = 0;
    for (std::size_t i = nRow; i < nRow + nRows; ++i)
        nHeight += std::int64_t{layout.heights[i]} + (i + 1 < nRow + nRows ? layout.ruleAfter[i] : 0);
    return ToInt(nHeight);
}

// The rows a rule follows, and how many rules there are.
void CTableDraw::MarkRules(SLayout& layout) const
{
    layout.ruleAfter = m_settings.RulesAfter(m_store);
    layout.nRules = static_cast<std::size_t>(std::count(layout.ruleAfter.begin(), layout.ruleAfter.end(), 1));
}

// The whole table's width and the grid's height, refused past INT_MAX.
void CTableDraw::Total(SLayout& layout) const
{
    const std::int64_t nBorder = m_settings.bBorders ? 2 : 0;
    std::int64_t nWidth = nBorder + static_cast<std::int64_t>(m_nColumns > 0 ? m_nColumns - 1 : 0) *
                                        static_cast<std::int64_t>(m_separator.size());
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        nWidth += Full(nColumn, layout);
    std::int64_t nHeight = nBorder;
    for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
        nHeight += std::int64_t{layout.heights[nRow]} + layout.ruleAfter[nRow];
    layout.nWidth = ToInt(nWidth);
    layout.nGridHeight = ToInt(nHeight) - static_cast<int>(nBorder);
}

// A table wider than its width has its widest columns wrapped at one level,
// the highest that fits, each column kept at least as wide as it must be.
// Text wrapped at a level is at most as wide, but for a wide character at
// level 1 and a spanning cell that does not wrap: such a table is refused.
CTableDraw::SLayout CTableDraw::Fitted() const
{
    std::vector<int> maxWidths(m_nColumns, 0);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        maxWidths[nColumn] = m_formats[nColumn].nMaxWidth;
    SLayout layout = Measure(maxWidths, false);
    const int nTarget = m_settings.nWidth;
    if (nTarget == 0 || layout.nWidth <= nTarget)
        return layout;
    const std::vector<int>& natural = layout.widths;
    const std::int64_t nOverhead = layout.nWidth - std::accumulate(natural.begin(), natural.end(), std::int64_t{0});
    const std::int64_t nBudget = nTarget - nOverhead;
    const auto levelled = [&](int nLevel)
    {
        std::int64_t nSum = 0;
        for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
            nSum += std::min(natural[nColumn], std::max({nLevel, layout.pinned[nColumn], 1}));
        return nSum;
    };
    if (nBudget < 0 || levelled(1) > nBudget)
        picture_detail::RefuseArgument(kTooNarrow);
    // The highest level that fits: levelled grows with the level.
    int nLow = 1;
    int nHigh = *std::max_element(natural.begin(), natural.end());
    while (nLow < nHigh)
    {
        const int nMiddle = nLow + (nHigh - nLow + 1) / 2;
        if (levelled(nMiddle) <= nBudget)
            nLow = nMiddle;
        else
            nHigh = nMiddle - 1;
    }
    SLayout fitted = AtLevel(layout, maxWidths, nLow);
    if (fitted.nWidth <= nTarget)
        return fitted;
    return LowerToFit(layout, maxWidths, nLow - 1);
}

// The table measured with each column wider than the level (and than its
// least) wrapped at it.
CTableDraw::SLayout CTableDraw::AtLevel(const SLayout& natural, const std::vector<int>& maxWidths, int nLevel) const
{
    std::vector<int> levelledWidths = maxWidths;
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const int nCap = std::max({nLevel, natural.pinned[nColumn], 1});
        if (natural.widths[nColumn] > nCap)
            levelledWidths[nColumn] = maxWidths[nColumn] > 0 ? std::min(maxWidths[nColumn], nCap) : nCap;
    }
    return Measure(levelledWidths, true);
}

// A wide character wrapped at a narrow level still takes two columns, so the
// level is lowered from nHigh, as measured, until the table fits; at level 1
// each column is at its floor, and a table that does not fit there is refused.
CTableDraw::SLayout CTableDraw::LowerToFit(const SLayout& natural, const std::vector<int>& maxWidths, int nHigh) const
{
    SLayout fitted;
    int nFits = 0;
    int nLow = 1;
    while (nLow <= nHigh)
    {
        const int nMiddle = nLow + (nHigh - nLow) / 2;
        SLayout tried = AtLevel(natural, maxWidths, nMiddle);
        if (tried.nWidth <= m_settings.nWidth)
        {
            nFits = nMiddle;
            fitted = std::move(tried);
            nLow = nMiddle + 1;
        }
        else
            nHigh = nMiddle - 1;
    }
    if (nFits == 0)
        picture_detail::RefuseArgument(kTooNarrow);
    return fitted;
}
