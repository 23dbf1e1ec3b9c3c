#include "jump.h"

#include "visit_kind.h"

#include <algorithm>

namespace picture_detail
{
namespace
{

// A concatenation's jump; null for the other kinds.
const CPic_Jump* CatJump(const CPic_Base& node) noexcept
{
    return VisitKind(node,
                     SOverloads{
                         [](const CPic_Cat& cat) { return &CPic_NodeAccess::Layout(cat).jump; },
                         [](const CPic_String& /*string*/) -> const CPic_Jump* { return nullptr; },
                         [](const CPic_Frame& /*frame*/) -> const CPic_Jump* { return nullptr; },
                         [](SOtherNode /*other*/) -> const CPic_Jump* { return nullptr; },
                     });
}

// A frame's jump; null for the other kinds.
const CPic_FrameJump* FrameJump(const CPic_Base& node) noexcept
{
    return VisitKind(node,
                     SOverloads{
                         [](const CPic_Frame& frame) { return &CPic_NodeAccess::Jump(frame); },
                         [](const CPic_String& /*string*/) -> const CPic_FrameJump* { return nullptr; },
                         [](const CPic_Cat& /*cat*/) -> const CPic_FrameJump* { return nullptr; },
                         [](SOtherNode /*other*/) -> const CPic_FrameJump* { return nullptr; },
                     });
}

// Which child of a concatenation continues its chain: the taller one; of two
// equally tall ones, the wider, so that a picture grown one part at a time
// keeps its growing side as the chain; the first when both sizes are equal.
bool ChainsFirst(SSize first, SSize second) noexcept
{
    return first.nHeight != second.nHeight ? first.nHeight > second.nHeight : first.nWidth >= second.nWidth;
}

// The jump of a concatenation whose chain continues into the child pChain,
// nHeight rows tall and placed at (nRow, nCol) in the concatenation, where
// rows above nFork meet the other child as well.
CPic_Jump MakeJump(const CPic_Base* pChain, int nRow, int nCol, int nHeight, int nFork) noexcept
{
    // A child of a kind of the caller's own ends the chain: its size may not be what it reported.
    if (pChain == nullptr || IsOtherKind(*pChain))
        return {};
    const CPic_Jump step{pChain, nRow, nCol, nHeight, nFork, 1};
    const CPic_Jump* const pFirst = CatJump(*pChain);
    if (pFirst == nullptr || pFirst->pNode == nullptr)
        return step;
    const CPic_Jump* const pSecond = CatJump(*pFirst->pNode);
    if (pSecond == nullptr || pSecond->pNode == nullptr || pSecond->nSteps != pFirst->nSteps)
        return step;

    // Offsets add up along the way; they lie within this node, whose size fits an int.
    const int nFirstRow = nRow + pFirst->nRow;
    return CPic_Jump{pSecond->pNode,
                     nFirstRow + pSecond->nRow,
                     nCol + pFirst->nCol + pSecond->nCol,
                     pSecond->nHeight,
                     std::max({nFork, nRow + pFirst->nFork, nFirstRow + pSecond->nFork}),
                     1 + pFirst->nSteps + pSecond->nSteps};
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
    if (pInner == nullptr)
        return {};
    const CPic_FrameJump* const pFirst = FrameJump(*pInner);
    if (pFirst == nullptr)
        return {};
    const CPic_FrameJump step{pInner, 1};
    if (pFirst->pNode == nullptr)
        return step;
    const CPic_FrameJump* const pSecond = FrameJump(*pFirst->pNode);
    if (pSecond == nullptr || pSecond->pNode == nullptr || pSecond->nDepth != pFirst->nDepth)
        return step;
    return CPic_FrameJump{pSecond->pNode, 1 + pFirst->nDepth + pSecond->nDepth};
}

} // namespace picture_detail
