#pragma once

#include "picture/detail/pic_layout.h"

namespace picture_detail
{

// The jumps that nodes record when they are made, so that a row deep down a
// chain of nodes is found in a logarithmic number of steps. One rule serves
// concatenations and frames, that of an applicative random-access stack
// (skew-binary numbers): a node whose child's jump and the jump of the node it
// reaches are equally long jumps over both at once; otherwise it steps to its
// child. In a chain of 7 concatenations n7 .. n1 over a string picture n0,
// each the chain child of the one before:
//
//     node    n7  n6  n5  n4  n3  n2  n1
//     jumps   n0  n3  n4  n3  n0  n1  n0
//     steps    7   3   1   1   3   1   1
//
// so a search from n7 reaches any node in at most about 2 log2(7) jumps.
// Jumps are laid out in constant time from the child's, and only the library's
// own kinds take part, whose sizes are the ones they recorded.

// The jump of a concatenation whose chain continues into the child pChain,
// nHeight rows tall and placed at (nRow, nCol) in the concatenation, where
// rows above nFork meet the other child as well.
[[nodiscard]] CPic_Jump MakeJump(const CPic_Base* pChain, int nRow, int nCol, int nHeight, int nFork) noexcept;

// The jump of a frame around the node pInner: down the run of frames directly
// inside it.
[[nodiscard]] CPic_FrameJump MakeFrameJump(const CPic_Base* pInner) noexcept;

// Which child of a concatenation continues its chain: the taller one; of two
// equally tall ones, the wider, so that a picture grown one part at a time
// keeps its growing side as the chain; the first when both sizes are equal.
[[nodiscard]] inline bool ChainsFirst(int nWidth1, int nHeight1, int nWidth2, int nHeight2) noexcept
{
    return nHeight1 != nHeight2 ? nHeight1 > nHeight2 : nWidth1 >= nWidth2;
}

} // namespace picture_detail
