#pragma once

#include "node_access.h"

namespace picture_detail
{

// A node of a caller's own kind as a traversal sees it: of unknown layout,
// reached through its virtual operations alone. A type of its own, so that no
// overload taking it can take one of the library's kinds by mistake.
struct SOtherNode
{
    const CPic_Base& node;
};

// The one switch on a node's kind. Calls visit with the node as its own type:
// a string picture or a frame as itself, either concatenation as CPic_Cat, a
// node of a caller's kind as SOtherNode; returns what visit returns. Every
// traversal is a set of overloads handed to it, so a kind added to CPic_Kind
// is a warning here (there is no default) and, once it is given a case, an
// error at every traversal with no overload for it.
//   const int nHeight = VisitKind(node, SOverloads{[](const CPic_Cat& cat) { ... }, ...});
template <typename FVisit>
decltype(auto) VisitKind(const CPic_Base& node, FVisit&& visit)
{
    switch (node.GetKind())
    {
    case CPic_Kind::String:
        return visit(static_cast<const CPic_String&>(node));
    case CPic_Kind::Frame:
        return visit(static_cast<const CPic_Frame&>(node));
    case CPic_Kind::VCat:
    case CPic_Kind::HCat:
        return visit(static_cast<const CPic_Cat&>(node));
    case CPic_Kind::Other:
        break;
    }
    return visit(SOtherNode{node});
}

// Whether a node is of a caller's own kind, whose sizes and lines are only
// what its virtual operations answer.
[[nodiscard]] inline bool IsOtherKind(const CPic_Base& node) noexcept { return node.GetKind() == CPic_Kind::Other; }

// A set of functions as one overloaded function object.
template <typename... FVisits>
struct SOverloads : FVisits...
{
    using FVisits::operator()...;
};
template <typename... FVisits>
SOverloads(FVisits...) -> SOverloads<FVisits...>;

} // namespace picture_detail
