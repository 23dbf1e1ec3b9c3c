#include "picture/pic_vcat.h"

#include "assert_macro.h"
#include "child.h"
#include "jump.h"
#include "picture/pic_visitor.h"
#include "renderer.h"

#include <algorithm>

namespace
{
using namespace picture_detail;

// The upper child starts at row 0, the lower one below it; neither meets the
// other in any row. A stack taller than INT_MAX is refused before anything
// is laid out.
CPic_Jump StackJump(const CPic_Ptr& pic1, const CPic_Ptr& pic2, int nWidth1, int nHeight1, int nWidth2, int nHeight2)
{
    CheckedSum(nHeight1, nHeight2);
    if (ChainsFirst(nWidth1, nHeight1, nWidth2, nHeight2))
        return MakeJump(NodeOf(pic1), 0, 0, nHeight1, 0);
    return MakeJump(NodeOf(pic2), nHeight1, 0, nHeight2, 0);
}

} // namespace

CPic_VCat::CPic_VCat(const CPic_Ptr& pic1, const CPic_Ptr& pic2)
    : m_pic1(pic1),
      m_pic2(pic2),
      m_nWidth1(WidthOf(NodeOf(m_pic1))),
      m_nHeight1(HeightOf(NodeOf(m_pic1))),
      m_nWidth2(WidthOf(NodeOf(m_pic2))),
      m_nHeight2(HeightOf(NodeOf(m_pic2))),
      m_jump(StackJump(m_pic1, m_pic2, m_nWidth1, m_nHeight1, m_nWidth2, m_nHeight2))
{
    CPIC_ASSERT(!m_pic1.IsNull());
    CPIC_ASSERT(!m_pic2.IsNull());
}

int CPic_VCat::GetWidth() const { return std::max(m_nWidth1, m_nWidth2); }

int CPic_VCat::GetHeight() const { return m_nHeight1 + m_nHeight2; }

std::string CPic_VCat::GetLine(int nLineIndex) const { return RenderLine(*this, nLineIndex); }

void CPic_VCat::Accept(CPic_Visitor& visitor) const { visitor.VisitVCat(*this); }
