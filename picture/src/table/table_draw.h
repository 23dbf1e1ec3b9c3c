#pragma once

// Not for callers: how a table builder's cells and settings become a
// picture. The table is measured first, its columns fitted to its width,
// then drawn in segments from the top: runs of rows without spanning cells
// as columns of text beside shared separators, each row with a spanning
// cell as a row of its cells, the rows that cells spanning rows join as a
// block cut along the lines that run through it, and the rules beside such
// rows as lines of their own, with a junction only where a line continues.

#include "picture/detail/table_store.h"
#include "picture/pic.h"
#include "table/table_cells.h"
#include "text/align.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace picture_detail
{

// A character of a column separator: a bar of the border's style (a
// junction on a rule), or another character (the rule's line on a rule).
struct SSeparatorGlyph
{
    std::string strGlyph;
    bool bBar = false;
};

// The characters of a separator, each of one column as it prints (else
// std::invalid_argument); bBar is set by the caller.
[[nodiscard]] std::vector<SSeparatorGlyph> SeparatorGlyphs(std::string_view separator);

} // namespace picture_detail

// Draws a table from the cells and settings it is handed, in three passes,
// each in a file of its own: measure (table_measure.cpp: each column's
// width and each row's height, fitted to the table's width), place
// (table_place.cpp: each cell padded and aligned in its place) and draw
// (table_draw.cpp: the columns beside their separators, rules and borders).
// It holds references to the builder's store and settings, so it lives
// within one Build.
class CTableDraw
{
public:
    CTableDraw(const picture_detail::STableStore& store, const picture_detail::STableSettings& settings);

    [[nodiscard]] CPic Build() const;

private:
    using SFormat = picture_detail::STableFormat;
    using STableCell = picture_detail::STableCell;
    using CColumnRuns = picture_detail::CColumnRuns;

    // Each cell's columns of a display column whose cells print as they stand.
    using TColumns = std::shared_ptr<const std::vector<std::uint32_t>>;

    // What is measured before the table is drawn.
    struct SLayout
    {
        std::vector<int> widths;    // each column's content, without its padding
        std::vector<int> maxWidths; // where each column's text wraps; 0 for none
        std::vector<int> pinned;    // the least each column can be: its least width and widest picture
        std::vector<int> heights;   // each row's
        std::vector<char> ruleAfter;
        std::vector<char> split;       // whether a column has text cells of other than one line
        std::vector<TColumns> columns; // where a display column is drawn as it is stored, its cells' columns
        std::int64_t nWidth = 0;       // the whole table's
        int nGridHeight = 0;           // the rows and rules, without the border
        std::size_t nRules = 0;
        bool bFitted = false; // measured to fit the table's width
    };

    // A cell that spans columns or rows, measured after the columns it
    // covers; in a block, any cell, by the rows and columns it covers.
    struct SSpanCell
    {
        std::size_t nRow = 0;
        std::size_t nColumn = 0;
        std::size_t nSpan = 1;
        std::size_t nRows = 1;
    };

    // The rows [nFirst, nEnd) that cells spanning rows join: which cell
    // covers each place, row by row, and the cells that span, by index. A
    // place of a cell that spans nothing, the most of them, is its own owner
    // (kPlain and its offset), its cell read again where it is drawn.
    struct SBlock
    {
        static constexpr std::size_t kPlain = std::size_t{1} << (8 * sizeof(std::size_t) - 1);

        std::size_t nFirst = 0;
        std::size_t nEnd = 0;
        std::vector<std::size_t> owners;
        std::vector<SSpanCell> places;
        std::vector<STableCell> cells;

        [[nodiscard]] std::size_t Owner(std::size_t nRow, std::size_t nColumn, std::size_t nColumns) const
        {
            return owners[(nRow - nFirst) * nColumns + nColumn];
        }
        // The cell spanning from a place, or null for a place of a cell that spans nothing.
        [[nodiscard]] const SSpanCell* SpanAt(std::size_t nRow, std::size_t nColumn, std::size_t nColumns) const
        {
            const std::size_t nOwner = Owner(nRow, nColumn, nColumns);
            return (nOwner & kPlain) != 0 ? nullptr : &places[nOwner];
        }
    };

    // A part of a block, rows [nRow0, nRow1) by columns [nColumn0, nColumn1).
    struct SRegion
    {
        std::size_t nRow0;
        std::size_t nRow1;
        std::size_t nColumn0;
        std::size_t nColumn1;
    };

    // Where a cell is placed: its padding, the content's width and height,
    // and how its lines are aligned and wrapped. A line of it is the left
    // padding, the line aligned in the inner width, and blanks to the full.
    struct SCellPlace
    {
        int nLeft = 0;
        int nInner = 0;
        int nRight = 0;
        int nHeight = 0;
        CPic_Align eAlign = CPic_Align::Start;
        CPic_Align eVertical = CPic_Align::Start;
        int nMaxWidth = 0;
        int nTop = 0; // blank lines above and below the content, within nHeight
        int nBottom = 0;
        CPic_Overflow eOverflow = CPic_Overflow::Wrap;
        bool bSplit = true;

        void Line(CColumnRuns& into, std::string_view line, std::size_t nColumns) const
        {
            const int nBefore = nLeft + picture_detail::GapBefore(eAlign, nInner - static_cast<int>(nColumns));
            into.Line(line, static_cast<int>(nColumns), nBefore, nLeft + nInner + nRight);
        }
    };

    // A size of the table, refused where it passes INT_MAX.
    [[nodiscard]] static int ToInt(std::int64_t nSize);

    // Measure (table_measure.cpp).
    [[nodiscard]] SLayout Measure(const std::vector<int>& maxWidths, bool bFitted) const;
    [[nodiscard]] bool HasStoredTexts(std::size_t nColumn) const;
    [[nodiscard]] std::size_t LongestOneLine(std::size_t nColumn, TColumns& pColumns) const;
    void MeasureColumn(std::size_t nColumn, SLayout& layout, std::vector<SSpanCell>& spans, std::string& strLine,
                       std::string& strClean) const;
    void WidenForSpans(std::vector<SSpanCell>& spans, SLayout& layout, std::string& strLine,
                       std::string& strClean) const;
    void MarkRules(SLayout& layout) const;
    void Total(SLayout& layout) const;
    [[nodiscard]] SLayout Fitted() const;
    [[nodiscard]] SLayout AtLevel(const SLayout& natural, const std::vector<int>& maxWidths, int nLevel) const;
    [[nodiscard]] SLayout LowerToFit(const SLayout& natural, const std::vector<int>& maxWidths, int nHigh) const;
    [[nodiscard]] int Full(std::size_t nColumn, const SLayout& layout) const;
    [[nodiscard]] int SpanFull(std::size_t nColumn, std::size_t nSpan, const SLayout& layout) const;
    [[nodiscard]] int SpanMaxWidth(std::size_t nColumn, std::size_t nSpan, const SLayout& layout) const;

    // Place (table_place.cpp).
    [[nodiscard]] CPic_Align AlignOf(const STableCell& cell, std::size_t nColumn) const;
    [[nodiscard]] CPic_Style StyleOf(const STableCell& cell, std::size_t nColumn) const;
    void PlaceCell(CColumnRuns& runs, const STableCell& cell, const SCellPlace& place, std::string& strLine,
                   std::string& strClean) const;
    void PlacePicture(CColumnRuns& runs, const CPic& pic, const SCellPlace& place) const;
    void PlaceText(CColumnRuns& into, std::string_view text, const SCellPlace& place, std::string& strLine,
                   std::string& strClean) const;
    [[nodiscard]] SCellPlace ColumnPlace(std::size_t nColumn, const SLayout& layout) const;
    [[nodiscard]] CPic PlaceColumn(std::size_t nColumn, const SLayout& layout, std::size_t nFirst,
                                   std::size_t nEnd) const;
    [[nodiscard]] bool IsStored(std::size_t nColumn, const SLayout& layout) const;
    [[nodiscard]] CPic StoredColumn(std::size_t nColumn, const SLayout& layout, std::size_t nFirst, std::size_t nEnd,
                                    const std::shared_ptr<const std::vector<int>>& pRules) const;
    void PlaceStyledRuns(CColumnRuns& runs, picture_detail::CCellCursor& cursor, std::size_t nColumn,
                         const SLayout& layout, std::size_t nFirst, std::size_t nEnd, SCellPlace& place) const;
    [[nodiscard]] CPic SpanRow(const SLayout& layout, std::size_t nRow) const;
    [[nodiscard]] CPic RegionColumn(const SLayout& layout, const SBlock& block, const SRegion& region) const;
    [[nodiscard]] CPic PlaceSpanning(const SLayout& layout, const STableCell& cell, std::size_t nColumn,
                                     std::size_t nSpan, int nHeight) const;

    // Blocks of rows that row spans join (table_blocks.cpp).
    void FindRowSpans();
    [[nodiscard]] SBlock BlockOf(std::size_t nFirst, std::size_t nEnd) const;
    static void Cover(SBlock& block, std::size_t nRow, std::size_t nColumn, const STableCell& cell,
                      std::size_t nColumns);
    [[nodiscard]] CPic Block(const SLayout& layout, std::size_t nFirst, std::size_t nEnd) const;
    [[nodiscard]] CPic RegionCell(const SLayout& layout, const SBlock& block, const SRegion& region) const;
    [[nodiscard]] std::vector<std::size_t> Cuts(const SBlock& block, const SRegion& region, bool bRows) const;
    [[nodiscard]] CPic Joined(const SLayout& layout, const SBlock& block, const SRegion& region, bool bRows,
                              const std::vector<std::size_t>& cuts, std::vector<CPic>& parts) const;
    [[nodiscard]] CPic BlockRule(const SLayout& layout, const SBlock& block, std::size_t nBoundary,
                                 const SRegion& region) const;
    [[nodiscard]] CPic BlockSeparator(const SLayout& layout, const SBlock& block, std::size_t nBoundary,
                                      const SRegion& region) const;
    [[nodiscard]] int RowsHeight(const SLayout& layout, std::size_t nRow, std::size_t nRows) const;
    [[nodiscard]] std::vector<char> Crossed(std::size_t nColumn) const;
    [[nodiscard]] CPic Side(const SLayout& layout, std::size_t nColumn, std::string_view junction) const;
    [[nodiscard]] const std::string& Junction(bool bUp, bool bDown, bool bLeft, bool bRight) const;

    // Draw (table_draw.cpp).
    [[nodiscard]] picture_detail::CCellCursor Cursor(std::size_t nColumn, std::size_t nRow) const;
    [[nodiscard]] std::vector<char> Boundaries(std::size_t nRow) const;
    [[nodiscard]] CPic Strip(const SLayout& layout, std::size_t nFirst, std::size_t nEnd) const;
    [[nodiscard]] CPic RuleLine(const SLayout& layout, std::size_t nRow) const;
    [[nodiscard]] CPic BorderLine(const SLayout& layout, std::string_view left, std::string_view tee,
                                  std::string_view right, std::size_t nRow) const;
    [[nodiscard]] CPic Separator(const SLayout& layout, std::size_t nFirst, std::size_t nEnd, std::string_view bar,
                                 std::string_view junction) const;

    const picture_detail::STableStore& m_store;
    const picture_detail::STableSettings& m_settings;
    const CPic_FrameGlyphs& m_glyphs;
    std::vector<SFormat> m_formats; // each column's
    // The texts of each column's numbers in its formats, written once; empty for a column without formats.
    std::vector<picture_detail::SFormattedNumbers> m_numbers;
    std::vector<int> m_padLeft;
    std::vector<int> m_padRight;
    std::vector<int> m_padTop;
    std::vector<int> m_padBottom;
    std::vector<char> m_mayStyle; // whether a column's cells can have a style
    // Whether a column's text cells are drawn as they are stored, where each
    // is one line: with no picture, style, alignment or format of their own.
    std::vector<char> m_stored;
    std::vector<picture_detail::SSeparatorGlyph> m_separator;
    // The cells that span rows, by row then column, each clipped to the
    // table, the most rows one spans, and the blocks of rows they join.
    std::vector<SSpanCell> m_rowSpans;
    std::size_t m_nLongestRowSpan = 1;
    std::vector<std::pair<std::size_t, std::size_t>> m_blocks;
    picture_detail::CCellText m_cells;
    std::size_t m_nRows;
    std::size_t m_nColumns;
};
