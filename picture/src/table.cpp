/*
 * Collects rows of text and picture cells and builds them into one framed picture. Each column
 * keeps its texts in one string, with an end offset per row, and its pictures apart, tagged with
 * their row. EndRow closes the open row by raising m_nRows; Rollback cuts the columns back to the
 * closed rows. Build leaves the table unchanged: a first pass measures column widths and row
 * heights, a second lays out each column, and the columns are then joined with separators.
 */
#include "picture/table.h"

#include "align.h"
#include "size_math.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace
{

struct SCellText
{
    std::string_view text;
    bool bPicture;
};

// The lines of a text cell: split at '\n', a final '\n' adding none; an empty
// text is one empty line.
template <typename FLine>
void ForEachLine(std::string_view text, FLine&& line)
{
    // The test comes last so that an empty text still yields one line; "a\n\nb" yields "a", "" and
    // "b".
    do
    {
        const std::size_t nEnd = text.find('\n');
        line(text.substr(0, nEnd));
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
    } while (!text.empty());
}

// A line padded to the column: the padding, the line aligned in the inner width, the padding.
std::string Padded(std::string_view line, int nInner, int nPadding, CPic_Align eAlign)
{
    // With nInner 5, nPadding 1 and "abc" the gap is 2; if GapBefore puts 1 of it first, nLeft is
    // 2 and 7 - 2 - 3 = 2 blanks follow.
    const int nGap = nInner - static_cast<int>(line.size());
    const int nLeft = nPadding + picture_detail::GapBefore(eAlign, nGap);
    std::string padded;
    padded.reserve(static_cast<std::size_t>(nInner) + 2 * static_cast<std::size_t>(nPadding));
    padded.append(static_cast<std::size_t>(nLeft), ' ');
    padded.append(line);
    padded.append(static_cast<std::size_t>(nInner + 2 * nPadding - nLeft) - line.size(), ' ');
    return padded;
}

int ToInt(std::int64_t nSize)
{
    if (nSize > INT_MAX)
        throw std::length_error("picture: a table would be wider or taller than INT_MAX");
    return static_cast<int>(nSize);
}

} // namespace

CPic_Table::CPic_Table(std::initializer_list<std::string_view> header) { AddCells(header, true); }

CPic_Table& CPic_Table::AddRow(std::initializer_list<std::string_view> cells)
{
    AddCells(cells, false);
    return *this;
}

CPic_Table& CPic_Table::AddRow(std::initializer_list<CPic> cells)
{
    AddCells(cells, false);
    return *this;
}

CPic_Table& CPic_Table::SetAlign(int nColumn, CPic_Align eAlign)
{
    if (nColumn < 0)
        throw std::out_of_range("picture: a table column below 0");
    const auto nAt = static_cast<std::size_t>(nColumn);
    // Alignments are kept apart from the columns, so a column can be aligned before it has cells;
    // setting column 2 first also gives columns 0 and 1 Start.
    if (m_aligns.size() <= nAt)
        m_aligns.resize(nAt + 1, CPic_Align::Start);
    m_aligns[nAt] = eAlign;
    return *this;
}

CPic_Table& CPic_Table::SetPadding(int nPadding)
{
    if (nPadding < 0)
        throw std::invalid_argument("picture: a negative padding");
    m_nPadding = nPadding;
    return *this;
}

// A column added after some rows starts with an empty cell for each of them.
CPic_Table::SColumn& CPic_Table::Column(std::size_t nColumn)
{
    while (m_columns.size() <= nColumn)
    {
        m_columns.emplace_back();
        // End offsets of 0 make each earlier cell the empty slice [0, 0) and bring the column
        // level with the rows already closed.
        m_columns.back().ends.assign(m_nRows, 0);
    }
    return m_columns[nColumn];
}

void CPic_Table::AddText(std::size_t nColumn, std::string_view text)
{
    SColumn& column = Column(nColumn);
    column.strText.append(text);
    // Only the cell's end is stored, as it begins where the row before ended: "ab" then "c" gives
    // strText "abc" and ends 2, 3.
    column.ends.push_back(column.strText.size());
}

void CPic_Table::AddPicture(std::size_t nColumn, const CPic& pic)
{
    SColumn& column = Column(nColumn);
    // A null picture is not stored, so Build treats its cell as empty text. Rows are added in
    // order, which keeps the pictures sorted by row as Build's cursor needs.
    if (!pic.IsNull())
        column.pictures.emplace_back(m_nRows, pic);
    column.ends.push_back(column.strText.size());
}

// Columns the row left out get an empty cell.
void CPic_Table::EndRow(bool bHeader)
{
    // A column with m_nRows ends has no cell for the open row, so this must run before m_nRows
    // goes up.
    for (SColumn& column : m_columns)
        if (column.ends.size() == m_nRows)
            column.ends.push_back(column.strText.size());
    ++m_nRows;
    m_bHeader = m_bHeader || bHeader;
}

// nColumns is the number of columns to keep. m_nRows must still count only the closed rows; the
// ends are cut first, as the last one left gives the length of text to keep.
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

CPic CPic_Table::Build() const
{
    if (m_nRows == 0)
        return {};
    const std::size_t nColumns = m_columns.size();
    // nPicture is the caller's cursor into the column's pictures: it stands at the next one not
    // yet reached and moves on only after a cell with bPicture set.
    const auto cell = [](const SColumn& column, std::size_t nRow, std::size_t nPicture)
    {
        const std::size_t nBegin = nRow == 0 ? 0 : column.ends[nRow - 1];
        const bool bPicture = nPicture < column.pictures.size() && column.pictures[nPicture].first == nRow;
        return SCellText{std::string_view(column.strText).substr(nBegin, column.ends[nRow] - nBegin), bPicture};
    };

    // The widths of the columns and the heights of the rows.
    std::vector<int> widths(nColumns, 0);
    // Starting at 1 keeps a line for a row whose cells are all pictures of height 0.
    std::vector<int> heights(m_nRows, 1);
    // Whether a column has a text of several lines; the others need no splitting.
    std::vector<char> multiLine(nColumns, 0);
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        const SColumn& column = m_columns[nColumn];
        std::size_t nPicture = 0;
        for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
        {
            const SCellText text = cell(column, nRow, nPicture);
            int nWidth = 0;
            int nHeight = 0;
            if (text.bPicture)
            {
                const CPic& pic = column.pictures[nPicture++].second;
                nWidth = pic.GetWidth();
                nHeight = pic.GetHeight();
            }
            else
                ForEachLine(text.text,
                            [&](std::string_view line)
                            {
                                nWidth = std::max(nWidth, ToInt(static_cast<std::int64_t>(line.size())));
                                ++nHeight;
                            });
            multiLine[nColumn] = static_cast<char>(multiLine[nColumn] != 0 || nHeight > 1);
            widths[nColumn] = std::max(widths[nColumn], nWidth);
            heights[nRow] = std::max(heights[nRow], nHeight);
        }
    }
    // The 1 + nColumns stands for the frame's two sides and the nColumns - 1 separators: widths 3
    // and 5 with padding 1 give 3 + 5 + 7 = 15.
    const std::int64_t nTotalWidth =
        std::accumulate(widths.begin(), widths.end(), std::int64_t{1} + static_cast<std::int64_t>(nColumns),
                        [this](std::int64_t nSum, int nWidth) { return nSum + nWidth + 2 * std::int64_t{m_nPadding}; });
    const std::int64_t nTotalHeight = std::accumulate(heights.begin(), heights.end(), std::int64_t{m_bHeader ? 3 : 2});
    // Called for its check alone: once it passes, int sums such as nFull below cannot overflow.
    ToInt(nTotalWidth);
    const int nGridHeight = ToInt(nTotalHeight) - 2;

    // Each column: runs of text lines as one string picture, a picture cell
    // as a block placed in its row.
    std::vector<CPic> columns;
    columns.reserve(nColumns);
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        const SColumn& column = m_columns[nColumn];
        const CPic_Align eAlign = nColumn < m_aligns.size() ? m_aligns[nColumn] : CPic_Align::Start;
        const int nInner = widths[nColumn];
        const int nFull = nInner + 2 * m_nPadding;
        std::vector<CPic> pieces;
        std::vector<std::string> lines;
        lines.reserve(m_nRows + 1);
        std::size_t nPicture = 0;
        for (std::size_t nRow = 0; nRow < m_nRows; ++nRow)
        {
            const SCellText text = cell(column, nRow, nPicture);
            if (text.bPicture)
            {
                // The text lines gathered so far lie above this picture, so they become a piece
                // first; the exchange leaves lines empty for the rows below.
                if (!lines.empty())
                    pieces.emplace_back(std::exchange(lines, {}));
                const CPic& pic = column.pictures[nPicture++].second;
                const CPic placed = pic.Aligned(nInner, heights[nRow], eAlign, CPic_Align::Start);
                pieces.push_back(m_nPadding == 0 ? placed
                                                 : Beside({CPic::Blank(m_nPadding, heights[nRow]), placed,
                                                           CPic::Blank(m_nPadding, heights[nRow])}));
            }
            else if (multiLine[nColumn] == 0)
            {
                lines.push_back(Padded(text.text, nInner, m_nPadding, eAlign));
                // Blank lines fill the row to its height so that the next row starts at the same
                // line in every column.
                for (int nLines = 1; nLines < heights[nRow]; ++nLines)
                    lines.emplace_back(static_cast<std::size_t>(nFull), ' ');
            }
            else
            {
                int nLines = 0;
                ForEachLine(text.text,
                            [&](std::string_view line)
                            {
                                lines.push_back(Padded(line, nInner, m_nPadding, eAlign));
                                ++nLines;
                            });
                for (; nLines < heights[nRow]; ++nLines)
                    lines.emplace_back(static_cast<std::size_t>(nFull), ' ');
            }
            if (nRow == 0 && m_bHeader)
                lines.emplace_back(static_cast<std::size_t>(nFull), '-');
        }
        if (!lines.empty())
            pieces.emplace_back(std::move(lines));
        columns.push_back(Above(pieces));
    }

    // One separator, shared between all the gaps: "|" on every line, "+" on the rule.
    std::vector<std::string> bar(static_cast<std::size_t>(nGridHeight), "|");
    if (m_bHeader)
        bar[static_cast<std::size_t>(heights[0])] = "+";
    const CPic separator(std::move(bar));
    std::vector<CPic> parts;
    parts.reserve(2 * nColumns);
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        if (nColumn > 0)
            parts.push_back(separator);
        parts.push_back(std::move(columns[nColumn]));
    }
    // A table whose rows have no cells is as tall as its rows and has no width.
    return parts.empty() ? CPic::Blank(0, nGridHeight).Framed() : Beside(parts).Framed();
}
