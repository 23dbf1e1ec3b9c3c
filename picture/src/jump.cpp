#include "jump.h"

#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "picture/pic_visitor.h"

#include <algorithm>

namespace picture_detail
{

// Tells whether a node is of the library's own kinds and gives its jump.
class CPic_JumpReader final : public CPic_Visitor
{
public:
    explicit CPic_JumpReader(const CPic_Base& node) : m_pNode(&node) { node.Accept(*this); }

    void VisitString(const CPic_String& node) override { Mark(node, nullptr); }
    void VisitFrame(const CPic_Frame& node) override
    {
        Mark(node, nullptr);
        if (m_bOwnKind)
            m_pFrameJump = &node.m_jump;
    }
    void VisitVCat(const CPic_VCat& node) override { Mark(node, &node.m_jump); }
    void VisitHCat(const CPic_HCat& node) override { Mark(node, &node.m_jump); }

    [[nodiscard]] bool IsOwnKind() const noexcept { return m_bOwnKind; }
    // A concatenation's jump, or null for the other kinds.
    [[nodiscard]] const CPic_Jump* Jump() const noexcept { return m_pJump; }
    // A frame's jump, or null for the other kinds.
    [[nodiscard]] const CPic_FrameJump* FrameJump() const noexcept { return m_pFrameJump; }

private:
    void Mark(const CPic_Base& node, const CPic_Jump* pJump)
    {
        // A node that visits some other node is not what it claims.
        if (&node != m_pNode)
            return;
        m_bOwnKind = true;
        m_pJump = pJump;
    }

    const CPic_Base* m_pNode;
    const CPic_Jump* m_pJump = nullptr;
    const CPic_FrameJump* m_pFrameJump = nullptr;
    bool m_bOwnKind = false;
};

CPic_Jump MakeJump(const CPic_Base* pChain, int nRow, int nCol, int nHeight, int nFork)
{
    if (pChain == nullptr)
        return {};
    const CPic_JumpReader child(*pChain);
    if (!child.IsOwnKind())
        return {};
    const CPic_Jump step{pChain, nRow, nCol, nHeight, nFork, 1};
    const CPic_Jump* const pFirst = child.Jump();
    if (pFirst == nullptr || pFirst->pNode == nullptr)
        return step;
    const CPic_Jump* const pSecond = CPic_JumpReader(*pFirst->pNode).Jump();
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

CPic_FrameJump MakeFrameJump(const CPic_Base* pInner)
{
    if (pInner == nullptr)
        return {};
    const CPic_FrameJump* const pFirst = CPic_JumpReader(*pInner).FrameJump();
    if (pFirst == nullptr)
        return {};
    const CPic_FrameJump step{pInner, 1};
    if (pFirst->pNode == nullptr)
        return step;
    const CPic_FrameJump* const pSecond = CPic_JumpReader(*pFirst->pNode).FrameJump();
    if (pSecond == nullptr || pSecond->pNode == nullptr || pSecond->nDepth != pFirst->nDepth)
        return step;
    return CPic_FrameJump{pSecond->pNode, 1 + pFirst->nDepth + pSecond->nDepth};
}

} // namespace picture_detail
