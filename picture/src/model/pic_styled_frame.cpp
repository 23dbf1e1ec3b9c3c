#include "picture/pic_styled_frame.h"

#include "model/kind_list.h"
#include "model/layout.h"
#include "model/node_access.h"
#include "picture/pic_visitor.h"
#include "text/glyphs.h"

namespace
{

// Adds 2 each way, so a 3x1 picture becomes 5x3; past INT_MAX it throws.
picture_detail::SSize Framed(const CPic_Ptr& pic) { return picture_detail::FramedSize(picture_detail::NodeOf(pic)); }

// Glyphs checked before the frame holds them: a frame made by hand is
// refused where Framed(glyphs) refuses it.
std::shared_ptr<const CPic_FrameGlyphs> Checked(std::shared_ptr<const CPic_FrameGlyphs> glyphs)
{
    picture_detail::CheckGlyphs(glyphs.get());
    return glyphs;
}

} // namespace

CPic_StyledFrame::CPic_StyledFrame(CPic_Ptr pic, std::shared_ptr<const CPic_FrameGlyphs> glyphs)
    : CPic_Base(picture_detail::KindOf<CPic_StyledFrame>(), picture_detail::CPic_NodeAccess::ReachesOther(pic), true),
      m_pic(std::move(pic)),
      m_glyphs(Checked(std::move(glyphs))),
      m_nWidth(Framed(m_pic).nWidth),
      m_nHeight(Framed(m_pic).nHeight)
{
}

void CPic_StyledFrame::Accept(CPic_Visitor& visitor) const { visitor.VisitStyledFrame(*this); }
