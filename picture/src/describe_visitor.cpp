#include "picture/describe_visitor.h"

#include "describer.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"

using picture_detail::AppendDescription;
using picture_detail::ENodeKind;
using picture_detail::SNodeKind;

void CPic_DescribeVisitor::VisitString(const CPic_String& node)
{
    m_strDesc.clear();
    AppendDescription(SNodeKind{ENodeKind::String, &node}, m_strDesc);
}

void CPic_DescribeVisitor::VisitFrame(const CPic_Frame& node)
{
    m_strDesc.clear();
    AppendDescription(SNodeKind{ENodeKind::Frame, &node}, m_strDesc);
}

void CPic_DescribeVisitor::VisitVCat(const CPic_VCat& node)
{
    m_strDesc.clear();
    AppendDescription(SNodeKind{ENodeKind::VCat, &node}, m_strDesc);
}

void CPic_DescribeVisitor::VisitHCat(const CPic_HCat& node)
{
    m_strDesc.clear();
    AppendDescription(SNodeKind{ENodeKind::HCat, &node}, m_strDesc);
}
