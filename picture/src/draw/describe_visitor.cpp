#include "picture/describe_visitor.h"

#include "draw/describer.h"

// Each visit starts the description afresh from the node visited.
void CPic_DescribeVisitor::VisitNode(const CPic_Base& node)
{
    m_strDesc.clear();
    picture_detail::AppendDescription(node, m_strDesc);
}
