#include "picture/pic_hcat.h"

#include "assert_macro.h"
#include "child.h"
#include "jump.h"
#include "picture/pic_visitor.h"
#include "renderer.h"

#include <algorithm>

namespace
{
using namespace picture_detail;

// Both children start at row 0; the rows of the shorter one meet both. A row
// wider than INT_MAX is refused before anything is laid out.
CPic_Jump SideJump(const CPic_Ptr& pic1, const CPic_Ptr& pic2, int nWidth1, int nHeight1, int nWidth2, int nHeight2)
{
    CheckedSum(nWidth1, nWidth2);
    if (ChainsFirst(nWidth1, nHeight1, nWidth2, nHeight2))
        return MakeJump(NodeOf(pic1), 0, 0, nHeight1, nHeight2);
    return MakeJump(NodeOf(pic2), 0, nWidth1, nHeight2, nHeight1);
}

} // namespace

CPic_HCat::CPic_HCat(const CPic_Ptr& pic1, const CPic_Ptr& pic2)
    : m_pic1(pic1),
      m_pic2(pic2),
      m_nWidth1(WidthOf(NodeOf(m_pic1))),
      m_nHeight1(HeightOf(NodeOf(m_pic1))),
      m_nWidth2(WidthOf(NodeOf(m_pic2))),
      m_nHeight2(HeightOf(NodeOf(m_pic2))),
      m_jump(SideJump(m_pic1, m_pic2, m_nWidth1, m_nHeight1, m_nWidth2, m_nHeight2))
{
    CPIC_ASSERT(!m_pic1.IsNull());
    CPIC_ASSERT(!m_pic2.IsNull());
}

int CPic_HCat::GetWidth() const { return m_nWidth1 + m_nWidth2; }

int CPic_HCat::GetHeight() const { return std::max(m_nHeight1, m_nHeight2); }

std::string CPic_HCat::GetLine(int nLineIndex) const { return RenderLine(*this, nLineIndex); }

void CPic_HCat::Accept(CPic_Visitor& visitor) const { visitor.VisitHCat(*this); }
