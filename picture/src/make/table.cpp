#include "picture/table.h"

#include "make/align.h"
#include "make/glyphs.h"
#include "make/runs.h"
#include "make/text_block.h"
#include "make/utf8_text.h"
#include "model/refuse.h"
#include "picture/pic_string.h"
#include "picture/pic_utf8.h"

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

// How a table reads its text cells: as bytes, a column each, or as UTF-8 in
// display columns, read by the display rules first. Lines handed on are as
// they print; strClean is the buffer they are read into.
class CCellText
{
public:
    explicit CCellText(bool bDisplay) noexcept : m_bDisplay(bDisplay) {}

    [[nodiscard]] bool IsDisplay() const noexcept { return m_bDisplay; }

    // The columns of a line as it prints.
    [[nodiscard]] std::size_t Columns(std::string_view line) const noexcept
    {
        return m_bDisplay ? picture_detail::SUtf8Measure::Columns(line) : picture_detail::ColumnsOf(line);
    }

    // A text of one line read as it prints, into strClean where it must be read; its columns.
    [[nodiscard]] std::string_view Read(std::string_view text, std::string& strClean, std::size_t& nColumns) const
    {
        if (!m_bDisplay)
        {
            nColumns = text.size();
            return text;
        }
        strClean.clear();
        nColumns = picture_detail::ReadDisplayLine(text, &strClean);
        return strClean;
    }

    // The columns of a text that is one line as it stands (no '\n', and no
    // wrapping), or npos for one that is not.
    [[nodiscard]] std::size_t OneLineColumns(std::string_view text, int nMaxWidth) const
    {
        if (text.find('\n') != std::string_view::npos)
            return std::string_view::npos;
        const std::size_t nColumns = m_bDisplay ? picture_detail::ReadDisplayLine(text, nullptr) : text.size();
        return nMaxWidth == 0 || nColumns <= static_cast<std::size_t>(nMaxWidth) ? nColumns : std::string_view::npos;
    }

    // Calls line(view) for each line of a text cell: split as CPic::FromText
    // splits (a final '\n' adds none), but a cell is at least one line, so an
    // empty text is one empty line; a line wider than nMaxWidth (where it is
    // above 0) wrapped by CPic::Wrapped's rule, in columns. strLine is the
    // buffer wrapped lines are set in.
    template <typename FLine>
    void ForEachLine(std::string_view text, int nMaxWidth, std::string& strLine, std::string& strClean,
                     FLine&& line) const
    {
        const auto nWidth = static_cast<std::size_t>(nMaxWidth);
        if (text.empty())
            line(text);
        else if (!m_bDisplay)
            picture_detail::ForEachWrappedLine(text, nWidth, picture_detail::EWrap::Longer, strLine, line);
        else
            picture_detail::ForEachParagraph(
                text,
                [&](std::string_view paragraph)
                {
                    strClean.clear();
                    const std::size_t nColumns = picture_detail::ReadDisplayLine(paragraph, &strClean);
                    if (nWidth > 0 && nColumns > nWidth)
                        picture_detail::WrapParagraph<picture_detail::SUtf8Measure>(strClean, nWidth, strLine, line);
                    else
                        line(std::string_view(strClean));
                });
    }

private:
    bool m_bDisplay;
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
    // A rule is stored as the number of rows finished before it, so its place depends on when it
    // is added: after two rows it is 2. A second call before the next row finds that number at the
    // back and adds nothing.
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
    // The list stays sorted by column, so a new entry goes in where the search ends. The column
    // need not hold cells yet, and the reference returned is good until the next insertion.
    const auto it = std::lower_bound(m_formats.begin(), m_formats.end(), nColumn,
                                     [](const std::pair<int, SFormat>& entry, int n) { return entry.first < n; });
    if (it != m_formats.end() && it->first == nColumn)
        return it->second;
    return m_formats.insert(it, {nColumn, SFormat{}})->second;
}

CPic_Table::SFormat CPic_Table::FormatOf(std::size_t nColumn) const
{
    // Entries are never negative, since FormatAt refuses such columns, so the cast keeps their
    // order. A column without an entry gets the defaults, and nothing is stored.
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
    // A negative column skips this check so that FormatAt refuses it as an index. A width of 0 is
    // refused because CCellText reads 0 as no limit.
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
        // Ends of 0 are empty cells. With two rows finished, a new column has ends {0, 0}, and
        // adding "ab" makes them {0, 0, 2}.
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
    // A null picture leaves a plain empty cell. Either way an end is pushed, so that ends keeps
    // one entry a row.
    if (!pic.IsNull())
        column.pictures.emplace_back(m_nRows, pic);
    column.ends.push_back(column.strText.size());
}

// Columns the row left out get an empty cell.
void CPic_Table::EndRow(bool bHeader)
{
    // A column that has its cell already holds m_nRows + 1 ends and is passed over.
    for (SColumn& column : m_columns)
        if (column.ends.size() == m_nRows)
            column.ends.push_back(column.strText.size());
    // Raised after the pushes, so if one throws, Rollback still sees this row as unfinished.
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

// Where a line of text stands in its column: the padding, then the line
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

// A text of one line as it stands is measured by the caller.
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

} // namespace

CPic_Table& CPic_Table::SetFrameStyle(CPic_FrameStyle eStyle)
{
    // Null stands for the ASCII frame: Glyphs then falls back to its defaults, and IsDisplay does
    // not count the frame as display text.
    m_glyphs = eStyle == CPic_FrameStyle::Ascii ? nullptr : picture_detail::StyleGlyphs(eStyle);
    return *this;
}

CPic_Table& CPic_Table::SetFrameGlyphs(const CPic_FrameGlyphs& glyphs)
{
    m_glyphs = std::make_shared<const CPic_FrameGlyphs>(picture_detail::CheckedGlyphs(glyphs));
    return *this;
}

CPic_Table& CPic_Table::SetEncoding(CPic_Encoding eEncoding)
{
    m_eEncoding = eEncoding;
    return *this;
}

CPic_Table& CPic_Table::SetHeaderStyle(const CPic_Style& style)
{
    m_headerStyle = style;
    return *this;
}

bool CPic_Table::IsDisplay() const noexcept { return m_eEncoding == CPic_Encoding::Utf8 || m_glyphs != nullptr; }

const CPic_FrameGlyphs& CPic_Table::Glyphs() const
{
    static const CPic_FrameGlyphs kClassic{};
    return m_glyphs != nullptr ? *m_glyphs : kClassic;
}

CPic_Table::SLayout CPic_Table::Measure() const
{
    const std::size_t nColumns = m_columns.size();
    SLayout layout{std::vector<int>(nColumns, 0),
                   std::vector<int>(m_nRows, 1),
                   std::vector<char>(m_nRows, 0),
                   std::vector<char>(nColumns, 0),
                   0,
                   0};
    const CCellText cells(IsDisplay());
    std::string strLine;
    std::string strClean;
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        const SFormat format = FormatOf(nColumn);
        int& nColumnWidth = layout.widths[nColumn];
        nColumnWidth = format.nMinWidth;
        ForEachCell(m_columns[nColumn], m_nRows,
                    [&](std::size_t nRow, std::string_view text, const CPic* pPicture)
                    {
                        SCellSize size{0, 1};
                        const std::size_t nTextColumns =
                            pPicture != nullptr ? 0 : cells.OneLineColumns(text, format.nMaxWidth);
                        if (pPicture != nullptr)
                            size = SCellSize{pPicture->GetWidth(), pPicture->GetHeight()};
                        else if (nTextColumns == std::string_view::npos)
                        {
                            size = MeasureLines(cells, text, format.nMaxWidth, strLine, strClean);
                            layout.split[nColumn] = 1;
                        }
                        else
                            size.nWidth = static_cast<std::int64_t>(nTextColumns);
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
// its row, and a line of the rule's glyph where a rule follows. A styled
// header is a piece of its own, in its style.
CPic CPic_Table::PlaceColumn(std::size_t nColumn, const SLayout& layout) const
{
    const SFormat format = FormatOf(nColumn);
    const int nInner = layout.widths[nColumn];
    const int nFull = nInner + 2 * m_nPadding;
    const bool bSplit = layout.split[nColumn] != 0;
    const CCellText cells(IsDisplay());
    const std::string& strRule = Glyphs().strHorizontal;
    CColumnRuns runs(m_nRows + layout.nRules, cells.IsDisplay());
    CColumnRuns header(0, cells.IsDisplay());
    const bool bStyledHeader = !m_headerStyle.IsEmpty();
    std::string strLine;
    std::string strClean;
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
                        const CPic cell = m_nPadding == 0 ? placed : Beside({pad, placed, pad});
                        runs.Piece(bHeader ? cell.Styled(m_headerStyle) : cell);
                    }
                    else
                    {
                        // A styled header's lines are a piece of their own, in its style.
                        const bool bStyled = bHeader && bStyledHeader;
                        CColumnRuns& into = bStyled ? header : runs;
                        const int nLines =
                            bSplit ? static_cast<int>(
                                         MeasureLines(cells, text, format.nMaxWidth, strLine, strClean).nHeight)
                                   : 1;
                        const int nAbove = picture_detail::GapBefore(format.eVertical, nRowHeight - nLines);
                        const SPlace place{m_nPadding, nInner, nFull, eAlign};
                        into.Repeat(" ", nFull, nAbove);
                        if (bSplit)
                            PlaceLines(into, place, cells, text, format.nMaxWidth, strLine, strClean);
                        else
                        {
                            std::size_t nColumns = 0;
                            const std::string_view line = cells.Read(text, strClean, nColumns);
                            place.Line(into, line, nColumns);
                        }
                        into.Repeat(" ", nFull, nRowHeight - nLines - nAbove);
                        if (bStyled)
                            runs.Piece(header.Done().Styled(m_headerStyle));
                    }
                    if (layout.ruleAfter[nRow] != 0)
                        runs.Repeat(strRule, nFull, 1);
                });
    return runs.Done();
}

// One separator, shared between all the gaps: the bar on every line, the
// junction on the rules; the table's sides are separators too, with the
// junctions where rules meet them. It is a run of segments, each some bars
// and the junction of a rule; many equal segments in a row (a rule after
// every row) are one segment repeated by doubling, so that row rules cost
// the separator a few nodes.
CPic CPic_Table::Separator(const SLayout& layout, std::string_view bar, std::string_view junction) const
{
    const bool bDisplay = IsDisplay();
    CColumnRuns runs(2 * static_cast<std::size_t>(layout.nRules) + 1, bDisplay);
    int nBars = 0;
    int nSegment = -1; // the bars of the segments repeated, or -1
    int nRepeats = 0;
    const auto flush = [&]()
    {
        // A unit of kRepeatedSegments segments is one string picture, then doubled.
        if (nRepeats >= 2 * kRepeatedSegments && nSegment < kRepeatedSegments)
        {
            CColumnRuns unit(static_cast<std::size_t>(kRepeatedSegments) * static_cast<std::size_t>(nSegment + 1),
                             bDisplay);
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
    runs.Repeat(bar, 1, nBars);
    return runs.Done();
}

// A border line of glyphs across the columns: the corners, and a junction
// where a separator meets it.
CPic CPic_Table::BorderLine(const SLayout& layout, std::string_view left, std::string_view junction,
                            std::string_view right) const
{
    const std::string& strRun = Glyphs().strHorizontal;
    std::vector<CPic> parts;
    parts.reserve(2 * layout.widths.size() + 1);
    CColumnRuns first(1, true);
    first.Line(std::string(left), 1);
    parts.push_back(first.Done());
    for (std::size_t nColumn = 0; nColumn < layout.widths.size(); ++nColumn)
    {
        const int nFull = layout.widths[nColumn] + 2 * m_nPadding;
        if (nFull > 0)
            parts.push_back(picture_detail::RunOf(picture_detail::SGlyph{strRun, true}, nFull));
        CColumnRuns end(1, true);
        end.Line(std::string(nColumn + 1 < layout.widths.size() ? junction : right), 1);
        parts.push_back(end.Done());
    }
    return Beside(parts);
}

CPic CPic_Table::Build() const
{
    if (m_nRows == 0)
        return {};
    const SLayout layout = Measure();
    const CPic_FrameGlyphs& glyphs = Glyphs();
    // A table whose rows have no cells is as tall as its rows and has no width.
    if (m_columns.empty())
    {
        const CPic empty = CPic::Blank(0, layout.nGridHeight);
        return m_glyphs != nullptr ? empty.Framed(*m_glyphs) : empty.Framed();
    }
    const CPic separator = m_columns.size() > 1 ? Separator(layout, glyphs.strVertical, glyphs.strCross) : CPic();
    std::vector<CPic> parts;
    parts.reserve(2 * m_columns.size() + 2);
    if (m_glyphs != nullptr)
        parts.push_back(Separator(layout, glyphs.strVertical, glyphs.strTeeRight));
    for (std::size_t nColumn = 0; nColumn < m_columns.size(); ++nColumn)
    {
        if (nColumn > 0)
            parts.push_back(separator);
        parts.push_back(PlaceColumn(nColumn, layout));
    }
    if (m_glyphs == nullptr)
        return Beside(parts).Framed();
    // A border of glyphs meets the separators and the rules, so it is drawn
    // as lines and sides of its own around the grid.
    parts.push_back(Separator(layout, glyphs.strVertical, glyphs.strTeeLeft));
    const CPic top = BorderLine(layout, glyphs.strTopLeft, glyphs.strTeeDown, glyphs.strTopRight);
    const CPic bottom = BorderLine(layout, glyphs.strBottomLeft, glyphs.strTeeUp, glyphs.strBottomRight);
    return Above({top, Beside(parts), bottom});
}
