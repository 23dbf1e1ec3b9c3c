/*
 * Builds the part that stacked and side-by-side concatenations share: it takes over both child
 * handles and a layout worked out beforehand, and passes on two flags, each set when either child
 * has it.
 */
#include "picture/pic_cat.h"

#include "model/assert_macro.h"
#include "model/node_access.h"

// The base is initialised before the members, so both flags are read while the handles still hold
// their nodes.
CPic_Cat::CPic_Cat(CPic_Kind eKind, CPic_Ptr&& pic1, CPic_Ptr&& pic2,
                   const picture_detail::CPic_CatLayout& layout) noexcept
    : CPic_Base(eKind,
                picture_detail::CPic_NodeAccess::ReachesOther(pic1) ||
                    picture_detail::CPic_NodeAccess::ReachesOther(pic2),
                picture_detail::CPic_NodeAccess::IsDisplay(pic1) || picture_detail::CPic_NodeAccess::IsDisplay(pic2)),
      m_pic1(std::move(pic1)),
      m_pic2(std::move(pic2)),
      m_layout(layout)
{
    CPIC_ASSERT(!m_pic1.IsNull());
    CPIC_ASSERT(!m_pic2.IsNull());
}
