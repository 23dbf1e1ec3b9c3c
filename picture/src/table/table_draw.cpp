// The drawing pass of a table: strips of rows without spanning cells as
// columns beside shared separators, rows with a spanning cell, rules with
// their junctions, and the border.
#include "table/table_draw.h"

#include "text/refuse.h"
#include "text/utf8_text.h"

#include <algorithm>

namespace picture_detail
{

std::vector<SSeparatorGlyph> SeparatorGlyphs(std::string_view separator)
{
    CheckOneRow(separator, "a column separator");
    std::vector<SSeparatorGlyph> glyphs;
    std::string strRead;
    while (!separator.empty())
    {
        const std::size_t nBytes = CharacterEnd(separator, 0);
        const std::string_view glyph = separator.substr(0, nBytes);
        strRead.clear();
        if (ReadDisplayLine(glyph, &strRead) != 1 || strRead != glyph)
            RefuseArgument("a column separator of other than characters of one column, printed as they stand");
        glyphs.push_back(SSeparatorGlyph{std::string(glyph), false});
        separator.remove_prefix(nBytes);
    }
    return glyphs;
}

} // namespace picture_detail

namespace
{

using picture_detail::CColumnRuns;
using picture_detail::CLineParts;

// Equal segments of a separator repeated at least this often are one segment doubled.
constexpr int kRepeatedSegments = 64;

} // namespace

CTableDraw::CTableDraw(const picture_detail::STableStore& store, const picture_detail::STableSettings& settings)
    : m_store(store),
      m_settings(settings),
      m_glyphs(settings.Glyphs()),
      m_separator(picture_detail::SeparatorGlyphs(settings.SeparatorText())),
      m_cells(picture_detail::CCellText::Of(settings, store)),
      m_nRows(store.nRows),
      m_nColumns(store.columns.size())
{
    m_formats.reserve(m_nColumns);
    m_padLeft.reserve(m_nColumns);
    m_padRight.reserve(m_nColumns);
    m_padTop.reserve(m_nColumns);
    m_padBottom.reserve(m_nColumns);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const SFormat& format = m_formats.emplace_back(settings.FormatOf(nColumn));
        m_padLeft.push_back(format.nPadLeft >= 0 ? format.nPadLeft : settings.nPadding);
        m_padRight.push_back(format.nPadRight >= 0 ? format.nPadRight : settings.nPadding);
        m_padTop.push_back(format.nPadTop);
        m_padBottom.push_back(format.nPadBottom);
        const picture_detail::STableColumn& column = store.columns[nColumn];
        m_mayStyle.push_back(settings.MayStyle(column, store.bHeader, format) ? 1 : 0);
        // A byte table's rule is of bytes, one a column.
        m_stored.push_back(HasStoredTexts(nColumn) && m_mayStyle.back() == 0 && column.aligns.empty() &&
                                   settings.rowAligns.empty() && format.nPadTop == 0 && format.nPadBottom == 0 &&
                                   (m_cells.IsDisplay() || m_glyphs.strHorizontal.size() == 1)
                               ? 1
                               : 0);
    }
    // In a table of bytes, a separator is bytes too, a column each.
    if (!m_cells.IsDisplay() &&
        std::any_of(m_separator.begin(), m_separator.end(),
                    [](const picture_detail::SSeparatorGlyph& glyph) { return glyph.strGlyph.size() > 1; }))
    {
        const std::string strSeparator = settings.SeparatorText();
        m_separator.clear();
        for (const char ch : strSeparator)
            m_separator.push_back(picture_detail::SSeparatorGlyph{std::string(1, ch), false});
    }
    for (picture_detail::SSeparatorGlyph& glyph : m_separator)
        glyph.bBar = glyph.strGlyph == m_glyphs.strVertical;
    FindRowSpans();
    m_numbers.resize(m_nColumns);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const SFormat& format = m_formats[nColumn];
        const picture_detail::STableColumn& column = store.columns[nColumn];
        if (!picture_detail::CCellCursor::HasFormats(format))
            continue;
        picture_detail::SFormattedNumbers& numbers = m_numbers[nColumn];
        numbers.ends.reserve(column.numbers.size());
        for (const picture_detail::STableNumber& number : column.numbers)
        {
            picture_detail::AppendNumber(column.Text().At(number.nRow), number.value, number.nMantissa,
                                         format.nPrecision, format.strGrouping, numbers.strText);
            numbers.ends.push_back(numbers.strText.size());
        }
    }
}

picture_detail::CCellCursor CTableDraw::Cursor(std::size_t nColumn, std::size_t nRow) const
{
    const picture_detail::SFormattedNumbers& numbers = m_numbers[nColumn];
    return {m_store.columns[nColumn], m_formats[nColumn], nRow,
            picture_detail::CCellCursor::HasFormats(m_formats[nColumn]) ? &numbers : nullptr};
}

// Where a row's cells start: 1 at each separator (from 1 to the column
// count less 1) that the row's cells leave standing.
std::vector<char> CTableDraw::Boundaries(std::size_t nRow) const
{
    std::vector<char> boundaries(m_nColumns + 1, 1);
    // The cells spanning rows from above that cover this row and more than one column.
    const std::size_t nFrom = nRow + 1 > m_nLongestRowSpan ? nRow + 1 - m_nLongestRowSpan : 0;
    for (auto it = std::lower_bound(m_rowSpans.begin(), m_rowSpans.end(), nFrom,
                                    [](const SSpanCell&span, std::size_t n) { return span.nRow < n; });
         it != m_rowSpans.end() && it->nRow < nRow; ++it)
        if (it->nRow + it->nRows > nRow)
            for (std::size_t nCovered = it->nColumn + 1; nCovered < it->nColumn + it->nSpan; ++nCovered)
                boundaries[nCovered] = 0;
    if (!std::binary_search(m_store.spanRows.begin(), m_store.spanRows.end(), nRow))
        return boundaries;
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const auto& spans = m_store.columns[nColumn].spans;
        const auto it =
            std::lower_bound(spans.begin(), spans.end(), nRow,
                             [](const std::pair<std::size_t, int>& entry, std::size_t n) { return entry.first < n; });
        if (it == spans.end() || it->first != nRow)
            continue;
        const std::size_t nEnd = std::min(nColumn + static_cast<std::size_t>(it->second), m_nColumns);
        for (std::size_t nCovered = nColumn + 1; nCovered < nEnd; ++nCovered)
            boundaries[nCovered] = 0;
    }
    return boundaries;
}

// Rows without spanning cells: the columns beside the separators, each
// character of the separator one column shared by every gap.
CPic CTableDraw::Strip(const SLayout& layout, std::size_t nFirst, std::size_t nEnd) const
{
    std::vector<CPic> separators;
    if (m_nColumns > 1)
        for (const picture_detail::SSeparatorGlyph& glyph : m_separator)
            separators.push_back(Separator(layout, nFirst, nEnd, glyph.strGlyph,
                                           glyph.bBar ? m_glyphs.strCross : m_glyphs.strHorizontal));
    // The rules within the strip's columns, shared by those drawn as they are stored, where its rows are one line each.
    std::shared_ptr<std::vector<int>> pRules;
    if (std::any_of(m_stored.begin(), m_stored.end(), [](char bStored) { return bStored != 0; }) &&
        std::all_of(layout.heights.begin() + static_cast<std::ptrdiff_t>(nFirst),
                    layout.heights.begin() + static_cast<std::ptrdiff_t>(nEnd),
                    [](int nHeight) { return nHeight == 1; }))
    {
        const auto isRuled = [&](std::size_t nRow)
        { return layout.ruleAfter[nRow] != 0 && (nRow + 1 < nEnd || nEnd == m_nRows); };
        std::size_t nRules = 0;
        for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
            nRules += isRuled(nRow) ? 1U : 0U;
        pRules = std::make_shared<std::vector<int>>();
        pRules->reserve(nRules);
        for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
            if (isRuled(nRow))
                pRules->push_back(static_cast<int>(nRow - nFirst));
    }
    std::vector<CPic> parts;
    parts.reserve(m_nColumns * (1 + separators.size()));
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        if (nColumn > 0)
            parts.insert(parts.end(), separators.begin(), separators.end());
        parts.push_back(pRules != nullptr && IsStored(nColumn, layout)
                            ? StoredColumn(nColumn, layout, nFirst, nEnd, pRules)
                            : PlaceColumn(nColumn, layout, nFirst, nEnd));
    }
    return Beside(parts);
}

// The rule below row nRow: a junction where a separator stands above or
// below it, of the style's kind for each.
CPic CTableDraw::RuleLine(const SLayout& layout, std::size_t nRow) const
{
    // Below the last row (a header alone) only the bottom border follows,
    // which the separators of the row above meet.
    const std::vector<char> above = Boundaries(nRow);
    const std::vector<char> below = nRow + 1 < m_nRows ? Boundaries(nRow + 1) : above;
    CLineParts line(m_cells.IsDisplay());
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        line.Add(m_glyphs.strHorizontal, Full(nColumn, layout));
        if (nColumn + 1 == m_nColumns)
            break;
        const std::string& strJunction = Junction(above[nColumn + 1] != 0, below[nColumn + 1] != 0, true, true);
        for (const picture_detail::SSeparatorGlyph& glyph : m_separator)
            line.Add(glyph.bBar ? strJunction : m_glyphs.strHorizontal, 1);
    }
    return line.Done();
}

// A border line of glyphs across the columns: the corners, and a tee where a
// separator of row nRow meets it.
CPic CTableDraw::BorderLine(const SLayout& layout, std::string_view left, std::string_view tee, std::string_view right,
                            std::size_t nRow) const
{
    const std::vector<char> boundaries = Boundaries(nRow);
    CLineParts line(true);
    line.Add(left, 1);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        line.Add(m_glyphs.strHorizontal, Full(nColumn, layout));
        if (nColumn + 1 < m_nColumns)
            for (const picture_detail::SSeparatorGlyph& glyph : m_separator)
                line.Add(glyph.bBar && boundaries[nColumn + 1] != 0 ? tee : std::string_view(m_glyphs.strHorizontal),
                         1);
    }
    line.Add(right, 1);
    return line.Done();
}

// One column of a separator for rows [nFirst, nEnd): the bar on every line, the
// junction on the rules with them (as PlaceColumn draws them). It is a run of
// segments, each some bars and the junction of a rule; many equal segments in a
// row (a rule after every row) are one segment repeated by doubling, so that
// row rules cost the separator a few nodes.
CPic CTableDraw::Separator(const SLayout& layout, std::size_t nFirst, std::size_t nEnd, std::string_view bar,
                           std::string_view junction) const
{
    // Runs of equal segments are doubled, so the lines kept are a few units'
    // worth, whatever the rows: room for one unit and its neighbours.
    CColumnRuns runs(std::min(2 * std::min(layout.nRules, nEnd - nFirst) + 1, std::size_t{4 * kRepeatedSegments + 1}),
                     m_cells.IsDisplay());
    int nBars = 0;
    int nSegment = -1; // the bars of the segments repeated, or -1
    int nRepeats = 0;
    const auto flush = [&]()
    {
        // A unit of kRepeatedSegments segments is one string picture, then doubled.
        if (nRepeats >= 2 * kRepeatedSegments && nSegment < kRepeatedSegments)
        {
            CColumnRuns unit(static_cast<std::size_t>(kRepeatedSegments) * static_cast<std::size_t>(nSegment + 1),
                             m_cells.IsDisplay());
            for (int i = 0; i < kRepeatedSegments; ++i)
            {
                unit.Repeat(bar, 1, nSegment);
                unit.Line(std::string(junction), 1);
            }
            runs.Piece(picture_detail::Repeated(unit.Done(), nRepeats / kRepeatedSegments, true));
            nRepeats %= kRepeatedSegments;
        }
        for (; nRepeats > 0; --nRepeats)
        {
            runs.Repeat(bar, 1, nSegment);
            runs.Line(std::string(junction), 1);
        }
    };
    for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
    {
        nBars += layout.heights[nRow];
        if (layout.ruleAfter[nRow] == 0 || (nRow + 1 == nEnd && nEnd < m_nRows))
            continue;
        if (nBars != nSegment)
        {
            flush();
            nSegment = nBars;
        }
        ++nRepeats;
        nBars = 0;
    }
    flush();
    runs.Repeat(bar, 1, nBars);
    return runs.Done();
}

CPic CTableDraw::Build() const
{
    if (m_nRows == 0)
        return {};
    const SLayout layout = Fitted();
    const std::shared_ptr<const CPic_FrameGlyphs>& pGlyphs = m_settings.glyphs;
    // A table whose rows have no cells is as tall as its rows and has no width.
    if (m_nColumns == 0)
    {
        CPic empty = CPic::Blank(0, layout.nGridHeight);
        if (!m_settings.bBorders)
            return empty;
        return pGlyphs != nullptr ? empty.Framed(*pGlyphs) : empty.Framed();
    }
    const std::vector<std::size_t>& spanRows = m_store.spanRows;
    std::vector<CPic> segments;
    auto itBlock = m_blocks.begin();
    for (std::size_t nRow = 0; nRow < m_nRows;)
    {
        const bool bBlock = itBlock != m_blocks.end() && itBlock->first == nRow;
        const bool bSpanRow = bBlock || std::binary_search(spanRows.begin(), spanRows.end(), nRow);
        std::size_t nEnd = nRow + 1;
        if (bBlock)
        {
            nEnd = itBlock->second;
            segments.push_back(Block(layout, nRow, nEnd));
            ++itBlock;
        }
        else if (bSpanRow)
            segments.push_back(SpanRow(layout, nRow));
        else
        {
            const auto itNext = std::upper_bound(spanRows.begin(), spanRows.end(), nRow);
            nEnd = itNext == spanRows.end() ? m_nRows : *itNext;
            if (itBlock != m_blocks.end())
                nEnd = std::min(nEnd, itBlock->first);
            segments.push_back(Strip(layout, nRow, nEnd));
        }
        // A rule beside a row with a spanning cell is a line of its own; a
        // strip draws its own last rule, the header's of a header alone.
        if ((nEnd < m_nRows || bSpanRow) && layout.ruleAfter[nEnd - 1] != 0)
            segments.push_back(RuleLine(layout, nEnd - 1));
        nRow = nEnd;
    }
    CPic grid = Above(segments);
    if (!m_settings.bBorders)
        return grid;
    if (pGlyphs == nullptr)
        return grid.Framed();
    // A border of glyphs meets the separators and the rules, so it is drawn
    // as lines and sides of its own around the grid.
    const CPic left = Side(layout, 0, m_glyphs.strTeeRight);
    const CPic right = Side(layout, m_nColumns - 1, m_glyphs.strTeeLeft);
    const CPic top = BorderLine(layout, m_glyphs.strTopLeft, m_glyphs.strTeeDown, m_glyphs.strTopRight, 0);
    const CPic bottom =
        BorderLine(layout, m_glyphs.strBottomLeft, m_glyphs.strTeeUp, m_glyphs.strBottomRight, m_nRows - 1);
    return Above({top, Beside({left, grid, right}), bottom});
}
