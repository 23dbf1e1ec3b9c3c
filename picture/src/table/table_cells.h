#pragma once

// Not for callers: the parts a table is measured and drawn with. How its
// text cells are read (bytes or display text), a column's cells read from
// any row with their own settings and their numbers as the column writes
// them, and the runs of lines a column is drawn into.

#include "compose/runs.h"
#include "picture/detail/table_store.h"
#include "picture/pic_string.h"
#include "picture/pic_utf8.h"
#include "text/number_format.h"
#include "text/text_block.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace picture_detail
{

// How a table reads its text cells: as bytes, a column each, or as UTF-8 in
// display columns, read by the display rules first. Lines handed on are as
// they print; strClean is the buffer they are read into.
class CCellText
{
public:
    explicit CCellText(bool bDisplay, EDisplayRule eRule = EDisplayRule::CodePoints) noexcept
        : m_bDisplay(bDisplay),
          m_eRule(eRule)
    {
    }

    // How a table's settings read its text cells.
    [[nodiscard]] static CCellText Of(const STableSettings& settings, const STableStore& store) noexcept
    {
        return CCellText(settings.IsDisplay(store), settings.eEncoding == CPic_Encoding::Utf8Graphemes
                                                        ? EDisplayRule::Graphemes
                                                        : EDisplayRule::CodePoints);
    }

    [[nodiscard]] bool IsDisplay() const noexcept { return m_bDisplay; }

    // The columns of a line as it prints.
    [[nodiscard]] std::size_t Columns(std::string_view line) const noexcept
    {
        return m_bDisplay ? ColumnsOfClean(line, m_eRule) : SByteMeasure::Columns(line);
    }

    // A text of one line read as it prints, into strClean where it must be read; its columns.
    [[nodiscard]] std::string_view Read(std::string_view text, std::string& strClean, std::size_t& nColumns) const
    {
        if (!m_bDisplay)
            return SByteMeasure::Read(text, strClean, nColumns);
        return m_eRule == EDisplayRule::Graphemes ? SGraphemeMeasure::Read(text, strClean, nColumns)
                                                  : SUtf8Measure::Read(text, strClean, nColumns);
    }

    // The columns of a text that prints as it stands, one line and nothing
    // read otherwise; npos for any other.
    [[nodiscard]] std::size_t ColumnsAsItStands(std::string_view text) const noexcept
    {
        if (m_bDisplay)
            return picture_detail::ColumnsAsItStands(text, m_eRule);
        return text.find('\n') == std::string_view::npos ? text.size() : std::string_view::npos;
    }

    // The columns of a text that is one line as it stands (no '\n', and no
    // wrapping), or npos for one that is not.
    [[nodiscard]] std::size_t OneLineColumns(std::string_view text, int nMaxWidth) const
    {
        if (text.find('\n') != std::string_view::npos)
            return std::string_view::npos;
        const std::size_t nColumns = m_bDisplay ? ReadDisplayLine(text, nullptr, m_eRule) : text.size();
        return nMaxWidth == 0 || nColumns <= static_cast<std::size_t>(nMaxWidth) ? nColumns : std::string_view::npos;
    }

    // Calls line(view) for each line of a text cell: split as CPic::FromText
    // splits (a final '\n' adds none), but a cell is at least one line, so an
    // empty text is one empty line; a line wider than nMaxWidth (where it is
    // above 0) wrapped by CPic::Wrapped's rule, in columns, or cut as
    // eOverflow says. strLine is the buffer wrapped or cut lines are set in.
    template <typename FLine>
    void ForEachLine(std::string_view text, int nMaxWidth, std::string& strLine, std::string& strClean, FLine&& line,
                     CPic_Overflow eOverflow = CPic_Overflow::Wrap) const
    {
        const auto nWidth = static_cast<std::size_t>(nMaxWidth);
        if (text.empty())
            line(text);
        else if (eOverflow != CPic_Overflow::Wrap && nWidth > 0)
            ForEachCutLine(text, nWidth, eOverflow == CPic_Overflow::Ellipsis, strLine, strClean, line);
        else if (!m_bDisplay)
            ForEachWrappedLine<SByteMeasure>(text, nWidth, strLine, strClean, line);
        else if (m_eRule == EDisplayRule::Graphemes)
            ForEachWrappedLine<SGraphemeMeasure>(text, nWidth, strLine, strClean, line);
        else
            ForEachWrappedLine<SUtf8Measure>(text, nWidth, strLine, strClean, line);
    }

private:
    // Each line read as it prints and, where it is wider than nWidth columns,
    // cut to its longest start that leaves room for the mark ("…" in display
    // text, "..." in bytes), then the mark; where the width has no room for a
    // character before the mark, or there is no mark, cut to nWidth alone.
    //   "abcdefgh" at 5 is "abcd…" (display) or "ab..." (bytes), "abcde" without a mark
    template <typename FLine>
    void ForEachCutLine(std::string_view text, std::size_t nWidth, bool bMark, std::string& strLine,
                        std::string& strClean, FLine& line) const
    {
        const std::string_view mark = !bMark ? std::string_view() : m_bDisplay ? "\u2026" : "...";
        const std::size_t nMark = m_bDisplay ? mark.empty() ? 0 : 1 : mark.size();
        ForEachParagraph(text,
                         [&](std::string_view paragraph)
                         {
                             std::size_t nColumns = 0;
                             const std::string_view read = Read(paragraph, strClean, nColumns);
                             if (nColumns <= nWidth)
                             {
                                 line(read);
                                 return;
                             }
                             const bool bRoom = nWidth > nMark;
                             const std::size_t nKeep = bRoom ? nWidth - nMark : nWidth;
                             const std::size_t nBytes =
                                 m_bDisplay ? FitClean(read, nKeep, m_eRule) : SByteMeasure::Fit(read, nKeep);
                             strLine.assign(read.substr(0, nBytes));
                             if (bRoom)
                                 strLine.append(mark);
                             line(std::string_view(strLine));
                         });
    }

    bool m_bDisplay;
    EDisplayRule m_eRule;
};

// A column drawn from the top: runs of lines become one string picture (a
// display one for display text), and a run of many equal rows, or a
// picture, a piece of its own, so that a tall row costs a few nodes and not
// a string a row. Lines are as they print, with their columns.
class CColumnRuns
{
public:
    CColumnRuns(std::size_t nLines, bool bDisplay) : m_bDisplay(bDisplay)
    {
        m_lines.reserve(nLines);
        if (bDisplay)
            m_columns.reserve(nLines);
    }

    void Line(std::string strLine, int nColumns)
    {
        m_lines.push_back(std::move(strLine));
        if (m_bDisplay)
            m_columns.push_back(nColumns);
    }
    // A line of nFull blanks with text of nColumns columns written over it
    // from column nLeft, made in place; in a column wider than a run, the
    // blanks are runs.
    void Line(std::string_view text, int nColumns, int nLeft, int nFull)
    {
        if (nFull > picture_detail::kRunBytes)
        {
            const auto nRight = static_cast<int>(nFull - nLeft - static_cast<std::int64_t>(nColumns));
            const CPic line = m_bDisplay ? CPic::Utf8(text) : CPic(text);
            Piece(Beside({CPic::Blank(nLeft, 1), line, CPic::Blank(nRight, 1)}));
            return;
        }
        // The columns and the bytes of the text differ only for display text.
        std::string& strLine = m_lines.emplace_back(
            static_cast<std::size_t>(nFull) + text.size() - static_cast<std::size_t>(nColumns), ' ');
        text.copy(strLine.data() + nLeft, text.size());
        if (m_bDisplay)
            m_columns.push_back(nFull);
    }
    // nCount lines of nWidth copies of a glyph: a few nodes where they are many or wide.
    void Repeat(std::string_view glyph, int nWidth, int nCount)
    {
        if (nCount <= 0)
            return;
        if (nCount >= kTallRun || nWidth > picture_detail::kRunBytes)
        {
            Piece(picture_detail::BlockOf(picture_detail::SGlyph{glyph, m_bDisplay}, nWidth, nCount));
            return;
        }
        std::string strRow;
        if (glyph.size() == 1)
            strRow.assign(static_cast<std::size_t>(nWidth), glyph[0]);
        else
            for (int i = 0; i < nWidth; ++i)
                strRow.append(glyph);
        for (int i = 0; i < nCount; ++i)
            Line(strRow, nWidth);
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
        const std::size_t nLines = m_lines.size();
        // The lines were split at '\n' or made of one glyph, so they need no check for it.
        if (m_bDisplay)
        {
            picture_detail::SUtf8Lines lines;
            lines.lines = std::exchange(m_lines, {});
            lines.columns = std::exchange(m_columns, {});
            lines.nWidth = *std::max_element(lines.columns.begin(), lines.columns.end());
            m_pieces.push_back(CPic::Make<CPic_Utf8>(std::move(lines)));
            m_columns.reserve(nCapacity - nLines);
        }
        else
            m_pieces.push_back(CPic::Make<CPic_String>(std::exchange(m_lines, {})));
        m_lines.reserve(nCapacity - nLines);
    }

    bool m_bDisplay;
    std::vector<std::string> m_lines;
    std::vector<int> m_columns;
    std::vector<CPic> m_pieces;
};

// One line made of glyphs of one column, a few nodes however long: the
// glyphs in a line picture, and long runs of one glyph as runs of their own.
class CLineParts
{
public:
    explicit CLineParts(bool bDisplay) noexcept : m_bDisplay(bDisplay) {}

    void Add(std::string_view glyph, int nCount)
    {
        if (nCount > kRunBytes)
        {
            Flush();
            m_parts.push_back(RunOf(SGlyph{glyph, m_bDisplay}, nCount));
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

// A cell as a column's cursor reads it: its text as the column writes it
// (empty for a picture), its picture (null for a text), the columns it
// spans, and its own alignment where it has one.
struct STableCell
{
    std::size_t nRow = 0;
    std::string_view text;
    const CPic* pPicture = nullptr;
    int nSpan = 1;
    int nRowSpan = 1;
    const CPic_Align* pAlign = nullptr;
    const CPic_Align* pVAlign = nullptr;
    const CPic_Style* pStyle = nullptr;
};

// The lines of a text cell and its widest.
struct SCellSize
{
    std::int64_t nWidth = 0;
    std::int64_t nHeight = 0;
};

inline SCellSize MeasureLines(const CCellText& cells, std::string_view text, int nMaxWidth, std::string& strLine,
                              std::string& strClean, CPic_Overflow eOverflow = CPic_Overflow::Wrap)
{
    SCellSize size;
    cells.ForEachLine(
        text, nMaxWidth, strLine, strClean,
        [&](std::string_view line)
        {
            size.nWidth = std::max(size.nWidth, static_cast<std::int64_t>(cells.Columns(line)));
            ++size.nHeight;
        },
        eOverflow);
    return size;
}

// The size of any cell: a picture's, or its text's lines.
inline SCellSize SizeOf(const STableCell& cell, const CCellText& cells, int nMaxWidth, std::string& strLine,
                        std::string& strClean)
{
    if (cell.pPicture != nullptr)
        return SCellSize{cell.pPicture->GetWidth(), cell.pPicture->GetHeight()};
    return MeasureLines(cells, cell.text, nMaxWidth, strLine, strClean);
}

// The texts of a column's numbers in its formats, end to end, one for each
// of its number cells, with where each ends.
struct SFormattedNumbers
{
    std::string strText;
    std::vector<std::size_t> ends;

    [[nodiscard]] std::string_view At(std::size_t nNumber) const noexcept
    {
        const std::size_t nBegin = nNumber == 0 ? 0 : ends[nNumber - 1];
        return std::string_view(strText).substr(nBegin, ends[nNumber] - nBegin);
    }
};

// Reads a column's cells in order from a row, each list of cells with
// settings of their own followed with an index, so that a read from the top
// costs no search. A number's text, as the column's formats write it, lives
// in the cursor until the next cell is read.
class CCellCursor
{
public:
    // pFormatted, where given, holds the texts of the column's numbers in
    // its formats, one for each of column.numbers, written once for every
    // reader of the column.
    CCellCursor(const STableColumn& column, const STableFormat& format, std::size_t nRow,
                const SFormattedNumbers* pFormatted = nullptr)
        : m_column(column),
          m_texts(column.Text()),
          m_format(format),
          m_pFormatted(pFormatted),
          m_nRow(nRow),
          m_nPicture(From(column.pictures, nRow)),
          m_nAlign(From(column.aligns, nRow)),
          m_nVAlign(From(column.valigns, nRow)),
          m_nStyle(From(column.styles, nRow)),
          m_nSpan(From(column.spans, nRow)),
          m_nRowSpan(From(column.rowSpans, nRow)),
          m_nNumber(FromNumber(nRow)),
          m_bFormats(HasFormats(format)),
          m_bPlain(column.aligns.empty() && column.valigns.empty() && column.styles.empty() && column.spans.empty() &&
                   column.rowSpans.empty() && column.numbers.empty())
    {
    }

    [[nodiscard]] static bool HasFormats(const STableFormat& format) noexcept
    {
        return format.nPrecision >= 0 || !format.strGrouping.empty();
    }

    [[nodiscard]] STableCell Next()
    {
        STableCell cell;
        cell.nRow = m_nRow;
        cell.text = m_texts.At(m_nRow);
        if (At(m_column.pictures, m_nPicture, m_nRow))
            cell.pPicture = &m_column.pictures[m_nPicture++].second;
        ++m_nRow;
        if (!m_bPlain)
            ReadSettings(cell);
        return cell;
    }

private:
    // A cell's own settings and its number's text, where the column has any.
    void ReadSettings(STableCell& cell)
    {
        const std::size_t nRow = cell.nRow;
        if (At(m_column.aligns, m_nAlign, nRow))
            cell.pAlign = &m_column.aligns[m_nAlign++].second;
        if (At(m_column.valigns, m_nVAlign, nRow))
            cell.pVAlign = &m_column.valigns[m_nVAlign++].second;
        if (At(m_column.styles, m_nStyle, nRow))
            cell.pStyle = &m_column.styles[m_nStyle++].second;
        if (At(m_column.spans, m_nSpan, nRow))
            cell.nSpan = m_column.spans[m_nSpan++].second;
        if (At(m_column.rowSpans, m_nRowSpan, nRow))
            cell.nRowSpan = m_column.rowSpans[m_nRowSpan++].second;
        if (m_nNumber < m_column.numbers.size() && m_column.numbers[m_nNumber].nRow == nRow)
        {
            const STableNumber& number = m_column.numbers[m_nNumber];
            if (m_pFormatted != nullptr)
                cell.text = m_pFormatted->At(m_nNumber);
            else if (m_bFormats)
                cell.text = FormatNumber(cell.text, number.value, number.nMantissa, m_format.nPrecision,
                                         m_format.strGrouping, m_strNumber);
            ++m_nNumber;
        }
    }

    template <typename TList>
    [[nodiscard]] static std::size_t From(const TList& list, std::size_t nRow)
    {
        return static_cast<std::size_t>(std::lower_bound(list.begin(), list.end(), nRow,
                                                         [](const auto& entry, std::size_t n)
                                                         { return entry.first < n; }) -
                                        list.begin());
    }
    [[nodiscard]] std::size_t FromNumber(std::size_t nRow) const
    {
        return static_cast<std::size_t>(std::lower_bound(m_column.numbers.begin(), m_column.numbers.end(), nRow,
                                                         [](const STableNumber& number, std::size_t n)
                                                         { return number.nRow < n; }) -
                                        m_column.numbers.begin());
    }
    template <typename TList>
    [[nodiscard]] static bool At(const TList& list, std::size_t nIndex, std::size_t nRow) noexcept
    {
        return nIndex < list.size() && list[nIndex].first == nRow;
    }

    const STableColumn& m_column;
    const CTableText& m_texts;
    const STableFormat& m_format;
    const SFormattedNumbers* m_pFormatted;
    std::size_t m_nRow;
    std::size_t m_nPicture;
    std::size_t m_nAlign;
    std::size_t m_nVAlign;
    std::size_t m_nStyle;
    std::size_t m_nSpan;
    std::size_t m_nRowSpan;
    std::size_t m_nNumber;
    bool m_bFormats;
    bool m_bPlain; // no cell of the column has settings of its own or is a number
    std::string m_strNumber;
};

} // namespace picture_detail
