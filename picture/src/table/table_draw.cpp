#include "table/table_draw.h"

#include "text/align.h"
#include "text/refuse.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <climits>
#include <numeric>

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

using picture_detail::CCellText;
using picture_detail::CColumnRuns;

// Equal segments of a separator repeated at least this often are one segment doubled.
constexpr int kRepeatedSegments = 64;

int ToInt(std::int64_t nSize)
{
    return picture_detail::CheckedSize(nSize, "a table would be wider or taller than INT_MAX");
}

// Where a line of text stands in its place: the left padding, then the line
// aligned in the inner width.
struct SPlace
{
    int nPadding;
    int nInner;
    int nFull;
    CPic_Align eAlign;

    void Line(CColumnRuns& into, std::string_view line, std::size_t nColumns) const
    {
        const int nLeft = nPadding + picture_detail::GapBefore(eAlign, nInner - static_cast<int>(nColumns));
        into.Line(line, static_cast<int>(nColumns), nLeft, nFull);
    }
};

// Each line of a cell of other than one line, placed.
void PlaceLines(CColumnRuns& into, const SPlace& place, const CCellText& cells, std::string_view text, int nMaxWidth,
                std::string& strLine, std::string& strClean)
{
    cells.ForEachLine(text, nMaxWidth, strLine, strClean,
                      [&](std::string_view line) { place.Line(into, line, cells.Columns(line)); });
}

// The lines of a text cell and its widest.
struct SCellSize
{
    std::int64_t nWidth = 0;
    std::int64_t nHeight = 0;
};

SCellSize MeasureLines(const CCellText& cells, std::string_view text, int nMaxWidth, std::string& strLine,
                       std::string& strClean)
{
    SCellSize size;
    cells.ForEachLine(text, nMaxWidth, strLine, strClean,
                      [&](std::string_view line)
                      {
                          size.nWidth = std::max(size.nWidth, static_cast<std::int64_t>(cells.Columns(line)));
                          ++size.nHeight;
                      });
    return size;
}

// The size of any cell: a picture's, or its text's lines.
SCellSize SizeOf(const picture_detail::STableCell& cell, const CCellText& cells, int nMaxWidth, std::string& strLine,
                 std::string& strClean)
{
    if (cell.pPicture != nullptr)
        return SCellSize{cell.pPicture->GetWidth(), cell.pPicture->GetHeight()};
    return MeasureLines(cells, cell.text, nMaxWidth, strLine, strClean);
}

// One line made of glyphs of one column, a few nodes however long: the
// glyphs in a line picture, and long runs of one glyph as runs of their own.
class CLineParts
{
public:
    explicit CLineParts(bool bDisplay) noexcept : m_bDisplay(bDisplay) {}

    void Add(std::string_view glyph, int nCount)
    {
        if (nCount > picture_detail::kRunBytes)
        {
            Flush();
            m_parts.push_back(picture_detail::RunOf(picture_detail::SGlyph{glyph, m_bDisplay}, nCount));
            return;
        }
        for (int i = 0; i < nCount; ++i)
            m_strText.append(glyph);
        m_nColumns += nCount;
    }
    [[nodiscard]] CPic Done()
    {
        Flush();
        return Beside(m_parts);
    }

private:
    void Flush()
    {
        if (m_nColumns == 0)
            return;
        CColumnRuns line(1, m_bDisplay);
        line.Line(std::exchange(m_strText, {}), std::exchange(m_nColumns, 0));
        m_parts.push_back(line.Done());
    }

    bool m_bDisplay;
    std::string m_strText;
    int m_nColumns = 0;
    std::vector<CPic> m_parts;
};

} // namespace

CTableDraw::CTableDraw(const CPic_Table& table)
    : m_table(table),
      m_glyphs(table.Glyphs()),
      m_separator(picture_detail::SeparatorGlyphs(table.SeparatorText())),
      m_cells(table.IsDisplay()),
      m_nRows(table.m_nRows),
      m_nColumns(table.m_columns.size())
{
    m_formats.reserve(m_nColumns);
    m_padLeft.reserve(m_nColumns);
    m_padRight.reserve(m_nColumns);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const SFormat& format = m_formats.emplace_back(table.FormatOf(nColumn));
        m_padLeft.push_back(format.nPadLeft >= 0 ? format.nPadLeft : table.m_nPadding);
        m_padRight.push_back(format.nPadRight >= 0 ? format.nPadRight : table.m_nPadding);
    }
    // In a table of bytes, a separator is bytes too, a column each.
    if (!m_cells.IsDisplay() &&
        std::any_of(m_separator.begin(), m_separator.end(),
                    [](const picture_detail::SSeparatorGlyph& glyph) { return glyph.strGlyph.size() > 1; }))
    {
        const std::string strSeparator = table.SeparatorText();
        m_separator.clear();
        for (const char ch : strSeparator)
            m_separator.push_back(picture_detail::SSeparatorGlyph{std::string(1, ch), false});
    }
    for (picture_detail::SSeparatorGlyph& glyph : m_separator)
        glyph.bBar = glyph.strGlyph == m_glyphs.strVertical;
    m_numbers.resize(m_nColumns);
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const SFormat& format = m_formats[nColumn];
        const picture_detail::STableColumn& column = table.m_columns[nColumn];
        if (!picture_detail::CCellCursor::HasFormats(format))
            continue;
        picture_detail::SFormattedNumbers& numbers = m_numbers[nColumn];
        numbers.ends.reserve(column.numbers.size());
        for (const picture_detail::STableNumber& number : column.numbers)
        {
            const std::size_t nBegin = number.nRow == 0 ? 0 : column.ends[number.nRow - 1];
            const std::string_view text =
                std::string_view(column.strText).substr(nBegin, column.ends[number.nRow] - nBegin);
            picture_detail::AppendNumber(text, number.value, number.nMantissa, format.nPrecision, format.strGrouping,
                                         numbers.strText);
            numbers.ends.push_back(numbers.strText.size());
        }
    }
}

picture_detail::CCellCursor CTableDraw::Cursor(std::size_t nColumn, std::size_t nRow) const
{
    const picture_detail::SFormattedNumbers& numbers = m_numbers[nColumn];
    return {m_table.m_columns[nColumn], m_formats[nColumn], nRow,
            picture_detail::CCellCursor::HasFormats(m_formats[nColumn]) ? &numbers : nullptr};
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

// A cell's own alignment, else its row's, else its column's (the header's own for the header).
CPic_Align CTableDraw::AlignOf(const STableCell& cell, std::size_t nColumn) const
{
    if (cell.pAlign != nullptr)
        return *cell.pAlign;
    if (const auto& rowAligns = m_table.m_rowAligns; !rowAligns.empty())
    {
        const auto it = std::lower_bound(rowAligns.begin(), rowAligns.end(), cell.nRow,
                                         [](const std::pair<int, CPic_Align>& entry, std::size_t n)
                                         { return static_cast<std::size_t>(entry.first) < n; });
        if (it != rowAligns.end() && static_cast<std::size_t>(it->first) == cell.nRow)
            return it->second;
    }
    const SFormat& format = m_formats[nColumn];
    return cell.nRow == 0 && m_table.m_bHeader && format.bHeaderAlign ? format.eHeaderAlign : format.eAlign;
}

// Whether row nRow is the header and is written in a style.
bool CTableDraw::IsStyledHeader(std::size_t nRow) const noexcept
{
    return nRow == 0 && m_table.m_bHeader && !m_table.m_headerStyle.IsEmpty();
}

// Where a row's cells start: 1 at each separator (from 1 to the column
// count less 1) that the row's cells leave standing.
std::vector<char> CTableDraw::Boundaries(std::size_t nRow) const
{
    std::vector<char> boundaries(m_nColumns + 1, 1);
    if (!std::binary_search(m_table.m_spanRows.begin(), m_table.m_spanRows.end(), nRow))
        return boundaries;
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const auto& spans = m_table.m_columns[nColumn].spans;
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

CTableDraw::SLayout CTableDraw::Measure(const std::vector<int>& maxWidths, bool bFitted) const
{
    SLayout layout;
    layout.bFitted = bFitted;
    layout.widths.assign(m_nColumns, 0);
    layout.maxWidths = maxWidths;
    layout.pinned.assign(m_nColumns, 0);
    layout.heights.assign(m_nRows, 1);
    layout.ruleAfter.assign(m_nRows, 0);
    layout.split.assign(m_nColumns, 0);
    struct SSpanCell
    {
        std::size_t nRow;
        std::size_t nColumn;
        std::size_t nSpan;
    };
    std::vector<SSpanCell> spans;
    std::string strLine;
    std::string strClean;
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        const SFormat& format = m_formats[nColumn];
        const int nMaxWidth = maxWidths[nColumn];
        int& nColumnWidth = layout.widths[nColumn];
        nColumnWidth = format.nMinWidth;
        layout.pinned[nColumn] = format.nMinWidth;
        picture_detail::CCellCursor cursor = Cursor(nColumn, 0);
        for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
        {
            const STableCell cell = cursor.Next();
            if (cell.nSpan > 1)
            {
                spans.push_back(
                    SSpanCell{nRow, nColumn, std::min(static_cast<std::size_t>(cell.nSpan), m_nColumns - nColumn)});
                continue;
            }
            SCellSize size{0, 1};
            const std::size_t nTextColumns =
                cell.pPicture != nullptr ? 0 : m_cells.OneLineColumns(cell.text, nMaxWidth);
            if (cell.pPicture != nullptr)
            {
                size = SCellSize{cell.pPicture->GetWidth(), cell.pPicture->GetHeight()};
                layout.pinned[nColumn] = std::max(layout.pinned[nColumn], ToInt(size.nWidth));
            }
            else if (nTextColumns == std::string_view::npos)
            {
                size = MeasureLines(m_cells, cell.text, nMaxWidth, strLine, strClean);
                layout.split[nColumn] = 1;
            }
            else
                size.nWidth = static_cast<std::int64_t>(nTextColumns);
            nColumnWidth = std::max(nColumnWidth, ToInt(size.nWidth));
            layout.heights[nRow] = std::max(layout.heights[nRow], ToInt(size.nHeight));
        }
    }

    // Spanning cells widen the last of their columns where they need it, the narrower spans first.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const SSpanCell& a, const SSpanCell& b) { return a.nSpan < b.nSpan; });
    for (const SSpanCell& span : spans)
    {
        picture_detail::CCellCursor cursor = Cursor(span.nColumn, span.nRow);
        const SCellSize size =
            SizeOf(cursor.Next(), m_cells, SpanMaxWidth(span.nColumn, span.nSpan, layout), strLine, strClean);
        layout.heights[span.nRow] = std::max(layout.heights[span.nRow], ToInt(size.nHeight));
        const std::size_t nLast = span.nColumn + span.nSpan - 1;
        const std::int64_t nRoom =
            std::int64_t{SpanFull(span.nColumn, span.nSpan, layout)} - m_padLeft[span.nColumn] - m_padRight[nLast];
        if (size.nWidth > nRoom)
            layout.widths[nLast] = ToInt(layout.widths[nLast] + size.nWidth - nRoom);
    }

    // Rules: the header's (by default where there are borders), the row
    // rules, and the added ones with rows on both sides.
    if (m_table.m_bHeader && m_table.m_headerRule.value_or(m_table.m_bBorders))
        layout.ruleAfter[0] = 1;
    for (std::size_t nRow = m_table.m_bHeader ? 1 : 0; m_table.m_bRowRules && nRow + 1 < m_nRows; ++nRow)
        layout.ruleAfter[nRow] = 1;
    for (const std::size_t nBefore : m_table.m_rules)
        if (nBefore > 0 && nBefore < m_nRows)
            layout.ruleAfter[nBefore - 1] = 1;

    const std::int64_t nBorder = m_table.m_bBorders ? 2 : 0;
    std::int64_t nWidth = nBorder + static_cast<std::int64_t>(m_nColumns > 0 ? m_nColumns - 1 : 0) *
                                        static_cast<std::int64_t>(m_separator.size());
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        nWidth += Full(nColumn, layout);
    std::int64_t nHeight = nBorder;
    for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
        nHeight += std::int64_t{layout.heights[nRow]} + layout.ruleAfter[nRow];
    layout.nRules = static_cast<std::size_t>(std::count(layout.ruleAfter.begin(), layout.ruleAfter.end(), 1));
    layout.nWidth = ToInt(nWidth);
    layout.nGridHeight = ToInt(nHeight) - static_cast<int>(nBorder);
    return layout;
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
    const int nTarget = m_table.m_nWidth;
    if (nTarget == 0 || layout.nWidth <= nTarget)
        return layout;
    const std::vector<int> natural = layout.widths;
    const std::int64_t nOverhead = layout.nWidth - std::accumulate(natural.begin(), natural.end(), std::int64_t{0});
    const std::int64_t nBudget = nTarget - nOverhead;
    const auto levelled = [&](int nLevel)
    {
        std::int64_t nSum = 0;
        for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
            nSum += std::min(natural[nColumn], std::max({nLevel, layout.pinned[nColumn], 1}));
        return nSum;
    };
    const char* const szTooNarrow = "a table width that even one column per cell cannot fit";
    if (nBudget < 0 || levelled(1) > nBudget)
        picture_detail::RefuseArgument(szTooNarrow);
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
    const auto measured = [&](int nLevel)
    {
        std::vector<int> levelledWidths = maxWidths;
        for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
        {
            const int nCap = std::max({nLevel, layout.pinned[nColumn], 1});
            if (natural[nColumn] > nCap)
                levelledWidths[nColumn] = maxWidths[nColumn] > 0 ? std::min(maxWidths[nColumn], nCap) : nCap;
        }
        return Measure(levelledWidths, true);
    };
    SLayout fitted = measured(nLow);
    if (fitted.nWidth <= nTarget)
        return fitted;
    // A wide character wrapped at a narrow level still takes two columns, so
    // the level is lowered, as measured, until the table fits; at level 1
    // each column is at its floor.
    int nFits = 0;
    nHigh = nLow - 1;
    nLow = 1;
    while (nLow <= nHigh)
    {
        const int nMiddle = nLow + (nHigh - nLow) / 2;
        SLayout tried = measured(nMiddle);
        if (tried.nWidth <= nTarget)
        {
            nFits = nMiddle;
            fitted = std::move(tried);
            nLow = nMiddle + 1;
        }
        else
            nHigh = nMiddle - 1;
    }
    if (nFits == 0)
        picture_detail::RefuseArgument(szTooNarrow);
    return fitted;
}

// A picture as a block in its place; a styled header's in its style.
void CTableDraw::PlacePicture(CColumnRuns& runs, const CPic& pic, const SCellPlace& place) const
{
    const CPic placed = pic.Aligned(place.nInner, place.nHeight, place.eAlign, place.eVertical);
    const CPic left = place.nLeft > 0 ? CPic::Blank(place.nLeft, place.nHeight) : CPic();
    const CPic right = place.nRight > 0 ? CPic::Blank(place.nRight, place.nHeight) : CPic();
    const CPic padded = Beside({left, placed, right});
    runs.Piece(place.bStyled ? padded.Styled(m_table.m_headerStyle) : padded);
}

// A text's lines padded and aligned in its place, with blank lines around
// them where the row is taller.
void CTableDraw::PlaceText(CColumnRuns& into, std::string_view text, const SCellPlace& place, std::string& strLine,
                           std::string& strClean) const
{
    const int nFull = place.nLeft + place.nInner + place.nRight;
    const int nLines =
        place.bSplit ? static_cast<int>(MeasureLines(m_cells, text, place.nMaxWidth, strLine, strClean).nHeight) : 1;
    const int nAbove = picture_detail::GapBefore(place.eVertical, place.nHeight - nLines);
    const SPlace line{place.nLeft, place.nInner, nFull, place.eAlign};
    into.Repeat(" ", nFull, nAbove);
    if (place.bSplit)
        PlaceLines(into, line, m_cells, text, place.nMaxWidth, strLine, strClean);
    else
    {
        std::size_t nColumns = 0;
        const std::string_view read = m_cells.Read(text, strClean, nColumns);
        line.Line(into, read, nColumns);
    }
    into.Repeat(" ", nFull, place.nHeight - nLines - nAbove);
}

void CTableDraw::PlaceCell(CColumnRuns& runs, const STableCell& cell, const SCellPlace& place, std::string& strLine,
                           std::string& strClean) const
{
    if (cell.pPicture != nullptr)
        PlacePicture(runs, *cell.pPicture, place);
    else if (!place.bStyled)
        PlaceText(runs, cell.text, place, strLine, strClean);
    else
    {
        // A styled header's lines are a piece of their own, in its style.
        CColumnRuns header(0, m_cells.IsDisplay());
        PlaceText(header, cell.text, place, strLine, strClean);
        runs.Piece(header.Done().Styled(m_table.m_headerStyle));
    }
}

// A column's cells of rows [nFirst, nEnd), each placed in its row, and a
// line of the rule's glyph where a rule follows, but for one below the last
// of them that a row with a spanning cell follows: that is a line of its own.
CPic CTableDraw::PlaceColumn(std::size_t nColumn, const SLayout& layout, std::size_t nFirst, std::size_t nEnd) const
{
    const SFormat& format = m_formats[nColumn];
    const int nFull = Full(nColumn, layout);
    CColumnRuns runs(nEnd - nFirst + std::min(layout.nRules, nEnd - nFirst), m_cells.IsDisplay());
    SCellPlace place;
    place.nLeft = m_padLeft[nColumn];
    place.nInner = layout.widths[nColumn];
    place.nRight = m_padRight[nColumn];
    place.eVertical = format.eVertical;
    place.nMaxWidth = layout.maxWidths[nColumn];
    place.bSplit = layout.split[nColumn] != 0;
    std::string strLine;
    std::string strClean;
    picture_detail::CCellCursor cursor = Cursor(nColumn, nFirst);
    for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
    {
        const STableCell cell = cursor.Next();
        place.nHeight = layout.heights[nRow];
        place.eAlign = AlignOf(cell, nColumn);
        place.bStyled = IsStyledHeader(nRow);
        // Text that is not a styled header's, the most of a table, is placed without more ado.
        if (cell.pPicture == nullptr && !place.bStyled)
            PlaceText(runs, cell.text, place, strLine, strClean);
        else
            PlaceCell(runs, cell, place, strLine, strClean);
        if (layout.ruleAfter[nRow] != 0 && (nRow + 1 < nEnd || nEnd == m_nRows))
            runs.Repeat(m_glyphs.strHorizontal, nFull, 1);
    }
    return runs.Done();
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
    std::vector<CPic> parts;
    parts.reserve(m_nColumns * (1 + separators.size()));
    for (std::size_t nColumn = 0; nColumn < m_nColumns; ++nColumn)
    {
        if (nColumn > 0)
            parts.insert(parts.end(), separators.begin(), separators.end());
        parts.push_back(PlaceColumn(nColumn, layout, nFirst, nEnd));
    }
    return Beside(parts);
}

// A row with a spanning cell: its cells side by side, each as wide as the
// columns and separators it takes, the separators between them.
CPic CTableDraw::SpanRow(const SLayout& layout, std::size_t nRow) const
{
    const int nHeight = layout.heights[nRow];
    std::vector<CPic> separators;
    for (const picture_detail::SSeparatorGlyph& glyph : m_separator)
        separators.push_back(
            picture_detail::BlockOf(picture_detail::SGlyph{glyph.strGlyph, m_cells.IsDisplay()}, 1, nHeight));
    std::vector<CPic> parts;
    std::string strLine;
    std::string strClean;
    for (std::size_t nColumn = 0; nColumn < m_nColumns;)
    {
        picture_detail::CCellCursor cursor = Cursor(nColumn, nRow);
        const STableCell cell = cursor.Next();
        const std::size_t nSpan = std::min(static_cast<std::size_t>(cell.nSpan), m_nColumns - nColumn);
        const std::size_t nLast = nColumn + nSpan - 1;
        SCellPlace place;
        place.nLeft = m_padLeft[nColumn];
        place.nRight = m_padRight[nLast];
        place.nInner = SpanFull(nColumn, nSpan, layout) - place.nLeft - place.nRight;
        place.nHeight = nHeight;
        place.eAlign = AlignOf(cell, nColumn);
        place.eVertical = m_formats[nColumn].eVertical;
        place.nMaxWidth = nSpan > 1 ? SpanMaxWidth(nColumn, nSpan, layout) : layout.maxWidths[nColumn];
        place.bStyled = IsStyledHeader(nRow);
        CColumnRuns runs(static_cast<std::size_t>(nHeight), m_cells.IsDisplay());
        PlaceCell(runs, cell, place, strLine, strClean);
        parts.push_back(runs.Done());
        nColumn += nSpan;
        if (nColumn < m_nColumns)
            parts.insert(parts.end(), separators.begin(), separators.end());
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
        const bool bAbove = above[nColumn + 1] != 0;
        const bool bBelow = below[nColumn + 1] != 0;
        const std::string& strJunction = bAbove && bBelow ? m_glyphs.strCross
                                         : bAbove         ? m_glyphs.strTeeUp
                                         : bBelow         ? m_glyphs.strTeeDown
                                                          : m_glyphs.strHorizontal;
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

// One column of a separator for rows [nFirst, nEnd): the bar on every line,
// the junction on the rules with them (as PlaceColumn draws them). It is a run of segments, each some
// bars and the junction of a rule; many equal segments in a row (a rule
// after every row) are one segment repeated by doubling, so that row rules
// cost the separator a few nodes.
CPic CTableDraw::Separator(const SLayout& layout, std::size_t nFirst, std::size_t nEnd, std::string_view bar,
                           std::string_view junction) const
{
    CColumnRuns runs(2 * std::min(layout.nRules, nEnd - nFirst) + 1, m_cells.IsDisplay());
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
    const std::shared_ptr<const CPic_FrameGlyphs>& pGlyphs = m_table.m_glyphs;
    // A table whose rows have no cells is as tall as its rows and has no width.
    if (m_nColumns == 0)
    {
        CPic empty = CPic::Blank(0, layout.nGridHeight);
        if (!m_table.m_bBorders)
            return empty;
        return pGlyphs != nullptr ? empty.Framed(*pGlyphs) : empty.Framed();
    }
    const std::vector<std::size_t>& spanRows = m_table.m_spanRows;
    std::vector<CPic> segments;
    for (std::size_t nRow = 0; nRow < m_nRows;)
    {
        const bool bSpanRow = std::binary_search(spanRows.begin(), spanRows.end(), nRow);
        std::size_t nEnd = nRow + 1;
        if (bSpanRow)
            segments.push_back(SpanRow(layout, nRow));
        else
        {
            const auto itNext = std::upper_bound(spanRows.begin(), spanRows.end(), nRow);
            nEnd = itNext == spanRows.end() ? m_nRows : *itNext;
            segments.push_back(Strip(layout, nRow, nEnd));
        }
        // A rule beside a row with a spanning cell is a line of its own; a
        // strip draws its own last rule, the header's of a header alone.
        if ((nEnd < m_nRows || bSpanRow) && layout.ruleAfter[nEnd - 1] != 0)
            segments.push_back(RuleLine(layout, nEnd - 1));
        nRow = nEnd;
    }
    CPic grid = Above(segments);
    if (!m_table.m_bBorders)
        return grid;
    if (pGlyphs == nullptr)
        return grid.Framed();
    // A border of glyphs meets the separators and the rules, so it is drawn
    // as lines and sides of its own around the grid.
    const CPic left = Separator(layout, 0, m_nRows, m_glyphs.strVertical, m_glyphs.strTeeRight);
    const CPic right = Separator(layout, 0, m_nRows, m_glyphs.strVertical, m_glyphs.strTeeLeft);
    const CPic top = BorderLine(layout, m_glyphs.strTopLeft, m_glyphs.strTeeDown, m_glyphs.strTopRight, 0);
    const CPic bottom =
        BorderLine(layout, m_glyphs.strBottomLeft, m_glyphs.strTeeUp, m_glyphs.strBottomRight, m_nRows - 1);
    return Above({top, Beside({left, grid, right}), bottom});
}
