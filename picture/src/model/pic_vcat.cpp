/*
 * Stacks two pictures, measuring their joint layout before handing both to the concatenation base.
 */
#include "picture/pic_vcat.h"

#include "model/kind_list.h"
#include "model/layout.h"
#include "model/node_access.h"
#include "picture/pic_visitor.h"

using picture_detail::NodeOf;

CPic_VCat::CPic_VCat(CPic_Ptr pic1, CPic_Ptr pic2)
    : CPic_VCat(std::move(pic1), std::move(pic2), picture_detail::LayOutCat(NodeOf(pic1), NodeOf(pic2), true))
{
}

// Taking rvalue references means the delegating call's std::move only casts, so both handles are
// still intact when NodeOf reads them, in whatever order arguments are evaluated.
CPic_VCat::CPic_VCat(CPic_Ptr&& pic1, CPic_Ptr&& pic2, const picture_detail::CPic_CatLayout& layout) noexcept
    : CPic_Cat(picture_detail::KindOf<CPic_VCat>(), std::move(pic1), std::move(pic2), layout)
{
}

void CPic_VCat::Accept(CPic_Visitor& visitor) const { visitor.VisitVCat(*this); }
