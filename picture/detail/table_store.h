#pragma once

// Not for callers: how a table builder keeps its cells and its columns' settings.

#include "picture/pic.h"
#include "picture/pic_align.h"

#include <cstddef>
#include <string>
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

// A column's cells, one a row: the texts end to end with where each ends,
// and, by row, the cells that are pictures (their text left empty), that
// have an alignment of their own, that span more than this column (the
// columns they cover hold empty cells), and that are numbers.
struct STableColumn
{
    std::string strText;
    std::vector<std::size_t> ends;
    std::vector<std::pair<std::size_t, CPic>> pictures;
    std::vector<std::pair<std::size_t, CPic_Align>> aligns;
    std::vector<std::pair<std::size_t, int>> spans;
    std::vector<STableNumber> numbers;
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
};

} // namespace picture_detail
