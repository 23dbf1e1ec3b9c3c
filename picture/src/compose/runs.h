#pragma once

#include "picture/pic.h"

#include <string_view>

namespace picture_detail
{

// The longest run of one character, and about the most bytes of rows, kept
// in one string picture; longer runs and taller blocks are that much joined
// with itself by doubling, so a block of any size is a few KiB and
// O(log width + log height) nodes.
inline constexpr int kRunBytes = 4096;

// nCount copies of a picture, side by side or stacked, by doubling: about
// 2 log2(nCount) nodes however many rows or columns they show. nCount > 0.
[[nodiscard]] CPic Repeated(CPic unit, int nCount, bool bVertical);

// What a run is made of: a byte of a string picture, or a glyph of one
// column (already read by the display rules) of a display picture.
struct SGlyph
{
    std::string_view bytes;
    bool bDisplay;
};

// A run: nWidth copies of a glyph on one line.
[[nodiscard]] CPic RunOf(const SGlyph& glyph, int nWidth);
// A block: nHeight rows of nWidth copies of a glyph; a picture with no rows has no width.
// The sizes are not negative.
[[nodiscard]] CPic BlockOf(const SGlyph& glyph, int nWidth, int nHeight);

// The same of a byte.
[[nodiscard]] CPic RunOf(char ch, int nWidth);

// nCount copies of '-' in a row, or of '|' in a column, made of pieces that
// every caller shares (powers of two, made once): O(log nCount) nodes and
// no text of its own, so that borders nested many deep cost a few nodes
// each. nCount >= 0; 0 is a null picture.
[[nodiscard]] CPic SharedRule(int nCount);
[[nodiscard]] CPic SharedBar(int nCount);

// A block: nHeight rows of nWidth copies of ch; a picture with no rows has no width.
// The sizes are not negative.
[[nodiscard]] CPic BlockOf(char ch, int nWidth, int nHeight);

} // namespace picture_detail
