#pragma once

#include "picture/detail/text_range.h"
#include "picture/pic.h"
#include "picture/pic_align.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

// Arrangements of many pictures: joins with a separator between every two,
// grids, and rows or columns spread to a size. Each is made of the library's
// joins and blanks, so its size is exact or it throws std::length_error, and
// bad input throws std::invalid_argument naming the argument.

// Above and Beside, aligned as the aligned joins align, with the separator
// put between every two pictures (and aligned with them); null pictures are
// left out, with no separator for them, and a null separator is none.
//   Above({CPic("a"), CPic("bb")}, CPic_Align::Start, CPic::Fill('-', 2, 1))   "a "
//                                                                              "--"
//                                                                              "bb"
[[nodiscard]] CPic Above(std::initializer_list<CPic> pictures, CPic_Align eHorizontal, const CPic& separator);
[[nodiscard]] CPic Beside(std::initializer_list<CPic> pictures, CPic_Align eVertical, const CPic& separator);

// How a grid sizes its cells: each column as wide as its widest picture and
// each row as tall as its tallest (Fitted), or every cell as large as the
// largest picture (Equal).
enum class CPic_GridCells : std::uint8_t
{
    Fitted,
    Equal,
};

// The pictures in rows of nColumns, filled row by row, each placed in its
// cell by the two alignments, with nGapX blank columns between cells and
// nGapY blank rows between rows. A null picture is an empty cell that keeps
// its place; a last row of fewer pictures has their cells alone. None gives
// a null picture. nColumns < 1 or a negative gap throws std::invalid_argument.
//   Grid({CPic("a"), CPic("bbb"), CPic{"c", "c"}, CPic("d")}, 2, 1, 0,   "a bbb"
//        CPic_Align::Start, CPic_Align::Start)                           "c d  "
//                                                                        "c    "
[[nodiscard]] CPic Grid(std::initializer_list<CPic> pictures, int nColumns, int nGapX, int nGapY,
                        CPic_Align eHorizontal, CPic_Align eVertical, CPic_GridCells eCells = CPic_GridCells::Fitted);

// The pictures side by side, top-aligned, with the blanks that make the row
// nWidth wide shared out between them, the earlier gaps taking one more where
// they do not share evenly; one picture is placed at the start of the width.
// Null pictures are left out, and none gives a null picture. Pictures wider
// together than nWidth throw std::invalid_argument, as does a negative width.
//   Spread({CPic("ab"), CPic("c")}, 6) is "ab   c"
[[nodiscard]] CPic Spread(std::initializer_list<CPic> pictures, int nWidth);
// The same down a column: the pictures above one another, left-aligned, with
// the blank rows that make it nHeight tall shared out between them.
[[nodiscard]] CPic SpreadVertically(std::initializer_list<CPic> pictures, int nHeight);

namespace picture_detail
{
[[nodiscard]] CPic JoinSeparated(std::vector<CPic> pictures, bool bVertical, CPic_Align eAlign, const CPic& separator);
[[nodiscard]] CPic GridOf(std::vector<CPic> pictures, int nColumns, int nGapX, int nGapY, CPic_Align eHorizontal,
                          CPic_Align eVertical, CPic_GridCells eCells);
[[nodiscard]] CPic SpreadOf(const CPic* pFirst, const CPic* pLast, int nExtent, bool bVertical);

template <typename TRange>
[[nodiscard]] std::vector<CPic> PicturesOf(const TRange& pictures)
{
    return std::vector<CPic>(std::begin(pictures), std::end(pictures));
}

// Whether a range holds its pictures side by side in memory (a std::vector, a std::array).
template <typename TRange, typename = void>
struct IsContiguousPictures : std::false_type
{
};
template <typename TRange>
struct IsContiguousPictures<TRange, std::void_t<decltype(std::data(std::declval<const TRange&>()))>> // NOLINT
    : std::is_same<std::remove_cv_t<std::remove_pointer_t<decltype(std::data(std::declval<const TRange&>()))>>, CPic>
{
};

// The pictures of a range spread, read where they are where it holds them side by side.
template <typename TRange>
[[nodiscard]] CPic SpreadRange(const TRange& pictures, int nExtent, bool bVertical)
{
    if constexpr (IsContiguousPictures<TRange>::value)
        return SpreadOf(std::data(pictures), std::data(pictures) + std::size(pictures), nExtent, bVertical);
    else
    {
        const std::vector<CPic> copies = PicturesOf(pictures);
        return SpreadOf(copies.data(), copies.data() + copies.size(), nExtent, bVertical);
    }
}
} // namespace picture_detail

// The same of any range of pictures (std::vector<CPic>, std::array, ...).
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Above(const TRange& pictures, CPic_Align eHorizontal, const CPic& separator)
{
    return picture_detail::JoinSeparated(picture_detail::PicturesOf(pictures), true, eHorizontal, separator);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Beside(const TRange& pictures, CPic_Align eVertical, const CPic& separator)
{
    return picture_detail::JoinSeparated(picture_detail::PicturesOf(pictures), false, eVertical, separator);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Grid(const TRange& pictures, int nColumns, int nGapX, int nGapY, CPic_Align eHorizontal,
                        CPic_Align eVertical, CPic_GridCells eCells = CPic_GridCells::Fitted)
{
    return picture_detail::GridOf(picture_detail::PicturesOf(pictures), nColumns, nGapX, nGapY, eHorizontal, eVertical,
                                  eCells);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Spread(const TRange& pictures, int nWidth)
{
    return picture_detail::SpreadRange(pictures, nWidth, false);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic SpreadVertically(const TRange& pictures, int nHeight)
{
    return picture_detail::SpreadRange(pictures, nHeight, true);
}
