#pragma once

#include "picture/detail/table_store.h"
#include "picture/pic.h"
#include "picture/pic_align.h"
#include "picture/pic_cell.h"
#include "picture/pic_frame_style.h"
#include "picture/pic_style.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// CPic_Table: builds a framed table of cells as a picture. Cells are texts,
// split into lines at '\n' (a final '\n' adds none) and each line aligned on
// its own, numbers, written as texts, or pictures, aligned as one block; a
// null picture or a missing cell is an empty cell, and an empty text one
// empty line. A column is as wide as its widest cell plus the padding on both
// sides, a row as tall as its tallest cell; a cell sits at the top of its row
// unless SetVerticalAlign says otherwise. Columns are separated by "|", and a
// header row is ruled off with "-" joined by "+", as are the rules that
// AddRule and SetRowRules ask for. Build frames the whole, so Unframe on the
// result gives the grid without its border:
//
//   CPic_Table table{"id", "name", "amount"};
//   table.SetAlign(2, CPic_Align::End).AddRow({1, "Ann", "3.50"}).AddRow({22, "Bo\nBoris", 12.5});
//   std::cout << table.Build();   // +---------------------+
//                                 // | id | name  | amount |
//                                 // |----+-------+--------|
//                                 // | 1  | Ann   |   3.50 |
//                                 // | 22 | Bo    |   12.5 |
//                                 // |    | Boris |        |
//                                 // +---------------------+
//
// The result is made of the library's four node kinds, a column of text cells
// as one string picture, and shares nothing that a later change to the
// builder could reach: Build may be called again after more rows are added,
// and earlier results stay as they were. Settings of a column may be made
// before the column has a cell; they cost nothing in proportion to its number.
class CPic_Table
{
public:
    CPic_Table() = default;
    // A header row; an empty header is none.
    CPic_Table(std::initializer_list<CPic_Cell> header);
    template <typename TRange, std::enable_if_t<picture_detail::IsCellRange<TRange>::value, int> = 0>
    explicit CPic_Table(const TRange& header)
    {
        AddCells(header, true);
    }

    CPic_Table& AddRow(std::initializer_list<CPic_Cell> cells);
    template <typename TRange, std::enable_if_t<picture_detail::IsCellRange<TRange>::value, int> = 0>
    CPic_Table& AddRow(const TRange& cells)
    {
        AddCells(cells, false);
        return *this;
    }

    // A rule across the table at this point, drawn as the header's. A rule
    // with no row above it or none below it is left out, and rules that fall
    // together (with each other, the header's or the row rules) are one.
    CPic_Table& AddRule();
    // A rule between every two rows below the header; off by default.
    CPic_Table& SetRowRules(bool bRowRules);

    // The alignment of every cell of a column, the header's too unless
    // SetHeaderAlign gives it its own; Start by default.
    CPic_Table& SetAlign(int nColumn, CPic_Align eAlign);
    CPic_Table& SetHeaderAlign(int nColumn, CPic_Align eAlign);
    // Where a cell stands in a row taller than it: Start (the top) by
    // default, Center with the smaller half of the gap above.
    CPic_Table& SetVerticalAlign(int nColumn, CPic_Align eAlign);
    // A line of the column's text cells longer than nWidth bytes is wrapped
    // as CPic::Wrapped wraps (lines within it are kept as they are); a picture
    // cell is never cropped and widens the column. nWidth < 1 throws
    // std::invalid_argument.
    CPic_Table& SetMaxWidth(int nColumn, int nWidth);
    // The column's content at least nWidth wide; nWidth < 0 throws std::invalid_argument.
    CPic_Table& SetMinWidth(int nColumn, int nWidth);
    // Each setting of a column throws std::out_of_range for a negative column.

    // Blanks on each side of every cell, 1 by default. A negative padding
    // throws std::invalid_argument.
    CPic_Table& SetPadding(int nPadding);

    // The border, the separators and the rules: the classic "+", "-" and
    // "|" (Ascii, by default), a box-drawing style, or glyphs of the
    // caller's with their junctions, each of one column (else
    // std::invalid_argument, and nothing changes). A border of glyphs meets
    // the separators and rules with its junctions, so it is drawn as lines
    // of its own, not a frame node: Unframe leaves such a table as it is.
    // Any border but Ascii reads the cells as UTF-8.
    //   table.SetFrameStyle(CPic_FrameStyle::Light)   ┌────────┬──────────┐
    //                                                 │ city   │ pop      │
    //                                                 ├────────┼──────────┤
    //                                                 │ Zürich │ 421878   │
    //                                                 │ 東京   │ 13960000 │
    //                                                 └────────┴──────────┘
    CPic_Table& SetFrameStyle(CPic_FrameStyle eStyle);
    CPic_Table& SetFrameGlyphs(const CPic_FrameGlyphs& glyphs);
    // How text cells are read: Bytes, a column a byte (the default), or
    // Utf8, read by the display rules and measured, wrapped and padded in
    // display columns, so that the table is a display picture.
    CPic_Table& SetEncoding(CPic_Encoding eEncoding);
    // The header row's cells written in a style; an empty style, the default, is none.
    CPic_Table& SetHeaderStyle(const CPic_Style& style);

    // The table as a picture; null for a table of no rows and no header. A
    // table wider or taller than INT_MAX, or a cell of more lines, throws
    // std::length_error.
    [[nodiscard]] CPic Build() const;

private:
    using SColumn = picture_detail::STableColumn;
    using SFormat = picture_detail::STableFormat;
    struct SLayout;

    // Adds a row of cells; where adding throws, the builder is left as it was.
    template <typename TRange>
    void AddCells(const TRange& cells, bool bHeader)
    {
        if (bHeader && std::begin(cells) == std::end(cells))
            return;
        const std::size_t nColumns = m_columns.size();
        try
        {
            std::size_t nColumn = 0;
            for (const auto& cell : cells)
            {
                if constexpr (picture_detail::IsTextRange<TRange>::value)
                    AddText(nColumn++, picture_detail::TextOf(cell));
                else if constexpr (picture_detail::IsPictureRange<TRange>::value)
                    AddPicture(nColumn++, cell);
                else
                    AddCell(nColumn++, cell);
            }
            EndRow(bHeader);
        }
        catch (...)
        {
            Rollback(nColumns);
            throw;
        }
    }
    void AddCell(std::size_t nColumn, const CPic_Cell& cell);
    void AddText(std::size_t nColumn, std::string_view text);
    void AddPicture(std::size_t nColumn, const CPic& pic);
    SColumn& Column(std::size_t nColumn);
    void EndRow(bool bHeader);
    void Rollback(std::size_t nColumns) noexcept;

    SFormat& FormatAt(int nColumn);
    [[nodiscard]] SFormat FormatOf(std::size_t nColumn) const;
    [[nodiscard]] SLayout Measure() const;
    [[nodiscard]] CPic PlaceColumn(std::size_t nColumn, const SLayout& layout) const;
    [[nodiscard]] CPic Separator(const SLayout& layout, std::string_view bar, std::string_view junction) const;
    [[nodiscard]] CPic BorderLine(const SLayout& layout, std::string_view left, std::string_view junction,
                                  std::string_view right) const;
    [[nodiscard]] bool IsDisplay() const noexcept;
    [[nodiscard]] const CPic_FrameGlyphs& Glyphs() const;

    std::vector<SColumn> m_columns;
    std::vector<std::pair<int, SFormat>> m_formats; // by column, the columns set alone
    std::vector<std::size_t> m_rules;               // the rows each added rule stands above
    std::size_t m_nRows = 0;                        // the header's included
    bool m_bHeader = false;
    bool m_bRowRules = false;
    int m_nPadding = 1;
    std::shared_ptr<const CPic_FrameGlyphs> m_glyphs; // null: the classic border
    CPic_Encoding m_eEncoding = CPic_Encoding::Bytes;
    CPic_Style m_headerStyle;
};
