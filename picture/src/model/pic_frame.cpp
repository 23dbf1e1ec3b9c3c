/*
 * Makes a frame node that takes over the handle of its inner picture and records its outer size
 * and its jump on construction.
 */
#include "picture/pic_frame.h"

#include "model/assert_macro.h"
#include "model/jump.h"
#include "model/kind_list.h"
#include "model/layout.h"
#include "model/node_access.h"
#include "picture/pic_visitor.h"

using picture_detail::NodeOf;

// std::move only casts here, so the size is still read from a full handle.
CPic_Frame::CPic_Frame(CPic_Ptr pic) : CPic_Frame(std::move(pic), picture_detail::FramedSize(NodeOf(pic))) {}

// The jump is made from m_pic, since pic has been moved from by then.
CPic_Frame::CPic_Frame(CPic_Ptr&& pic, picture_detail::SSize size) noexcept
    : CPic_Base(picture_detail::KindOf<CPic_Frame>(), picture_detail::CPic_NodeAccess::ReachesOther(pic),
                picture_detail::CPic_NodeAccess::IsDisplay(pic)),
      m_pic(std::move(pic)),
      m_nWidth(size.nWidth),
      m_nHeight(size.nHeight),
      m_jump(picture_detail::MakeFrameJump(NodeOf(m_pic)))
{
    CPIC_ASSERT(!m_pic.IsNull());
}

void CPic_Frame::Accept(CPic_Visitor& visitor) const { visitor.VisitFrame(*this); }
