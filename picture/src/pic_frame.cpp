/*
 * Builds a frame node two columns wider and two rows higher than its child, so a 5 by 1 picture
 * gives a 7 by 3 frame.
 */
#include "picture/pic_frame.h"

#include "assert_macro.h"
#include "child.h"
#include "jump.h"
#include "picture/pic_visitor.h"
#include "renderer.h"

using picture_detail::NodeOf;

CPic_Frame::CPic_Frame(const CPic_Ptr& pic)
    : m_pic(pic),
      m_nWidth(picture_detail::CheckedSum(picture_detail::WidthOf(NodeOf(m_pic)), 2)),
      m_nHeight(picture_detail::CheckedSum(picture_detail::HeightOf(NodeOf(m_pic)), 2)),
      m_jump(picture_detail::MakeFrameJump(NodeOf(m_pic)))
{
    // Runs after the initialisers, which have already read the child's size.
    CPIC_ASSERT(!m_pic.IsNull());
}

std::string CPic_Frame::GetLine(int nLineIndex) const { return picture_detail::RenderLine(*this, nLineIndex); }

void CPic_Frame::Accept(CPic_Visitor& visitor) const { visitor.VisitFrame(*this); }
