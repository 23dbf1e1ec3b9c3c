#include "picture/detail/each_kind_visitor.h"

#include "model/kind_list.h"

namespace picture_detail
{
namespace
{

template <typename... TKinds>
constexpr std::size_t CountOf(SKindList<TKinds...> /*kinds*/) noexcept
{
    return sizeof...(TKinds);
}

} // namespace

// One operation below for each kind of the list (a stored column is visited
// as the string it stands for): a kind added to the list is an error here
// until its operation is added too.
static_assert(CountOf(TLibraryKinds{}) == 8, "CEachKindVisitor has a visit operation for each kind of the list");

void CEachKindVisitor::VisitString(const CPic_String& node) { VisitNode(node); }
void CEachKindVisitor::VisitFrame(const CPic_Frame& node) { VisitNode(node); }
void CEachKindVisitor::VisitVCat(const CPic_VCat& node) { VisitNode(node); }
void CEachKindVisitor::VisitHCat(const CPic_HCat& node) { VisitNode(node); }
void CEachKindVisitor::VisitUtf8(const CPic_Utf8& node) { VisitNode(node); }
void CEachKindVisitor::VisitStyledFrame(const CPic_StyledFrame& node) { VisitNode(node); }
void CEachKindVisitor::VisitStyled(const CPic_Styled& node) { VisitNode(node); }

} // namespace picture_detail
