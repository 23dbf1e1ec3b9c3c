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
    picture_detail::CheckNotNegative(nPadding, "padding");
    m_nPadding = nPadding;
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

CPic_Table& CPic_Table::SetRowAlign(int nRow, CPic_Align eAlign)
{
    if (nRow < 0)
        picture_detail::RefuseIndex("a table row below 0");
    const auto it = std::lower_bound(m_rowAligns.begin(), m_rowAligns.end(), nRow,
                                     [](const std::pair<int, CPic_Align>& entry, int n) { return entry.first < n; });
    if (it != m_rowAligns.end() && it->first == nRow)
        it->second = eAlign;
    else
        m_rowAligns.insert(it, {nRow, eAlign});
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
    m_bBorders = bBorders;
    return *this;
}

CPic_Table& CPic_Table::SetHeaderRule(bool bHeaderRule)
{
    m_headerRule = bHeaderRule;
    return *this;
}

CPic_Table& CPic_Table::SetColumnSeparator(std::string_view separator)
{
    std::string strSeparator(separator);
    static_cast<void>(picture_detail::SeparatorGlyphs(strSeparator));
    m_strSeparator = std::move(strSeparator);
    m_bSeparator = true;
    return *this;
}

CPic_Table& CPic_Table::SetWidth(int nWidth)
{
    if (nWidth < 0)
        picture_detail::RefuseArgument("a table width below 0");
    m_nWidth = nWidth;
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
    SColumn& column = m_columns[nColumn];
    if (cell.HasAlign())
        column.aligns.emplace_back(m_nRows, cell.GetAlign());
    if (cell.IsNumber())
        column.numbers.push_back(picture_detail::STableNumber{m_nRows, cell.GetValue(), cell.GetMantissaBits()});
    if (nSpan > 1)
    {
        column.spans.emplace_back(m_nRows, cell.GetSpan());
        if (m_spanRows.empty() || m_spanRows.back() != m_nRows)
            m_spanRows.push_back(m_nRows);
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
        while (!column.aligns.empty() && column.aligns.back().first >= m_nRows)
            column.aligns.pop_back();
        while (!column.spans.empty() && column.spans.back().first >= m_nRows)
            column.spans.pop_back();
        while (!column.numbers.empty() && column.numbers.back().nRow >= m_nRows)
            column.numbers.pop_back();
    }
    if (!m_spanRows.empty() && m_spanRows.back() >= m_nRows)
        m_spanRows.pop_back();
}

CPic_Table& CPic_Table::SetFrameStyle(CPic_FrameStyle eStyle)
{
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
    if (eEncoding != CPic_Encoding::Bytes && eEncoding != CPic_Encoding::Utf8 && eEncoding != CPic_Encoding::Auto)
        picture_detail::RefuseArgument("an encoding that is none of CPic_Encoding's");
    m_eEncoding = eEncoding;
    return *this;
}

CPic_Table& CPic_Table::SetHeaderStyle(const CPic_Style& style)
{
    m_headerStyle = style;
    return *this;
}

// A border of glyphs is display text. Under Auto, so is a separator of other
// than ASCII, and text of UTF-8 outside ASCII: an ASCII table pays one pass
// over its bytes, and only text with a byte outside ASCII is read further.
bool CPic_Table::IsDisplay() const noexcept
{
    if (m_eEncoding == CPic_Encoding::Utf8 || m_glyphs != nullptr)
        return true;
    if (m_eEncoding == CPic_Encoding::Bytes)
        return false;
    if (picture_detail::HasByteAbove7F(m_strSeparator))
        return true;
    bool bOutside = false;
    for (const SColumn& column : m_columns)
    {
        if (!picture_detail::HasByteAbove7F(column.strText))
            continue;
        // Cell by cell, so that two ill-formed halves do not pass for a character.
        std::size_t nBegin = 0;
        for (const std::size_t nEnd : column.ends)
        {
            if (!picture_detail::IsWellFormedUtf8(std::string_view(column.strText).substr(nBegin, nEnd - nBegin)))
                return false;
            nBegin = nEnd;
        }
        bOutside = true;
    }
    for (const auto& [nColumn, format] : m_formats)
    {
        if (!picture_detail::HasByteAbove7F(format.strGrouping))
            continue;
        if (static_cast<std::size_t>(nColumn) < m_columns.size() &&
            !m_columns[static_cast<std::size_t>(nColumn)].numbers.empty())
            bOutside = true;
    }
    return bOutside;
}

std::string CPic_Table::SeparatorText() const { return m_bSeparator ? m_strSeparator : Glyphs().strVertical; }

const CPic_FrameGlyphs& CPic_Table::Glyphs() const
{
    static const CPic_FrameGlyphs kClassic{};
    return m_glyphs != nullptr ? *m_glyphs : kClassic;
}

CPic CPic_Table::Build() const { return CTableDraw(*this).Build(); }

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
