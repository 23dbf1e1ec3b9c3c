#include "picture/table.h"

#include "make/align.h"
#include "make/runs.h"
#include "make/text_block.h"
#include "model/refuse.h"
#include "picture/pic_string.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace
{

// Equal segments of a separator repeated at least this often are one segment doubled.
constexpr int kRepeatedSegments = 64;

int ToInt(std::int64_t nSize)
{
    return picture_detail::CheckedSize(nSize, "a table would be wider or taller than INT_MAX");
}

// Calls line(view) for each line of a text cell: split as CPic::FromText
// splits (a final '\n' adds none), but a cell is at least one line, so an
// empty text is one empty line; a line longer than nMaxWidth (where it is
// above 0) wrapped by CPic::Wrapped's rule. strLine is the buffer wrapped lines are set in.
template <typename FLine>
void ForEachCellLine(std::string_view text, int nMaxWidth, std::string& strLine, FLine&& line)
{
    if (text.empty())
        line(text);
    else
        picture_detail::ForEachWrappedLine(text, static_cast<std::size_t>(nMaxWidth), picture_detail::EWrap::Longer,
                                           strLine, line);
}

// Whether a text is one line as it stands: no '\n' and no wrapping.
bool IsOneLine(std::string_view text, int nMaxWidth)
{
    return text.find('\n') == std::string_view::npos &&
           (nMaxWidth == 0 || picture_detail::ColumnsOf(text) <= static_cast<std::size_t>(nMaxWidth));
}

// Where a line starts in the column: the padding, then the line aligned in the inner width.
int LeftOf(std::string_view line, int nInner, int nPadding, CPic_Align eAlign)
{
    return nPadding + picture_detail::BlanksBefore(line, nInner, eAlign);
}

// A column drawn from the top: runs of lines become one string picture, and
// a run of many equal rows, or a picture, a piece of its own, so that a tall
// row costs a few nodes and not a string a row.
class CColumnRuns
{
public:
    explicit CColumnRuns(std::size_t nLines) { m_lines.reserve(nLines); }

    void Line(std::string strLine) { m_lines.push_back(std::move(strLine)); }
    // A line of nFull blanks with text written over it from column nLeft,
    // made in place; in a column wider than a run, the blanks are runs.
    void Line(std::string_view text, int nLeft, int nFull)
    {
        if (nFull > picture_detail::kRunBytes)
        {
            const auto nRight = static_cast<int>(nFull - nLeft - static_cast<std::int64_t>(text.size()));
            Piece(Beside({CPic::Blank(nLeft, 1), CPic(text), CPic::Blank(nRight, 1)}));
            return;
        }
        std::string& strLine = m_lines.emplace_back(static_cast<std::size_t>(nFull), ' ');
        text.copy(strLine.data() + nLeft, text.size());
    }
    // nCount lines of nWidth copies of ch: a few nodes where they are many or wide.
    void Repeat(char ch, int nWidth, int nCount)
    {
        if (nCount >= kTallRun || (nCount > 0 && nWidth > picture_detail::kRunBytes))
            Piece(CPic::Fill(ch, nWidth, nCount));
        else if (nCount > 0)
            m_lines.insert(m_lines.end(), static_cast<std::size_t>(nCount),
                           std::string(static_cast<std::size_t>(nWidth), ch));
    }
    void Piece(CPic pic)
    {
        Flush();
        m_pieces.push_back(std::move(pic));
    }
    [[nodiscard]] CPic Done()
    {
        Flush();
        return Above(m_pieces);
    }

private:
    static constexpr int kTallRun = 64;

    void Flush()
    {
        if (m_lines.empty())
            return;
        const std::size_t nCapacity = m_lines.capacity();
        // The lines were split at '\n' or made of one character, so they need no check for it.
        m_pieces.push_back(CPic::Make<CPic_String>(std::exchange(m_lines, {})));
        m_lines.reserve(nCapacity - static_cast<std::size_t>(m_pieces.back().GetHeight()));
    }

    std::vector<std::string> m_lines;
    std::vector<CPic> m_pieces;
};

} // namespace

// What Build measures before it draws.
struct CPic_Table::SLayout
{
    std::vector<int> widths;     // each column's content, without the padding
    std::vector<int> heights;    // each row's
    std::vector<char> ruleAfter; // whether a rule follows each row
    std::vector<char> split;     // whether a column has cells of other than one line
    int nGridHeight = 0;
    std::size_t nRules = 0;
};

CPic_Table::CPic_Table(std::initializer_list<CPic_Cell> header) { AddCells(header, true); }

CPic_Table& CPic_Table::AddRow(std::initializer_list<CPic_Cell> cells)
{
    AddCells(cells, false);
    return *this;
}

CPic_Table& CPic_Table::AddRule()
{
    if (m_rules.empty() || m_rules.back() != m_nRows)
        m_rules.push_back(m_nRows);
    return *this;
}

CPic_Table& CPic_Table::SetRowRules(bool bRowRules)
{
    m_bRowRules = bRowRules;
    return *this;
}

CPic_Table::SFormat& CPic_Table::FormatAt(int nColumn)
{
    if (nColumn < 0)
        picture_detail::RefuseIndex("a table column below 0");
    const auto it = std::lower_bound(m_formats.begin(), m_formats.end(), nColumn,
                                     [](const std::pair<int, SFormat>& entry, int n) { return entry.first < n; });
    if (it != m_formats.end() && it->first == nColumn)
        return it->second;
    return m_formats.insert(it, {nColumn, SFormat{}})->second;
}

CPic_Table::SFormat CPic_Table::FormatOf(std::size_t nColumn) const
{
    const auto it = std::lower_bound(m_formats.begin(), m_formats.end(), nColumn,
                                     [](const std::pair<int, SFormat>& entry, std::size_t n)
                                     { return static_cast<std::size_t>(entry.first) < n; });
    return it != m_formats.end() && static_cast<std::size_t>(it->first) == nColumn ? it->second : SFormat{};
}

CPic_Table& CPic_Table::SetAlign(int nColumn, CPic_Align eAlign)
{
    FormatAt(nColumn).eAlign = eAlign;
    return *this;
}

CPic_Table& CPic_Table::SetHeaderAlign(int nColumn, CPic_Align eAlign)
{
    SFormat& format = FormatAt(nColumn);
    format.eHeaderAlign = eAlign;
    format.bHeaderAlign = true;
    return *this;
}

CPic_Table& CPic_Table::SetVerticalAlign(int nColumn, CPic_Align eAlign)
{
    FormatAt(nColumn).eVertical = eAlign;
    return *this;
}

CPic_Table& CPic_Table::SetMaxWidth(int nColumn, int nWidth)
{
    if (nColumn >= 0 && nWidth < 1)
        picture_detail::RefuseArgument("a column's greatest width below 1");
    FormatAt(nColumn).nMaxWidth = nWidth;
    return *this;
}

CPic_Table& CPic_Table::SetMinWidth(int nColumn, int nWidth)
{
    if (nColumn >= 0 && nWidth < 0)
        picture_detail::RefuseArgument("a column's least width below 0");
    FormatAt(nColumn).nMinWidth = nWidth;
    return *this;
}

CPic_Table& CPic_Table::SetPadding(int nPadding)
{
    if (nPadding < 0)
        picture_detail::RefuseArgument("a negative padding");
    m_nPadding = nPadding;
    return *this;
}

// A column added after some rows starts with an empty cell for each of them.
CPic_Table::SColumn& CPic_Table::Column(std::size_t nColumn)
{
    while (m_columns.size() <= nColumn)
    {
        m_columns.emplace_back();
        m_columns.back().ends.assign(m_nRows, 0);
    }
    return m_columns[nColumn];
}

void CPic_Table::AddCell(std::size_t nColumn, const CPic_Cell& cell)
{
    if (cell.IsPicture())
        AddPicture(nColumn, cell.GetPicture());
    else
        AddText(nColumn, cell.GetText());
}

void CPic_Table::AddText(std::size_t nColumn, std::string_view text)
{
    SColumn& column = Column(nColumn);
    column.strText.append(text);
    column.ends.push_back(column.strText.size());
}

void CPic_Table::AddPicture(std::size_t nColumn, const CPic& pic)
{
    SColumn& column = Column(nColumn);
    if (!pic.IsNull())
        column.pictures.emplace_back(m_nRows, pic);
    column.ends.push_back(column.strText.size());
}

// Columns the row left out get an empty cell.
void CPic_Table::EndRow(bool bHeader)
{
    for (SColumn& column : m_columns)
        if (column.ends.size() == m_nRows)
            column.ends.push_back(column.strText.size());
    ++m_nRows;
    m_bHeader = m_bHeader || bHeader;
}

void CPic_Table::Rollback(std::size_t nColumns) noexcept
{
    m_columns.resize(std::min(nColumns, m_columns.size()));
    for (SColumn& column : m_columns)
    {
        column.ends.resize(std::min(column.ends.size(), m_nRows));
        column.strText.resize(column.ends.empty() ? 0 : column.ends.back());
        while (!column.pictures.empty() && column.pictures.back().first >= m_nRows)
            column.pictures.pop_back();
    }
}

namespace
{

// Visits a column's cells from the top: cell(nRow, text, pPicture), the
// picture null for a text cell and the text empty for a picture cell.
template <typename TColumn, typename FCell>
void ForEachCell(const TColumn& column, std::size_t nRows, FCell&& cell)
{
    std::size_t nPicture = 0;
    for (std::size_t nRow = 0; nRow < nRows; ++nRow)
    {
        const std::size_t nBegin = nRow == 0 ? 0 : column.ends[nRow - 1];
        const bool bPicture = nPicture < column.pictures.size() && column.pictures[nPicture].first == nRow;
        cell(nRow, std::string_view(column.strText).substr(nBegin, column.ends[nRow] - nBegin),
             bPicture ? &column.pictures[nPicture++].second : nullptr);
    }
}

// The lines of a text cell and its widest.
struct SCellSize
{
    std::int64_t nWidth = 0;
    std::int64_t nHeight = 0;
};

// A text of one line as it stands is measured by the caller.
SCellSize MeasureLines(std::string_view text, int nMaxWidth, std::string& strLine)
{
    SCellSize size;
    ForEachCellLine(text, nMaxWidth, strLine,
                    [&size](std::string_view line)
                    {
                        size.nWidth = std::max(size.nWidth, static_cast<std::int64_t>(line.size()));
                        ++size.nHeight;
                    });
    return size;
}

} // namespace

CPic_Table::SLayout CPic_Table::Measure() const
{
    const std::size_t nColumns = m_columns.size();
    SLayout layout{std::vector<int>(nColumns, 0),
                   std::vector<int>(m_nRows, 1),
                   std::vector<char>(m_nRows, 0),
                   std::vector<char>(nColumns, 0),
                   0,
                   0};
    std::string strLine;
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        const SFormat format = FormatOf(nColumn);
        int& nColumnWidth = layout.widths[nColumn];
        nColumnWidth = format.nMinWidth;
        ForEachCell(m_columns[nColumn], m_nRows,
                    [&](std::size_t nRow, std::string_view text, const CPic* pPicture)
                    {
                        SCellSize size{static_cast<std::int64_t>(text.size()), 1};
                        if (pPicture != nullptr)
                            size = SCellSize{pPicture->GetWidth(), pPicture->GetHeight()};
                        else if (!IsOneLine(text, format.nMaxWidth))
                        {
                            size = MeasureLines(text, format.nMaxWidth, strLine);
                            layout.split[nColumn] = 1;
                        }
                        nColumnWidth = std::max(nColumnWidth, ToInt(size.nWidth));
                        layout.heights[nRow] = std::max(layout.heights[nRow], ToInt(size.nHeight));
                    });
    }

    // Rules: the header's, the row rules, and the added ones that have rows on both sides.
    if (m_bHeader)
        layout.ruleAfter[0] = 1;
    for (std::size_t nRow = m_bHeader ? 1 : 0; m_bRowRules && nRow + 1 < m_nRows; ++nRow)
        layout.ruleAfter[nRow] = 1;
    for (const std::size_t nBefore : m_rules)
        if (nBefore > 0 && nBefore < m_nRows)
            layout.ruleAfter[nBefore - 1] = 1;

    const std::int64_t nWidth = std::accumulate(
        layout.widths.begin(), layout.widths.end(), 1 + static_cast<std::int64_t>(nColumns),
        [this](std::int64_t nSum, int nColumnWidth) { return nSum + nColumnWidth + 2 * std::int64_t{m_nPadding}; });
    std::int64_t nHeight = 2;
    for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
        nHeight += std::int64_t{layout.heights[nRow]} + layout.ruleAfter[nRow];
    layout.nRules = static_cast<std::size_t>(std::count(layout.ruleAfter.begin(), layout.ruleAfter.end(), 1));
    ToInt(nWidth);
    layout.nGridHeight = ToInt(nHeight) - 2;
    return layout;
}

// A column's cells from the top, each placed in its row: text lines padded
// and aligned, pictures as blocks, blank rows around what is shorter than
// its row, and a line of "-" where a rule follows.
CPic CPic_Table::PlaceColumn(std::size_t nColumn, const SLayout& layout) const
{
    const SFormat format = FormatOf(nColumn);
    const int nInner = layout.widths[nColumn];
    const int nFull = nInner + 2 * m_nPadding;
    const bool bSplit = layout.split[nColumn] != 0;
    CColumnRuns runs(m_nRows + layout.nRules);
    std::string strLine;
    ForEachCell(m_columns[nColumn], m_nRows,
                [&](std::size_t nRow, std::string_view text, const CPic* pPicture)
                {
                    const bool bHeader = nRow == 0 && m_bHeader;
                    const CPic_Align eAlign = bHeader && format.bHeaderAlign ? format.eHeaderAlign : format.eAlign;
                    const int nRowHeight = layout.heights[nRow];
                    if (pPicture != nullptr)
                    {
                        const CPic placed = pPicture->Aligned(nInner, nRowHeight, eAlign, format.eVertical);
                        const CPic pad = CPic::Blank(m_nPadding, nRowHeight);
                        runs.Piece(m_nPadding == 0 ? placed : Beside({pad, placed, pad}));
                    }
                    else
                    {
                        const int nLines =
                            bSplit ? static_cast<int>(MeasureLines(text, format.nMaxWidth, strLine).nHeight) : 1;
                        const int nAbove = picture_detail::GapBefore(format.eVertical, nRowHeight - nLines);
                        runs.Repeat(' ', nFull, nAbove);
                        if (bSplit)
                            ForEachCellLine(text, format.nMaxWidth, strLine,
                                            [&](std::string_view line)
                                            { runs.Line(line, LeftOf(line, nInner, m_nPadding, eAlign), nFull); });
                        else
                            runs.Line(text, LeftOf(text, nInner, m_nPadding, eAlign), nFull);
                        runs.Repeat(' ', nFull, nRowHeight - nLines - nAbove);
                    }
                    if (layout.ruleAfter[nRow] != 0)
                        runs.Repeat('-', nFull, 1);
                });
    return runs.Done();
}

// One separator, shared between all the gaps: "|" on every line, "+" on the
// rules. It is a run of segments, each some bars and the "+" of a rule; many
// equal segments in a row (a rule after every row) are one segment repeated
// by doubling, so that row rules cost the separator a few nodes.
CPic CPic_Table::Separator(const SLayout& layout) const
{
    CColumnRuns runs(2 * static_cast<std::size_t>(layout.nRules) + 1);
    int nBars = 0;
    int nSegment = -1; // the bars of the segments repeated, or -1
    int nRepeats = 0;
    const auto flush = [&]()
    {
        // A unit of kRepeatedSegments segments is one string picture, then doubled.
        if (nRepeats >= 2 * kRepeatedSegments && nSegment < kRepeatedSegments)
        {
            std::vector<std::string> unit;
            unit.reserve(static_cast<std::size_t>(kRepeatedSegments) * static_cast<std::size_t>(nSegment + 1));
            for (int i = 0; i < kRepeatedSegments; ++i)
            {
                unit.insert(unit.end(), static_cast<std::size_t>(nSegment), "|");
                unit.emplace_back("+");
            }
            runs.Piece(
                picture_detail::Repeated(CPic::Make<CPic_String>(std::move(unit)), nRepeats / kRepeatedSegments, true));
            nRepeats %= kRepeatedSegments;
        }
        for (; nRepeats > 0; --nRepeats)
        {
            runs.Repeat('|', 1, nSegment);
            runs.Line("+");
        }
    };
    for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
    {
        nBars += layout.heights[nRow];
        if (layout.ruleAfter[nRow] == 0)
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
    runs.Repeat('|', 1, nBars);
    return runs.Done();
}

CPic CPic_Table::Build() const
{
    if (m_nRows == 0)
        return {};
    const SLayout layout = Measure();
    // A table whose rows have no cells is as tall as its rows and has no width.
    if (m_columns.empty())
        return CPic::Blank(0, layout.nGridHeight).Framed();
    const CPic separator = m_columns.size() > 1 ? Separator(layout) : CPic();
    std::vector<CPic> parts;
    parts.reserve(2 * m_columns.size());
    for (std::size_t nColumn = 0; nColumn < m_columns.size(); ++nColumn)
    {
        if (nColumn > 0)
            parts.push_back(separator);
        parts.push_back(PlaceColumn(nColumn, layout));
    }
    return Beside(parts).Framed();
}
