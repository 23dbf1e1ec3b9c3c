#pragma once

// Not for callers: how a table builder keeps its cells and its columns' settings.

#include "picture/detail/table_text.h"
#include "picture/pic.h"
#include "picture/pic_align.h"
#include "picture/pic_frame_style.h"
#include "picture/pic_style.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace picture_detail
{

// A number cell, kept for the formats of its column.
struct STableNumber
{
    std::size_t nRow = 0;
    long double value = 0;
    int nMantissa = 0; // the bits of a floating-point type's significand; 0 for an integer
};

// A column's cells, one a row: their texts, shared with the pictures built
// from them and copied before the builder changes them where one still
// holds them; and, by row, the cells that are pictures (their text left empty), that
// have an alignment of their own (across in aligns, down in valigns) or a
// style of their own, that span more than this column (the columns they
// cover hold empty cells), that span more than their row (the cells they
// cover below are empty too), and that are numbers.
struct STableColumn
{
    std::shared_ptr<CTableText> pText = std::make_shared<CTableText>();
    std::vector<std::pair<std::size_t, CPic>> pictures;
    std::vector<std::pair<std::size_t, CPic_Align>> aligns;
    std::vector<std::pair<std::size_t, CPic_Align>> valigns;
    std::vector<std::pair<std::size_t, CPic_Style>> styles;
    std::vector<std::pair<std::size_t, int>> spans;
    std::vector<std::pair<std::size_t, int>> rowSpans;
    std::vector<STableNumber> numbers;

    [[nodiscard]] const CTableText& Text() const noexcept { return *pText; }
    // The texts to change, made the builder's own first.
    [[nodiscard]] CTableText& Writable()
    {
        if (pText.use_count() > 1)
            pText = std::make_shared<CTableText>(*pText);
        return *pText;
    }
};

// How a column is laid out.
struct STableFormat
{
    CPic_Align eAlign = CPic_Align::Start;
    CPic_Align eHeaderAlign = CPic_Align::Start;
    bool bHeaderAlign = false; // else the header follows eAlign
    CPic_Align eVertical = CPic_Align::Start;
    int nMaxWidth = 0; // 0: no limit
    int nMinWidth = 0;
    int nPrecision = -1;     // decimals of floating-point cells; -1: their shortest form
    std::string strGrouping; // between groups of three integer digits; empty: none
    int nPadLeft = -1;       // -1: the table's padding
    int nPadRight = -1;
    int nPadTop = 0; // blank lines above and below each cell
    int nPadBottom = 0;
    CPic_Overflow eOverflow = CPic_Overflow::Wrap;
    CPic_Style style; // the column's cells
};

// What a builder has been given, row by row: its columns of cells, how many
// rows they hold (the header's included), whether the first is a header,
// the rows that have a spanning cell, and the rows each added rule stands
// above; and, for the rows still to come, the row below the last that a
// row span covers in each column (0 where none does) and the greatest of
// them. Every column holds a cell for every row.
struct STableStore
{
    std::vector<STableColumn> columns;
    std::vector<std::size_t> spanRows;
    std::vector<std::size_t> rules;
    std::vector<std::size_t> coveredUntil;
    std::size_t nCoveredUntil = 0;
    std::size_t nRows = 0;
    bool bHeader = false;

    // Whether a row span above reaches the row being added.
    [[nodiscard]] bool IsCovered() const noexcept { return nRows < nCoveredUntil; }
    // The first column from nColumn that no row span above covers in the row being added.
    [[nodiscard]] std::size_t Uncovered(std::size_t nColumn) const noexcept
    {
        if (!IsCovered())
            return nColumn;
        while (nColumn < coveredUntil.size() && coveredUntil[nColumn] > nRows)
            ++nColumn;
        return nColumn;
    }
};

// How a table is laid out as a whole: the settings of its columns and rows,
// its borders, rules, separator, width, encoding and header style. The
// builder sets them; the drawing and the Markdown writer are handed them.
struct STableSettings
{
    std::vector<std::pair<int, STableFormat>> formats; // by column, the columns set alone
    std::vector<std::pair<int, CPic_Align>> rowAligns; // by row
    std::vector<std::pair<int, CPic_Style>> rowStyles; // by row
    bool bRowRules = false;
    int nPadding = 1;
    std::shared_ptr<const CPic_FrameGlyphs> glyphs; // null: the classic border
    CPic_Encoding eEncoding = CPic_Encoding::Auto;
    CPic_Style headerStyle;
    bool bBorders = true;
    std::optional<bool> headerRule; // none: as the borders
    bool bSeparator = false;        // else the style's bar
    std::string strSeparator;
    int nWidth = 0; // 0: no limit

    // A column's format: its own where it was set, else the defaults.
    [[nodiscard]] STableFormat FormatOf(std::size_t nColumn) const;
    [[nodiscard]] const CPic_FrameGlyphs& Glyphs() const;
    [[nodiscard]] std::string SeparatorText() const;
    // Whether the table's text is display text (its encoding, its border, and
    // under Auto the cells' bytes).
    [[nodiscard]] bool IsDisplay(const STableStore& store) const noexcept;
    // How a cell of row nRow is aligned: its own alignment (pOwn, where it
    // has one), else its row's, else its column's (the header's own for the
    // header, where it is set).
    [[nodiscard]] CPic_Align AlignOf(const CPic_Align* pOwn, std::size_t nRow, bool bHeader,
                                     const STableFormat& format) const;
    // The rows a rule follows, one entry a row: the header's (by default
    // where there are borders), the row rules, and the added ones with rows
    // on both sides.
    [[nodiscard]] std::vector<char> RulesAfter(const STableStore& store) const;
    // A cell's style: its own (pOwn, where it has one) over its row's over
    // its column's over the header's (for the header), each written over the
    // next as CPic_Style::Over writes them.
    [[nodiscard]] CPic_Style StyleOf(const CPic_Style* pOwn, std::size_t nRow, bool bHeader,
                                     const STableFormat& format) const;
    // Whether any cell of a column can have a style: its own, a row's, the
    // header's or the column's.
    [[nodiscard]] bool MayStyle(const STableColumn& column, bool bHeader, const STableFormat& format) const noexcept;
};

} // namespace picture_detail
