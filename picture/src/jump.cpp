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

} // namespace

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
