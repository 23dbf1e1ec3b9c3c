/*
 * Collects the rows and settings of a text table and hands both to the drawing class when a
 * picture is asked for. Cells go column by column into m_store, with side lists, kept in row
 * order, for what only some cells have: pictures, alignments, styles, numbers and spans. Until
 * EndRow raises m_store.nRows, that count is the index of the row being filled, and Rollback uses
 * it to undo an unfinished row. The setters write to m_settings, where formats are sorted by
 * column and need not match a column that exists yet. Build reads both and changes neither, so a
 * table can be drawn, extended and drawn again.
 */
#include "picture/table.h"

#include "table/table_draw.h"
#include "text/glyphs.h"
#include "text/number_format.h"
#include "text/refuse.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <ostream>

CPic_Table::CPic_Table(std::initializer_list<CPic_Cell> header) { AddCells(header, true); }

CPic_Table& CPic_Table::AddRow(std::initializer_list<CPic_Cell> cells)
{
    AddCells(cells, false);
    return *this;
}

CPic_Table& CPic_Table::AddRule()
{
    // A rule is stored as the number of rows above it, so two calls in a row after row 1 both mean
    // 2 and the second adds nothing.
    if (m_store.rules.empty() || m_store.rules.back() != m_store.nRows)
        m_store.rules.push_back(m_store.nRows);
    return *this;
}

CPic_Table& CPic_Table::SetRowRules(bool bRowRules)
{
    m_settings.bRowRules = bRowRules;
    return *this;
}

// Finds a column's format by binary search, or inserts a default one at the place that keeps the
// list sorted. The reference is good only until the next insertion, which may move the entries, so
// callers use it at once.
CPic_Table::SFormat& CPic_Table::FormatAt(int nColumn)
{
    if (nColumn < 0)
        picture_detail::RefuseIndex("a table column below 0");
    const auto it = std::lower_bound(m_settings.formats.begin(), m_settings.formats.end(), nColumn,
                                     [](const std::pair<int, SFormat>& entry, int n) { return entry.first < n; });
    if (it != m_settings.formats.end() && it->first == nColumn)
        return it->second;
    return m_settings.formats.insert(it, {nColumn, SFormat{}})->second;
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
    // The flag tells a header alignment that was set from the value eHeaderAlign holds by default.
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
    // The width is checked only for a valid column, so that a negative column is reported by
    // FormatAt as a bad index. Checking before FormatAt also keeps a refused call from leaving a
    // new entry behind. The other column setters follow the same order.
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
    picture_detail::CheckNotNegative(nPadding, "padding");
    m_settings.nPadding = nPadding;
    return *this;
}

CPic_Table& CPic_Table::SetPadding(int nColumn, int nLeft, int nRight)
{
    if (nColumn >= 0)
    {
        picture_detail::CheckNotNegative(nLeft, "padding");
        picture_detail::CheckNotNegative(nRight, "padding");
    }
    SFormat& format = FormatAt(nColumn);
    format.nPadLeft = nLeft;
    format.nPadRight = nRight;
    return *this;
}

CPic_Table& CPic_Table::SetPadding(int nColumn, int nLeft, int nRight, int nTop, int nBottom)
{
    // Top and bottom are checked before the call below stores left and right, which that call
    // checks itself first, so a refused value leaves all four paddings as they were.
    if (nColumn >= 0)
    {
        picture_detail::CheckNotNegative(nTop, "padding");
        picture_detail::CheckNotNegative(nBottom, "padding");
    }
    SetPadding(nColumn, nLeft, nRight);
    SFormat& format = FormatAt(nColumn);
    format.nPadTop = nTop;
    format.nPadBottom = nBottom;
    return *this;
}

CPic_Table& CPic_Table::SetOverflow(int nColumn, CPic_Overflow eOverflow)
{
    if (nColumn >= 0 && eOverflow != CPic_Overflow::Wrap && eOverflow != CPic_Overflow::Ellipsis &&
        eOverflow != CPic_Overflow::Clip)
        picture_detail::RefuseArgument("an overflow that is none of CPic_Overflow's");
    FormatAt(nColumn).eOverflow = eOverflow;
    return *this;
}

CPic_Table& CPic_Table::SetRowAlign(int nRow, CPic_Align eAlign)
{
    if (nRow < 0)
        picture_detail::RefuseIndex("a table row below 0");
    const auto it = std::lower_bound(m_settings.rowAligns.begin(), m_settings.rowAligns.end(), nRow,
                                     [](const std::pair<int, CPic_Align>& entry, int n) { return entry.first < n; });
    // A second call for the same row replaces the alignment, which keeps one entry to a row and
    // the binary search unambiguous.
    if (it != m_settings.rowAligns.end() && it->first == nRow)
        it->second = eAlign;
    else
        m_settings.rowAligns.insert(it, {nRow, eAlign});
    return *this;
}

CPic_Table& CPic_Table::SetPrecision(int nColumn, int nDecimals)
{
    if (nColumn >= 0 && (nDecimals < 0 || nDecimals > kMaxPrecision))
        picture_detail::RefuseArgument("a column's decimals outside [0, kMaxPrecision]");
    FormatAt(nColumn).nPrecision = nDecimals;
    return *this;
}

CPic_Table& CPic_Table::SetGrouping(int nColumn, char chSeparator)
{
    // A zero character means no grouping and becomes an empty text. Otherwise the view points at
    // this call's own parameter, which lives until the other overload has copied it.
    return SetGrouping(nColumn, chSeparator == 0 ? std::string_view() : std::string_view(&chSeparator, 1));
}

CPic_Table& CPic_Table::SetGrouping(int nColumn, std::string_view separator)
{
    if (nColumn >= 0 && !separator.empty() && !picture_detail::IsGroupingText(separator))
        picture_detail::RefuseArgument("a digit grouping separator that is a digit, sign, point or control");
    // Copied before FormatAt, which may insert and move the formats, so a view into one of their
    // strings would still be read correctly.
    std::string strGrouping(separator);
    FormatAt(nColumn).strGrouping = std::move(strGrouping);
    return *this;
}

CPic_Table& CPic_Table::SetBorders(bool bBorders)
{
    m_settings.bBorders = bBorders;
    return *this;
}

CPic_Table& CPic_Table::SetHeaderRule(bool bHeaderRule)
{
    m_settings.headerRule = bHeaderRule;
    return *this;
}

CPic_Table& CPic_Table::SetColumnSeparator(std::string_view separator)
{
    std::string strSeparator(separator);
    // The glyphs are thrown away here; the call is made before any member changes, so a separator
    // refused by it leaves the earlier one in place.
    static_cast<void>(picture_detail::SeparatorGlyphs(strSeparator));
    m_settings.strSeparator = std::move(strSeparator);
    // Needed because an empty separator is a setting too and could not be told from none by its
    // text.
    m_settings.bSeparator = true;
    return *this;
}

CPic_Table& CPic_Table::SetWidth(int nWidth)
{
    if (nWidth < 0)
        picture_detail::RefuseArgument("a table width below 0");
    m_settings.nWidth = nWidth;
    return *this;
}

// A column added after some rows starts with an empty cell for each of them.
CPic_Table::SColumn& CPic_Table::NewColumn(std::size_t nColumn)
{
    // Columns skipped on the way are made as well: with 2 columns and 3 rows, asking for column 4
    // adds columns 2, 3 and 4 with 3 empty cells each. The row being filled is not counted, so its
    // cell is still to be added.
    while (m_store.columns.size() <= nColumn)
    {
        m_store.columns.emplace_back();
        for (std::size_t nRow = 0; nRow < m_store.nRows; ++nRow)
            m_store.columns.back().pText->Add({});
    }
    return m_store.columns[nColumn];
}

// A cell that spans columns is kept in its first; the columns it covers hold
// empty cells, given them where the row ends (EndRow) or where a later cell
// makes the column, so a span costs nothing in proportion to its columns. A
// span ends before a column that a row span above covers, so that no two
// cells overlap; a row span marks its columns covered for the rows below.
std::size_t CPic_Table::AddCell(std::size_t nColumn, const CPic_Cell& cell)
{
    auto nSpan = static_cast<std::size_t>(cell.GetSpan());
    if (cell.IsPicture())
        AddPicture(nColumn, cell.GetPicture());
    else
        AddText(nColumn, cell.GetText());
    // Most cells are a text or a picture and nothing more.
    if (!cell.HasSettings() && !cell.IsNumber())
        return 1;
    // Taken only now, because adding the text or picture is what makes sure the column exists, and
    // making one can move the columns in memory.
    SColumn& column = m_store.columns[nColumn];
    if (cell.HasAlign())
        column.aligns.emplace_back(m_store.nRows, cell.GetAlign());
    if (cell.HasVAlign())
        column.valigns.emplace_back(m_store.nRows, cell.GetVAlign());
    if (cell.HasStyle())
        column.styles.emplace_back(m_store.nRows, cell.GetStyle());
    if (cell.IsNumber())
        column.numbers.push_back(picture_detail::STableNumber{m_store.nRows, cell.GetValue(), cell.GetMantissaBits()});
    // Shortening nSpan also ends the loop. A cell in column 1 with span 4, where column 3 is
    // covered from above, gets span 2 and takes columns 1 and 2.
    for (std::size_t nCovered = nColumn + 1; nCovered < nColumn + nSpan; ++nCovered)
        if (m_store.Uncovered(nCovered) != nCovered)
            nSpan = nCovered - nColumn;
    if (nSpan > 1)
    {
        // Only spans still wider than one column after the cut are listed, so a row without an
        // entry here means a span of 1.
        column.spans.emplace_back(m_store.nRows, static_cast<int>(nSpan));
        // Several spanning cells in one row add that row once, which lets Rollback remove it with
        // a single pop.
        if (m_store.spanRows.empty() || m_store.spanRows.back() != m_store.nRows)
            m_store.spanRows.push_back(m_store.nRows);
    }
    if (cell.GetRowSpan() > 1)
    {
        column.rowSpans.emplace_back(m_store.nRows, cell.GetRowSpan());
        // The bound is exclusive: a cell of 3 rows placed in row 2 covers its columns until row 5,
        // that is, rows 3 and 4 below it.
        Cover(nColumn, nSpan, m_store.nRows + static_cast<std::size_t>(cell.GetRowSpan()));
    }
    return nSpan;
}

// Columns [nColumn, nColumn + nSpan) covered up to row nUntil.
void CPic_Table::Cover(std::size_t nColumn, std::size_t nSpan, std::size_t nUntil)
{
    std::vector<std::size_t>& coveredUntil = m_store.coveredUntil;
    if (coveredUntil.size() < nColumn + nSpan)
        coveredUntil.resize(nColumn + nSpan, 0);
    // The greater bound wins, so a shorter span never uncovers rows that a longer one still holds.
    for (std::size_t i = nColumn; i < nColumn + nSpan; ++i)
        coveredUntil[i] = std::max(coveredUntil[i], nUntil);
    m_store.nCoveredUntil = std::max(m_store.nCoveredUntil, nUntil);
}

void CPic_Table::AddPicture(std::size_t nColumn, const CPic& pic)
{
    SColumn& column = Column(nColumn);
    picture_detail::CTableText& texts = column.Writable();
    if (!pic.IsNull())
        column.pictures.emplace_back(m_store.nRows, pic);
    // The text gets an empty entry even for a picture, since a column's text must have one entry
    // per row for row numbers to match. A null picture thus ends up as an empty cell.
    texts.Add({});
}

// Columns the row left out get an empty cell.
void CPic_Table::EndRow(bool bHeader, std::size_t nFilled)
{
    for (std::size_t nColumn = nFilled; nColumn < m_store.columns.size(); ++nColumn)
        if (SColumn& column = m_store.columns[nColumn]; column.Text().Rows() == m_store.nRows)
            column.Writable().Add({});
    // Raised last: the steps above, and Rollback if one of them fails, still take this number as
    // the unfinished row.
    ++m_store.nRows;
    m_store.bHeader = m_store.bHeader || bHeader;
}

namespace
{

template <typename T>
std::size_t RowOf(const std::pair<std::size_t, T>& entry) noexcept
{
    return entry.first;
}
// Gives numbers the same row lookup as the pair lists, so DropFrom works on both.
std::size_t RowOf(const picture_detail::STableNumber& number) noexcept { return number.nRow; }

// Drops the entries of a list by row that are of row nRow or below it.
template <typename TList>
void DropFrom(TList& list, std::size_t nRow) noexcept
{
    // Popping from the back is enough because entries are appended in row order.
    while (!list.empty() && RowOf(list.back()) >= nRow)
        list.pop_back();
}

} // namespace

// Takes back a row that failed before EndRow counted it: columns beyond the nColumns to keep go,
// and the others lose whatever they hold for row m_store.nRows or later. With 2 rows kept, entries
// of row 2 are dropped and those of rows 0 and 1 stay.
void CPic_Table::Rollback(std::size_t nColumns) noexcept
{
    // The smaller count makes this resize only ever shrink, so it allocates nothing in a noexcept
    // function.
    m_store.columns.resize(std::min(nColumns, m_store.columns.size()));
    for (SColumn& column : m_store.columns)
    {
        // A column the row changed was made the builder's own first, so this writes no shared text.
        if (column.Text().Rows() > m_store.nRows)
            column.pText->Truncate(m_store.nRows);
        DropFrom(column.pictures, m_store.nRows);
        DropFrom(column.aligns, m_store.nRows);
        DropFrom(column.valigns, m_store.nRows);
        DropFrom(column.styles, m_store.nRows);
        DropFrom(column.spans, m_store.nRows);
        DropFrom(column.rowSpans, m_store.nRows);
        DropFrom(column.numbers, m_store.nRows);
    }
    if (!m_store.spanRows.empty() && m_store.spanRows.back() >= m_store.nRows)
        m_store.spanRows.pop_back();
    // Cover keeps only the greatest bound per column, so the dropped row's share cannot be
    // subtracted and has to be counted anew.
    Recover();
}

// What the rows kept cover, counted again from their row spans.
void CPic_Table::Recover() noexcept
{
    // Zeroed at its present size, not cleared, so that the calls to Cover below find the room they
    // need.
    m_store.coveredUntil.assign(m_store.coveredUntil.size(), 0);
    m_store.nCoveredUntil = 0;
    for (std::size_t nColumn = 0; nColumn < m_store.columns.size(); ++nColumn)
    {
        const SColumn& column = m_store.columns[nColumn];
        for (const auto& [nRow, nRows] : column.rowSpans)
        {
            // The width of a row span is kept apart, in spans, and only when above 1. A cell in
            // row 1 of column 0 with 3 rows and a span of 2 sets columns 0 and 1 covered until row
            // 4.
            const auto it = std::lower_bound(column.spans.begin(), column.spans.end(), nRow,
                                             [](const std::pair<std::size_t, int>& entry, std::size_t n)
                                             { return entry.first < n; });
            const auto nSpan =
                it != column.spans.end() && it->first == nRow ? static_cast<std::size_t>(it->second) : 1U;
            // Covered before, so the list has room and Cover allocates nothing.
            Cover(nColumn, nSpan, nRow + static_cast<std::size_t>(nRows));
        }
    }
}

CPic_Table& CPic_Table::SetFrameStyle(CPic_FrameStyle eStyle)
{
    // Ascii is kept as a null pointer, so the drawing side must take null as that style.
    m_settings.glyphs = eStyle == CPic_FrameStyle::Ascii ? nullptr : picture_detail::StyleGlyphs(eStyle);
    return *this;
}

CPic_Table& CPic_Table::SetFrameGlyphs(const CPic_FrameGlyphs& glyphs)
{
    // The table holds its own checked copy, so later changes to the caller's glyphs do not reach
    // it.
    m_settings.glyphs = std::make_shared<const CPic_FrameGlyphs>(picture_detail::CheckedGlyphs(glyphs));
    return *this;
}

CPic_Table& CPic_Table::SetEncoding(CPic_Encoding eEncoding)
{
    // An enum can hold a value outside its names through a cast, so each known one is compared.
    if (eEncoding != CPic_Encoding::Bytes && eEncoding != CPic_Encoding::Utf8 && eEncoding != CPic_Encoding::Auto &&
        eEncoding != CPic_Encoding::Utf8Graphemes)
        picture_detail::RefuseArgument("an encoding that is none of CPic_Encoding's");
    m_settings.eEncoding = eEncoding;
    return *this;
}

CPic_Table& CPic_Table::SetColumnStyle(int nColumn, const CPic_Style& style)
{
    FormatAt(nColumn).style = style;
    return *this;
}

CPic_Table& CPic_Table::SetRowStyle(int nRow, const CPic_Style& style)
{
    if (nRow < 0)
        picture_detail::RefuseIndex("a table row below 0");
    auto& rowStyles = m_settings.rowStyles;
    const auto it = std::lower_bound(rowStyles.begin(), rowStyles.end(), nRow,
                                     [](const std::pair<int, CPic_Style>& entry, int n) { return entry.first < n; });
    if (it != rowStyles.end() && it->first == nRow)
        it->second = style;
    else
        rowStyles.insert(it, {nRow, style});
    return *this;
}

CPic_Table& CPic_Table::SetHeaderStyle(const CPic_Style& style)
{
    m_settings.headerStyle = style;
    return *this;
}

CPic CPic_Table::Build() const { return CTableDraw(m_store, m_settings).Build(); }

std::ostream& operator<<(std::ostream& os, const CPic_Table& table) { return os << table.Build(); }

// The inner table is drawn here, once; rows or settings it gets afterwards do not show in this
// cell.
CPic_Cell::CPic_Cell(const CPic_Table& table) : m_pic(table.Build()), m_eKind(EKind::Picture) {}

CPic_Cell CPic_Cell::Span(int nColumns) const
{
    if (nColumns < 1)
        picture_detail::RefuseArgument("a cell's span below 1 column");
    CPic_Cell cell = *this;
    // Stored as the columns beyond the first, so 0 is an ordinary cell and Span(3) stores 2. The
    // change is made on a copy, and the cell it is called on stays as it was.
    cell.m_nMoreColumns = nColumns - 1;
    return cell;
}

CPic_Cell CPic_Cell::RowSpan(int nRows) const
{
    if (nRows < 1)
        picture_detail::RefuseArgument("a cell's row span below 1 row");
    CPic_Cell cell = *this;
    cell.m_nMoreRows = nRows - 1;
    // The flag follows the count both ways, so RowSpan(1) on a cell that spanned rows clears it
    // again.
    cell.m_nOwn = static_cast<std::uint8_t>(nRows > 1 ? cell.m_nOwn | kOwnRowSpan : cell.m_nOwn & ~kOwnRowSpan);
    return cell;
}
