#include "model/jump.h"

#include "model/visit_kind.h"

#include <algorithm>

namespace picture_detail
{
namespace
{

// A concatenation's jump; null for the other kinds.
const CPic_Jump* CatJump(const CPic_Base& node) noexcept
{
    const auto* const pCat = As<CPic_Cat>(&node);
    return pCat != nullptr ? &CPic_NodeAccess::Layout(*pCat).jump : nullptr;
}

// A frame's jump; null for the other kinds.
const CPic_FrameJump* FrameJump(const CPic_Base& node) noexcept
{
    const auto* const pFrame = As<CPic_Frame>(&node);
    return pFrame != nullptr ? &CPic_NodeAccess::Jump(*pFrame) : nullptr;
}

// Which child of a concatenation continues its chain: the taller one; of two
// equally tall ones, the wider, so that a picture grown one part at a time
// keeps its growing side as the chain; the first when both sizes are equal.
bool ChainsFirst(SSize first, SSize second) noexcept
{
    return first.nHeight != second.nHeight ? first.nHeight > second.nHeight : first.nWidth >= second.nWidth;
}

// The one rule of both jumps, the step of a skew-binary random-access list:
// from a node whose first step is step, where the jump of the node it steps
// to and the jump of the node that one reaches are equally long, jump over
// both at once (join makes that jump of the two); otherwise take the step.
template <typename TJump, typename FJumpOf, typename FJoin>
TJump SkewJump(const TJump& step, FJumpOf&& jumpOf, FJoin&& join) noexcept
{
    const TJump* const pFirst = jumpOf(*step.pNode);
    if (pFirst == nullptr || pFirst->pNode == nullptr)
        return step;
    const TJump* const pSecond = jumpOf(*pFirst->pNode);
    if (pSecond == nullptr || pSecond->pNode == nullptr || pSecond->Length() != pFirst->Length())
        return step;
    return join(*pFirst, *pSecond);
}

// The jump of a concatenation whose chain continues into the child pChain,
// nHeight rows tall and placed at (nRow, nCol) in the concatenation, where
// rows above nFork meet the other child as well.
CPic_Jump MakeJump(const CPic_Base* pChain, int nRow, int nCol, int nHeight, int nFork) noexcept
{
    // A child of a kind of the caller's own ends the chain: its size may not be what it reported.
    if (pChain == nullptr || IsCallerKind(*pChain))
        return {};
    // Offsets add up along the way; they lie within this node, whose size fits an int.
    return SkewJump(CPic_Jump{pChain, nRow, nCol, nHeight, nFork, 1}, CatJump,
                    [&](const CPic_Jump& first, const CPic_Jump& second)
                    {
                        const int nFirstRow = nRow + first.nRow;
                        return CPic_Jump{second.pNode,
                                         nFirstRow + second.nRow,
                                         nCol + first.nCol + second.nCol,
                                         second.nHeight,
                                         std::max({nFork, nRow + first.nFork, nFirstRow + second.nFork}),
                                         1 + first.nSteps + second.nSteps};
                    });
}

} // namespace

CPic_Jump MakeCatJump(const CPic_Base* pFirst, SSize first, const CPic_Base* pSecond, SSize second,
                      bool bVertical) noexcept
{
    if (ChainsFirst(first, second))
        return MakeJump(pFirst, 0, 0, first.nHeight, bVertical ? 0 : second.nHeight);
    return MakeJump(pSecond, bVertical ? first.nHeight : 0, bVertical ? 0 : first.nWidth, second.nHeight,
                    bVertical ? 0 : first.nHeight);
}

CPic_FrameJump MakeFrameJump(const CPic_Base* pInner) noexcept
{
    // Only a run of frames has a jump.
    if (As<CPic_Frame>(pInner) == nullptr)
        return {};
    return SkewJump(CPic_FrameJump{pInner, 1}, FrameJump,
                    [](const CPic_FrameJump& first, const CPic_FrameJump& second) {
                        return CPic_FrameJump{second.pNode, 1 + first.nDepth + second.nDepth};
                    });
}

} // namespace picture_detail
