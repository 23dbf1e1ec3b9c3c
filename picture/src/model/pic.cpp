#include "picture/pic.h"

#include "model/hold.h"
#include "model/layout.h"
#include "model/visit_kind.h"
#include "picture/unframe_visitor.h"

#include <ostream>
#include <utility>

using picture_detail::NodeOf;

namespace
{

CPic_Base* NewCat(const CPic& pic1, const CPic& pic2, bool bVertical)
{
    if (bVertical)
        return new CPic_VCat(pic1, pic2);
    return new CPic_HCat(pic1, pic2);
}

} // namespace

CPic::CPic(CPic_Ptr pic) noexcept : CPic_Ptr(std::move(pic)) {}

CPic::CPic(const char* const aszLines[], int nCount) : CPic_Ptr(AdoptNew(new CPic_String(aszLines, nCount))) {}

CPic::CPic(const CPic& pic1, const CPic& pic2, bool bVertical) : CPic_Ptr(AdoptNew(NewCat(pic1, pic2, bVertical))) {}

// The layout is checked before the operands are moved into the node, and the
// node is allocated before they are, so a throw leaves them as they were.
CPic::CPic(CPic&& pic1, CPic&& pic2, bool bVertical)
{
    const picture_detail::CPic_CatLayout layout = picture_detail::LayOutCat(NodeOf(pic1), NodeOf(pic2), bVertical);
    if (bVertical)
        CPic_Ptr::operator=(AdoptNew(new CPic_VCat(std::move(pic1), std::move(pic2), layout)));
    else
        CPic_Ptr::operator=(AdoptNew(new CPic_HCat(std::move(pic1), std::move(pic2), layout)));
}

// The frame takes this handle's reference over, so framing changes one count.
void CPic::Frame()
{
    const picture_detail::SSize size = picture_detail::FramedSize(NodeOf(*this));
    CPic_Base* const pFrame = new CPic_Frame(std::move(static_cast<CPic_Ptr&>(*this)), size);
    CPic_Ptr::operator=(AdoptNew(pFrame));
}

// The root alone is looked at: a frame of either kind hands over its inner picture, the other
// kinds of the library's none, and a node of a caller's own kind answers
// through its Accept.
bool CPic::Unframe()
{
    if (IsNull())
        return false;
    const auto take = [this](const CPic_Ptr& inner)
    {
        if (inner.IsNull())
            return false;
        CPic_Ptr::operator=(inner);
        return true;
    };
    using picture_detail::SCallerNode;
    return picture_detail::VisitKind(**this,
                                     picture_detail::SOverloads{
                                         [&](const CPic_Frame& frame) { return take(frame.m_pic); },
                                         [&](const CPic_StyledFrame& frame) { return take(frame.m_pic); },
                                         [](const CPic_String& /*string*/) { return false; },
                                         [](const picture_detail::CPic_StoredColumn& /*column*/) { return false; },
                                         [](const CPic_Utf8& /*string*/) { return false; },
                                         [](const CPic_Styled& /*styled*/) { return false; },
                                         [](const CPic_Cat& /*cat*/) { return false; },
                                         [&](SCallerNode other)
                                         {
                                             // Its Accept may drop the last handle of this very
                                             // picture: the hold keeps the root alive.
                                             const picture_detail::CHold hold(other.node,
                                                                              picture_detail::CHold::EWhere::Always);
                                             CPic_UnframeVisitor visitor;
                                             hold.Node().Accept(visitor);
                                             return take(visitor.GetInner());
                                         },
                                     });
}
