/*
 * Describes whichever node is visited, replacing the text in m_strDesc. The visitor does not
 * descend into children itself: AppendDescription walks the whole tree below the node.
 */
#include "picture/describe_visitor.h"

#include "out/describer.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_styled.h"
#include "picture/pic_styled_frame.h"
#include "picture/pic_utf8.h"
#include "picture/pic_vcat.h"

namespace
{

// Each visit starts the description afresh from the node visited.
void DescribeFrom(const CPic_Base& node, std::string& strDesc)
{
    // AppendDescription only adds to the string, so without this a reused visitor would run two
    // descriptions together. It appends once, after its walk, so if the walk throws the string
    // stays empty.
    strDesc.clear();
    picture_detail::AppendDescription(node, strDesc);
}

} // namespace

void CPic_DescribeVisitor::VisitString(const CPic_String& node) { DescribeFrom(node, m_strDesc); }

void CPic_DescribeVisitor::VisitFrame(const CPic_Frame& node) { DescribeFrom(node, m_strDesc); }

void CPic_DescribeVisitor::VisitVCat(const CPic_VCat& node) { DescribeFrom(node, m_strDesc); }

void CPic_DescribeVisitor::VisitHCat(const CPic_HCat& node) { DescribeFrom(node, m_strDesc); }

void CPic_DescribeVisitor::VisitUtf8(const CPic_Utf8& node) { DescribeFrom(node, m_strDesc); }

void CPic_DescribeVisitor::VisitStyledFrame(const CPic_StyledFrame& node) { DescribeFrom(node, m_strDesc); }

void CPic_DescribeVisitor::VisitStyled(const CPic_Styled& node) { DescribeFrom(node, m_strDesc); }
