#pragma once

#include "picture/pic.h"
#include "picture/pic_align.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// CPic_Table: builds a framed table of cells as a picture. Cells are texts,
// split into lines at '\n' and each line aligned on its own, or pictures,
// aligned as one block; a null picture or a missing cell is an empty cell,
// and an empty text one empty line. A column is as wide as its widest cell
// plus the padding on both sides, a row as tall as its tallest cell; a cell
// sits at the top of its row. Columns are separated by "|", and a header row
// is ruled off with "-" joined by "+". Build frames the whole, so Unframe on
// the result gives the grid without its border:
//
//   CPic_Table table{"id", "name", "amount"};
//   table.SetAlign(2, CPic_Align::End).AddRow({"1", "Ann", "3.50"}).AddRow({"22", "Bo\nBoris", "12.00"});
//   std::cout << table.Build();   // +---------------------+
//                                 // | id | name  | amount |
//                                 // |----+-------+--------|
//                                 // | 1  | Ann   |   3.50 |
//                                 // | 22 | Bo    |  12.00 |
//                                 // |    | Boris |        |
//                                 // +---------------------+
//
// The result is made of the library's four node kinds, a column of text cells
// as one string picture, and shares nothing that a later change to the
// builder could reach: Build may be called again after more rows are added,
// and earlier results stay as they were.
class CPic_Table
{
public:
    CPic_Table() = default;
    CPic_Table(std::initializer_list<std::string_view> header);
    template <typename TRange, std::enable_if_t<picture_detail::IsTextRange<TRange>::value, int> = 0>
    explicit CPic_Table(const TRange& header)
    {
        AddCells(header, true);
    }

    CPic_Table& AddRow(std::initializer_list<std::string_view> cells);
    CPic_Table& AddRow(std::initializer_list<CPic> cells);
    template <typename TRange,
              std::enable_if_t<
                  picture_detail::IsTextRange<TRange>::value || picture_detail::IsPictureRange<TRange>::value, int> = 0>
    CPic_Table& AddRow(const TRange& cells)
    {
        AddCells(cells, false);
        return *this;
    }

    // The alignment of every cell of a column, the header's included; Start
    // by default. A negative column throws std::out_of_range.
    CPic_Table& SetAlign(int nColumn, CPic_Align eAlign);
    // Blanks on each side of every cell, 1 by default. A negative padding
    // throws std::invalid_argument.
    CPic_Table& SetPadding(int nPadding);

    // The table as a picture; null for a table of no rows and no header. A
    // table wider or taller than INT_MAX throws std::length_error.
    [[nodiscard]] CPic Build() const;

private:
    // A column's cells, one a row: the texts end to end with where each ends,
    // and the rows whose cell is a picture (its text left empty).
    struct SColumn
    {
        std::string strText;
        std::vector<std::size_t> ends;
        std::vector<std::pair<std::size_t, CPic>> pictures;
    };

    // Adds a row of cells; where adding throws, the builder is left as it was.
    template <typename TRange>
    void AddCells(const TRange& cells, bool bHeader)
    {
        const std::size_t nColumns = m_columns.size();
        try
        {
            std::size_t nColumn = 0;
            for (const auto& cell : cells)
            {
                if constexpr (picture_detail::IsPictureRange<TRange>::value)
                    AddPicture(nColumn++, cell);
                else
                    AddText(nColumn++, cell);
            }
            EndRow(bHeader);
        }
        catch (...)
        {
            Rollback(nColumns);
            throw;
        }
    }
    void AddText(std::size_t nColumn, std::string_view text);
    void AddPicture(std::size_t nColumn, const CPic& pic);
    SColumn& Column(std::size_t nColumn);
    void EndRow(bool bHeader);
    void Rollback(std::size_t nColumns) noexcept;

    std::vector<SColumn> m_columns;
    std::vector<CPic_Align> m_aligns;
    std::size_t m_nRows = 0; // the header's included
    bool m_bHeader = false;
    int m_nPadding = 1;
};
