#pragma once

#include "picture/pic_jump.h"
#include "picture/pic_ptr.h"

namespace picture_detail
{

// The jump of a concatenation whose chain continues into the child pChain,
// nHeight rows tall and placed at (nRow, nCol) in the concatenation, where
// rows above nFork meet the other child as well. Constant time: it reads the jumps of the child and of
// the node that the child's jump reaches. A child of a kind of the caller's
// own ends the chain, since its size may not be what it reported.
CPic_Jump MakeJump(const CPic_Base* pChain, int nRow, int nCol, int nHeight, int nFork);

// The jump of a frame around the node pInner: down the run of frames directly
// inside it, by the same rule. Constant time.
CPic_FrameJump MakeFrameJump(const CPic_Base* pInner);

} // namespace picture_detail
