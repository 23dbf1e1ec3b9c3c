#include "picture/pic_hcat.h"

#include "assert_macro.h"
#include "composite_line.h"
#include "node_kind.h"
#include "picture/pic_visitor.h"
#include "size_math.h"

#include <algorithm>

using picture_detail::HeightOf;
using picture_detail::NodeOf;
using picture_detail::WidthOf;

CPic_HCat::CPic_HCat(const CPic_Ptr& pic1, const CPic_Ptr& pic2)
    : m_pic1(pic1),
      m_pic2(pic2),
      m_nWidth1(WidthOf(NodeOf(m_pic1))),
      m_nHeight1(HeightOf(NodeOf(m_pic1))),
      m_nWidth2(WidthOf(NodeOf(m_pic2))),
      m_nHeight2(HeightOf(NodeOf(m_pic2))),
      m_nWidth(picture_detail::SaturatingSum(m_nWidth1, m_nWidth2)),
      m_nHeight(std::max(m_nHeight1, m_nHeight2))
{
    CPIC_ASSERT(!m_pic1.IsNull());
    CPIC_ASSERT(!m_pic2.IsNull());
}

std::string CPic_HCat::GetLine(int nLineIndex) const { return picture_detail::RenderLine(*this, nLineIndex); }

void CPic_HCat::Accept(CPic_Visitor& visitor) const { visitor.VisitHCat(*this); }
