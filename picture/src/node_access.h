#pragma once

#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "size_math.h"

namespace picture_detail
{

// The node of a child handle, or null.
inline const CPic_Base* NodeOf(const CPic_Ptr& pic) noexcept { return pic.IsNull() ? nullptr : pic.operator->(); }

// Width and height of a possibly null child, never negative.
inline int WidthOf(const CPic_Base* pNode) { return pNode != nullptr ? NonNegative(pNode->GetWidth()) : 0; }
inline int HeightOf(const CPic_Base* pNode) { return pNode != nullptr ? NonNegative(pNode->GetHeight()) : 0; }

// The recorded layouts of the library's own node kinds, for its traversals.
class CPic_NodeAccess
{
public:
    static bool ReachesOther(const CPic_Base& node) noexcept { return node.m_bReachesOther; }
    static bool ReachesOther(const CPic_Ptr& pic) noexcept { return !pic.IsNull() && pic->m_bReachesOther; }
    static const CPic_FrameJump& Jump(const CPic_Frame& node) noexcept { return node.m_jump; }
    static const CPic_CatLayout& Layout(const CPic_VCat& node) noexcept { return node.m_layout; }
    static const CPic_CatLayout& Layout(const CPic_HCat& node) noexcept { return node.m_layout; }
};

// A concatenation seen by the traversals: both kinds differ only in the axis
// along which the second child follows the first.
struct SCat
{
    const CPic_CatLayout& layout;
    const CPic_Base* pFirst;
    const CPic_Base* pSecond;
    bool bVertical;
};

inline SCat AsCat(const CPic_VCat& node) noexcept
{
    return SCat{CPic_NodeAccess::Layout(node), NodeOf(node.m_pic1), NodeOf(node.m_pic2), true};
}

inline SCat AsCat(const CPic_HCat& node) noexcept
{
    return SCat{CPic_NodeAccess::Layout(node), NodeOf(node.m_pic1), NodeOf(node.m_pic2), false};
}

} // namespace picture_detail
