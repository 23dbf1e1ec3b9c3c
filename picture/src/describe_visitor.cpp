#include "picture/describe_visitor.h"

#include "describer.h"

namespace
{
using picture_detail::CPic_Describer;

// Starts the description afresh with the node already visited and hands the
// rest of the tree to a describer that walks it without recursion.
template <typename TNode>
void DescribeFrom(const TNode& node, void (CPic_Describer::*pfnVisit)(const TNode&), std::string& strDesc)
{
    strDesc.clear();
    CPic_Describer describer(strDesc);
    (describer.*pfnVisit)(node);
    describer.Run();
}

} // namespace

void CPic_DescribeVisitor::VisitString(const CPic_String& node)
{
    DescribeFrom(node, &CPic_Describer::VisitString, m_strDesc);
}

void CPic_DescribeVisitor::VisitFrame(const CPic_Frame& node)
{
    DescribeFrom(node, &CPic_Describer::VisitFrame, m_strDesc);
}

void CPic_DescribeVisitor::VisitVCat(const CPic_VCat& node)
{
    DescribeFrom(node, &CPic_Describer::VisitVCat, m_strDesc);
}

void CPic_DescribeVisitor::VisitHCat(const CPic_HCat& node)
{
    DescribeFrom(node, &CPic_Describer::VisitHCat, m_strDesc);
}
