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

// A column's cells, one a row: the texts end to end with where each ends,
// and the rows whose cell is a picture (its text left empty).
struct STableColumn
{
    std::string strText;
    std::vector<std::size_t> ends;
    std::vector<std::pair<std::size_t, CPic>> pictures;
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
};

} // namespace picture_detail
