/*
 * Stacks one picture above another: the layout is computed once at construction, and GetLine hands
 * the node to the renderer, which calls back through Accept.
 */
#include "picture/pic_vcat.h"

#include "assert_macro.h"
#include "layout.h"
#include "node_access.h"
#include "picture/pic_visitor.h"
#include "renderer.h"

using picture_detail::NodeOf;

CPic_VCat::CPic_VCat(CPic_Ptr pic1, CPic_Ptr pic2)
    : CPic_VCat(std::move(pic1), std::move(pic2), picture_detail::LayOutCat(NodeOf(pic1), NodeOf(pic2), true))
{
}

// The pictures come by rvalue reference, so nothing is moved until the member initialisers run,
// after the layout and the base have read both.
CPic_VCat::CPic_VCat(CPic_Ptr&& pic1, CPic_Ptr&& pic2, const picture_detail::CPic_CatLayout& layout) noexcept
    : CPic_Base(CPic_Kind::VCat, picture_detail::CPic_NodeAccess::ReachesOther(pic1) ||
                                     picture_detail::CPic_NodeAccess::ReachesOther(pic2)),
      m_pic1(std::move(pic1)),
      m_pic2(std::move(pic2)),
      m_layout(layout)
{
    CPIC_ASSERT(!m_pic1.IsNull());
    CPIC_ASSERT(!m_pic2.IsNull());
}

std::string CPic_VCat::GetLine(int nLineIndex) const { return picture_detail::RenderLine(*this, nLineIndex); }

void CPic_VCat::Accept(CPic_Visitor& visitor) const { visitor.VisitVCat(*this); }
