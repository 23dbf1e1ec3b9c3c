#pragma once

// Not for callers: what every export of a table (Markdown, CSV, HTML,
// LaTeX) writes, read one way for all of them, so that they show the same
// cells: each cell's text as the table reads it, where it starts, the
// columns it covers and its alignment, the header, and where rules stand.

#include "picture/detail/table_store.h"
#include "table/table_cells.h"

#include <cstddef>
#include <string>
#include <vector>

namespace picture_detail
{

// A cell as an export writes it. Its text is the cell's as Build reads it: a
// byte table's bytes as given, a display table's lines read by the display
// rules (a control or an ill-formed part as U+FFFD), a number as its
// column's formats write it, a picture's rows without styles or trailing
// blanks; lines end in '\n' but the last. A spanning cell covers nSpan
// columns from nColumn (a span past the last column ends there), and the
// cells of the columns it covers are left out; it covers nRows rows (a span
// past the last row ends there), and in the rows below it stands as a
// covered cell of no text, of its columns, that the row it starts in is
// nOrigin.
struct SExportCell
{
    std::string strText;
    std::size_t nColumn = 0;
    std::size_t nSpan = 1;
    std::size_t nRows = 1;
    CPic_Align eAlign = CPic_Align::Start;
    bool bCovered = false;
    std::size_t nOrigin = 0;
};

// Reads a table's rows from the top for an export.
class CExportRows
{
public:
    CExportRows(const STableStore& store, const STableSettings& settings);
    // Its cursors refer to its own formats, so it stays where it is made.
    CExportRows(const CExportRows&) = delete;
    CExportRows& operator=(const CExportRows&) = delete;
    CExportRows(CExportRows&&) = delete;
    CExportRows& operator=(CExportRows&&) = delete;
    ~CExportRows() = default;

    [[nodiscard]] std::size_t Columns() const noexcept { return m_cursors.size(); }
    [[nodiscard]] std::size_t Rows() const noexcept { return m_store.nRows; }
    [[nodiscard]] bool HasHeader() const noexcept { return m_store.bHeader; }
    // Each column's format, as Build lays it out.
    [[nodiscard]] const std::vector<STableFormat>& Formats() const noexcept { return m_formats; }
    // Whether a rule follows row nRow, as Build draws one.
    [[nodiscard]] bool RuleAfter(std::size_t nRow) const noexcept { return m_ruleAfter[nRow] != 0; }
    [[nodiscard]] bool HasBorders() const noexcept { return m_settings.bBorders; }
    // Whether the separator between columns holds the border's bar.
    [[nodiscard]] bool HasBars() const;

    // The cells of the next row, in order.
    [[nodiscard]] const std::vector<SExportCell>& Next();
    // Whether a cell of the rows read spans past them in a column, so that a
    // rule after them stops there.
    [[nodiscard]] bool ContinuesBelow(std::size_t nColumn) const noexcept { return m_coveredUntil[nColumn] > m_nRow; }

private:
    void Read(std::string_view text, std::string& strOut);

    const STableStore& m_store;
    const STableSettings& m_settings;
    std::vector<STableFormat> m_formats;
    std::vector<CCellCursor> m_cursors;
    std::vector<char> m_ruleAfter;
    CCellText m_reader;
    std::vector<SExportCell> m_row;
    // By column, the row below the last a cell spanning rows covers, and
    // where a covering cell starts, its span and its row.
    std::vector<std::size_t> m_coveredUntil;
    std::vector<std::size_t> m_coverSpan;
    std::vector<std::size_t> m_coverOrigin;
    std::size_t m_nRow = 0;
    std::string m_strClean;
};

} // namespace picture_detail
