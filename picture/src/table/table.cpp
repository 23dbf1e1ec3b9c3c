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
    if (m_store.rules.empty() || m_store.rules.back() != m_store.nRows)
        m_store.rules.push_back(m_store.nRows);
    return *this;
}

CPic_Table& CPic_Table::SetRowRules(bool bRowRules)
{
    m_settings.bRowRules = bRowRules;
    return *this;
}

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
    return SetGrouping(nColumn, chSeparator == 0 ? std::string_view() : std::string_view(&chSeparator, 1));
}

CPic_Table& CPic_Table::SetGrouping(int nColumn, std::string_view separator)
{
    if (nColumn >= 0 && !separator.empty() && !picture_detail::IsGroupingText(separator))
        picture_detail::RefuseArgument("a digit grouping separator that is a digit, sign, point or control");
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
    static_cast<void>(picture_detail::SeparatorGlyphs(strSeparator));
    m_settings.strSeparator = std::move(strSeparator);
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
CPic_Table::SColumn& CPic_Table::Column(std::size_t nColumn)
{
    while (m_store.columns.size() <= nColumn)
    {
        m_store.columns.emplace_back();
        m_store.columns.back().ends.assign(m_store.nRows, 0);
    }
    return m_store.columns[nColumn];
}

// A cell that spans columns is kept in its first; the columns it covers hold
// empty cells, given them where the row ends (EndRow) or where a later cell
// makes the column, so a span costs nothing in proportion to its columns.
std::size_t CPic_Table::AddCell(std::size_t nColumn, const CPic_Cell& cell)
{
    const auto nSpan = static_cast<std::size_t>(cell.GetSpan());
    if (cell.IsPicture())
        AddPicture(nColumn, cell.GetPicture());
    else
        AddText(nColumn, cell.GetText());
    // Most cells are a text or a picture and nothing more.
    if (!cell.HasSettings() && !cell.IsNumber())
        return 1;
    SColumn& column = m_store.columns[nColumn];
    if (cell.HasAlign())
        column.aligns.emplace_back(m_store.nRows, cell.GetAlign());
    if (cell.HasVAlign())
        column.valigns.emplace_back(m_store.nRows, cell.GetVAlign());
    if (cell.HasStyle())
        column.styles.emplace_back(m_store.nRows, cell.GetStyle());
    if (cell.IsNumber())
        column.numbers.push_back(picture_detail::STableNumber{m_store.nRows, cell.GetValue(), cell.GetMantissaBits()});
    if (nSpan > 1)
    {
        column.spans.emplace_back(m_store.nRows, cell.GetSpan());
        if (m_store.spanRows.empty() || m_store.spanRows.back() != m_store.nRows)
            m_store.spanRows.push_back(m_store.nRows);
    }
    return nSpan;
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
        column.pictures.emplace_back(m_store.nRows, pic);
    column.ends.push_back(column.strText.size());
}

// Columns the row left out get an empty cell.
void CPic_Table::EndRow(bool bHeader)
{
    for (SColumn& column : m_store.columns)
        if (column.ends.size() == m_store.nRows)
            column.ends.push_back(column.strText.size());
    ++m_store.nRows;
    m_store.bHeader = m_store.bHeader || bHeader;
}

void CPic_Table::Rollback(std::size_t nColumns) noexcept
{
    m_store.columns.resize(std::min(nColumns, m_store.columns.size()));
    for (SColumn& column : m_store.columns)
    {
        column.ends.resize(std::min(column.ends.size(), m_store.nRows));
        column.strText.resize(column.ends.empty() ? 0 : column.ends.back());
        while (!column.pictures.empty() && column.pictures.back().first >= m_store.nRows)
            column.pictures.pop_back();
        while (!column.aligns.empty() && column.aligns.back().first >= m_store.nRows)
            column.aligns.pop_back();
        while (!column.valigns.empty() && column.valigns.back().first >= m_store.nRows)
            column.valigns.pop_back();
        while (!column.styles.empty() && column.styles.back().first >= m_store.nRows)
            column.styles.pop_back();
        while (!column.spans.empty() && column.spans.back().first >= m_store.nRows)
            column.spans.pop_back();
        while (!column.numbers.empty() && column.numbers.back().nRow >= m_store.nRows)
            column.numbers.pop_back();
    }
    if (!m_store.spanRows.empty() && m_store.spanRows.back() >= m_store.nRows)
        m_store.spanRows.pop_back();
}

CPic_Table& CPic_Table::SetFrameStyle(CPic_FrameStyle eStyle)
{
    m_settings.glyphs = eStyle == CPic_FrameStyle::Ascii ? nullptr : picture_detail::StyleGlyphs(eStyle);
    return *this;
}

CPic_Table& CPic_Table::SetFrameGlyphs(const CPic_FrameGlyphs& glyphs)
{
    m_settings.glyphs = std::make_shared<const CPic_FrameGlyphs>(picture_detail::CheckedGlyphs(glyphs));
    return *this;
}

CPic_Table& CPic_Table::SetEncoding(CPic_Encoding eEncoding)
{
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

CPic_Cell::CPic_Cell(const CPic_Table& table) : m_pic(table.Build()), m_eKind(EKind::Picture) {}

CPic_Cell CPic_Cell::Span(int nColumns) const
{
    if (nColumns < 1)
        picture_detail::RefuseArgument("a cell's span below 1 column");
    CPic_Cell cell = *this;
    cell.m_nSpan = nColumns;
    return cell;
}
