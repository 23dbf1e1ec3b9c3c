#pragma once

#include "model/pic_stored_column.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_styled.h"
#include "picture/pic_styled_frame.h"
#include "picture/pic_utf8.h"
#include "picture/pic_vcat.h"
#include "text/size_math.h"

namespace picture_detail
{

// The node of a child handle, or null.
inline const CPic_Base* NodeOf(const CPic_Ptr& pic) noexcept { return pic.IsNull() ? nullptr : pic.operator->(); }

// The recorded layouts of the library's own node kinds, for its traversals.
class CPic_NodeAccess
{
public:
    // The kind the node was made as, inner forms apart from the kinds they stand for.
    static CPic_Kind Kind(const CPic_Base& node) noexcept { return node.m_eKind; }
    static bool ReachesOther(const CPic_Base& node) noexcept { return node.m_bReachesOther; }
    static bool ReachesOther(const CPic_Ptr& pic) noexcept { return !pic.IsNull() && pic->m_bReachesOther; }
    static bool IsDisplay(const CPic_Base& node) noexcept { return node.m_bDisplay; }
    static bool IsDisplay(const CPic_Ptr& pic) noexcept { return !pic.IsNull() && pic->m_bDisplay; }
    static const CPic_FrameJump& Jump(const CPic_Frame& node) noexcept { return node.m_jump; }
    static const CPic_CatLayout& Layout(const CPic_Cat& node) noexcept { return node.m_layout; }
};

} // namespace picture_detail
