#pragma once

#include "picture/detail/table_store.h"
#include "picture/pic.h"
#include "picture/pic_align.h"
#include "picture/pic_cell.h"
#include "picture/pic_frame_style.h"
#include "picture/pic_style.h"

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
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
// A cell may span columns and carry its own alignment, over its row's
// (SetRowAlign) and its column's. A spanning cell covers its columns and the
// separators between them, and where it is wider than they are together the
// last of them widens; rules show a junction only where a separator
// continues above or below:
//
//   CPic_Table t{"item", "qty", "price"};
//   t.AddRow({"tea", 2, 3}).AddRule().AddRow({CPic_Cell("total").Span(2).Aligned(CPic_Align::End), 6});
//                                  // +--------------------+
//                                  // | item | qty | price |
//                                  // |------+-----+-------|
//                                  // | tea  | 2   | 3     |
//                                  // |------+-----+-------|
//                                  // |      total | 6     |
//                                  // +--------------------+
//
// A table stands where a picture is expected: it converts to the picture
// Build gives, so std::cout << table, Above(title, table) and a table as a
// cell of another all build it.
//
// The result is made of the library's four byte node kinds (a display table
// also of UTF-8 and styled nodes), a column of text cells as one string
// picture, and shares nothing that a later change to the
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

    // The alignment of a row's cells, over their columns' (a cell's own is
    // over it). Rows count from 0 in the order they were added, the header
    // first where there is one; a negative row throws std::out_of_range.
    CPic_Table& SetRowAlign(int nRow, CPic_Align eAlign);

    // Floating-point cells of a column written in fixed notation with
    // nDecimals digits after the point, as std::to_chars writes them, with
    // no locale: 99.8 is "99.80" and 1e7 "10000000.00" at 2. Integers are
    // unchanged; a long double beyond a double's range keeps its shortest
    // form. nDecimals outside [0, kMaxPrecision] throws std::invalid_argument.
    static constexpr int kMaxPrecision = 100;
    CPic_Table& SetPrecision(int nColumn, int nDecimals);
    // The integer digits of a column's number cells grouped in threes with
    // chSeparator between groups: 1234567 is "1,234,567" with ','; a number
    // written with an exponent is left as it is. A digit, '-', '.', '\n' or
    // a control character throws std::invalid_argument; 0 groups none.
    CPic_Table& SetGrouping(int nColumn, char chSeparator);
    // The same with a text between groups, e.g. U+202F or "’"; its characters
    // are refused as the single one is, and an empty text groups none.
    CPic_Table& SetGrouping(int nColumn, std::string_view separator);

    // Blanks on each side of every cell, 1 by default. A negative padding
    // throws std::invalid_argument.
    CPic_Table& SetPadding(int nPadding);
    // Blanks on the left and the right of a column's cells, over the table's padding.
    CPic_Table& SetPadding(int nColumn, int nLeft, int nRight);
    // The same, and blank lines above and below each of the column's cells
    // (none by default): a row is as tall as its tallest cell with them.
    CPic_Table& SetPadding(int nColumn, int nLeft, int nRight, int nTop, int nBottom);
    // What a line longer than the column's greatest width (SetMaxWidth, or
    // the one SetWidth gives it) becomes: wrapped (Wrap, the default), cut
    // with "…" or "..." (Ellipsis) or cut (Clip); see CPic_Overflow. A value
    // outside the enum throws std::invalid_argument.
    CPic_Table& SetOverflow(int nColumn, CPic_Overflow eOverflow);

    // With false, no border and no header rule (unless SetHeaderRule asks
    // for it), only the cells, the column separators between them and the
    // rules that AddRule and SetRowRules ask for, across the table's width:
    //   SetBorders(false).SetColumnSeparator("  ").SetPadding(0)   opt  what
    //                                                              -h   help
    CPic_Table& SetBorders(bool bBorders);
    // The rule under the header: by default drawn where there are borders
    // and left out without them; true or false draws it or leaves it out
    // either way, e.g. a --help screen with a rule under its header alone.
    CPic_Table& SetHeaderRule(bool bHeaderRule);
    // The text between two columns, "|" (the style's bar) by default, of
    // characters of one column each; on a rule, each bar of the style in it
    // is a junction and each other character the rule's line:
    //   SetColumnSeparator(" | ") draws " | " between cells and "-+-" on a
    //   rule. An empty separator joins the columns; '\n', a control
    //   character or one of other than one column throws std::invalid_argument.
    CPic_Table& SetColumnSeparator(std::string_view separator);

    // The table at most nWidth columns wide, its widest text columns wrapped
    // as SetMaxWidth wraps them, each at least its SetMinWidth, its widest
    // picture and 1: a table that cannot be so narrow throws
    // std::invalid_argument when built. 0, the default, is no limit; below 0
    // throws std::invalid_argument.
    CPic_Table& SetWidth(int nWidth);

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
    // How text cells are read: Bytes, a column a byte; Utf8, read by the
    // display rules and measured, wrapped and padded in display columns, so
    // that the table is a display picture; or Auto (the default), Utf8 where
    // the cells' text and the digit grouping are well-formed UTF-8 with a
    // byte outside ASCII, or the column separator has one, and Bytes
    // otherwise, so that an ASCII table, or one of ill-formed text, is bytes;
    // Utf8Graphemes as Utf8, but measured a grapheme cluster at a time (see
    // CPic_DisplayWidth), so that an emoji sequence takes its two columns.
    // A border of glyphs is display text whatever the encoding; under Bytes a
    // separator's bytes are a column each. A value that is none of
    // CPic_Encoding's throws std::invalid_argument.
    CPic_Table& SetEncoding(CPic_Encoding eEncoding);
    // The header row's cells written in a style; an empty style, the default, is none.
    CPic_Table& SetHeaderStyle(const CPic_Style& style);
    // A style for every cell of a column, or of a row (rows count from 0, the
    // header first, as SetRowAlign counts them), the cells' padding with
    // them. A cell's own style (CPic_Cell::Styled) is written over its row's,
    // a row's over its column's, a column's over the header's. A negative
    // row throws std::out_of_range; a column below 0 std::out_of_range too.
    CPic_Table& SetColumnStyle(int nColumn, const CPic_Style& style);
    CPic_Table& SetRowStyle(int nRow, const CPic_Style& style);

    // The table as a picture; null for a table of no rows and no header. A
    // table wider or taller than INT_MAX, or a cell of more lines, throws
    // std::length_error.
    [[nodiscard]] CPic Build() const;
    // The picture Build gives, so that a table stands where a picture is expected.
    operator CPic() const { return Build(); } // NOLINT(google-explicit-constructor)

    // The exports: the table's cells as another program reads a table, with
    // no layout of their own. Every export writes each cell's text as Build
    // reads it (a display table's controls as U+FFFD), numbers in their
    // columns' formats, a picture cell as its rows without styles or trailing
    // blanks, and a spanning cell once, in its first column.

    // A GitHub pipe table: "| item | qty |", then a line of each column's
    // alignment ("---" Start, ":-:" Center, "--:" End), then the rows, cells
    // unpadded, the lines of a cell joined with "<br>". Each of \ | ` * _ ~ [
    // ] < and an & that would start an entity is escaped with a backslash, so
    // a GitHub parser shows the text as given ("a*b" is "a\*b"). A table
    // without a header gets an empty one; the columns a span covers are empty
    // cells, and so are the places a cell spanning rows covers below its
    // first row. Rules and borders have no form there and are left out.
    [[nodiscard]] std::string ToMarkdown() const;
    // CSV as RFC 4180 has it: a record a row, each ending in CRLF, a field a
    // column (the columns a span covers empty, and the places a cell spanning
    // rows covers below its first row); a field that holds a comma, a
    // quote, CR or LF is quoted, its quotes doubled. The header, where there
    // is one, is the first record.
    [[nodiscard]] std::string ToCsv() const;
    // An HTML table: <table>, the header row in <thead> of <th> cells, the
    // rest in <tbody> of <td> cells, colspan for a span, rowspan for a cell
    // spanning rows (the places it covers left out; a header cell spans only
    // the header, with empty cells below it), style="text-align:
    // center" or "right" for a cell so aligned, the text escaped (& < > " ')
    // and its lines joined with <br>.
    [[nodiscard]] std::string ToHtml() const;
    // A LaTeX tabular: a column of l, c or r for each column's alignment,
    // bars where the table has borders and separators of the border's bar,
    // \hline where it has a border line or a rule (\cline beside a cell
    // spanning rows, whose places below are empty), \multicolumn for a span or
    // a cell aligned otherwise than its column, a cell of lines as a
    // \shortstack, and LaTeX's special characters (\ { } & % $ # _ ~ ^), and
    // < > |, written as text.
    [[nodiscard]] std::string ToLatex() const;

private:
    using SColumn = picture_detail::STableColumn;
    using SFormat = picture_detail::STableFormat;

    // Adds a row of cells; where adding throws, the builder is left as it was.
    template <typename TRange>
    void AddCells(const TRange& cells, bool bHeader)
    {
        if (bHeader && std::begin(cells) == std::end(cells))
            return;
        const std::size_t nColumns = m_store.columns.size();
        try
        {
            // The columns a cell takes from nColumn.
            const auto add = [this](std::size_t nColumn, const auto& cell) -> std::size_t
            {
                if constexpr (picture_detail::IsTextRange<TRange>::value)
                    AddText(nColumn, picture_detail::TextOf(cell));
                else if constexpr (picture_detail::IsPictureRange<TRange>::value)
                    AddPicture(nColumn, cell);
                else
                {
                    // A cell, or one made of what the range holds; a plain text, the
                    // most of a table, is added as a range's text is.
                    const CPic_Cell& each = cell;
                    if (!each.IsPlainText())
                        return AddCell(nColumn, each);
                    AddText(nColumn, each.GetText());
                }
                return 1;
            };
            std::size_t nColumn = 0;
            // A row that no row span above reaches, the most of a table, takes its
            // columns in order; spans begun in this row cover only their own cells'.
            if (m_store.IsCovered())
                for (const auto& cell : cells)
                {
                    nColumn = m_store.Uncovered(nColumn);
                    nColumn += add(nColumn, cell);
                }
            else
                for (const auto& cell : cells)
                    nColumn += add(nColumn, cell);
            // A range of texts or pictures gives each of its columns a cell, in order.
            constexpr bool kOneEach =
                picture_detail::IsTextRange<TRange>::value || picture_detail::IsPictureRange<TRange>::value;
            EndRow(bHeader, kOneEach && !m_store.IsCovered() ? nColumn : 0);
        }
        catch (...)
        {
            Rollback(nColumns);
            throw;
        }
    }
    // Adds the cell at nColumn; the columns it takes.
    std::size_t AddCell(std::size_t nColumn, const CPic_Cell& cell);
    // Where the cells go, a few for each cell: the column made first where it is new.
    void AddText(std::size_t nColumn, std::string_view text) { Column(nColumn).Writable().Add(text); }
    void AddPicture(std::size_t nColumn, const CPic& pic);
    void Cover(std::size_t nColumn, std::size_t nSpan, std::size_t nUntil);
    SColumn& Column(std::size_t nColumn)
    {
        return nColumn < m_store.columns.size() ? m_store.columns[nColumn] : NewColumn(nColumn);
    }
    SColumn& NewColumn(std::size_t nColumn);
    // Ends the row; the first nFilled columns have their cells.
    void EndRow(bool bHeader, std::size_t nFilled);
    void Rollback(std::size_t nColumns) noexcept;
    void Recover() noexcept;

    SFormat& FormatAt(int nColumn);

    picture_detail::STableStore m_store;
    picture_detail::STableSettings m_settings;
};

// Writes the picture the table builds, as a picture's inserter writes it.
std::ostream& operator<<(std::ostream& os, const CPic_Table& table);
