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

// The jump of a concatenation of pFirst and pSecond, of the sizes given,
// stacked or side by side: down the chain of its taller child (see ChainsFirst).
[[nodiscard]] CPic_Jump MakeCatJump(const CPic_Base* pFirst, SSize first, const CPic_Base* pSecond, SSize second,
                                    bool bVertical) noexcept;

// The jump of a frame around the node pInner: down the run of frames directly
// inside it.
[[nodiscard]] CPic_FrameJump MakeFrameJump(const CPic_Base* pInner) noexcept;

} // namespace picture_detail
