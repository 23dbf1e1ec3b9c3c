#pragma once

#include "node_access.h"

#include <type_traits>

namespace picture_detail
{

// A node of a caller's own kind as a traversal sees it: of unknown layout,
// reached through its virtual operations alone. A type of its own, so that no
// overload taking it can take one of the library's kinds by mistake.
struct SCallerNode
{
    const CPic_Base& node;
};

// The one switch on a node's kind. Calls visit with the node as its own type:
// a string picture or a frame as itself, either concatenation as CPic_Cat, a
// node of a caller's kind as SCallerNode; returns what visit returns. Every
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
    return visit(SCallerNode{node});
}

// Whether a node is of a caller's own kind, whose sizes and lines are only
// what its virtual operations answer.
[[nodiscard]] inline bool IsCallerKind(const CPic_Base& node) noexcept { return node.GetKind() == CPic_Kind::Other; }

// The kinds a library class stands for: a concatenation for both of its own.
template <typename TNode>
[[nodiscard]] constexpr bool IsKindOf(CPic_Kind eKind) noexcept
{
    if constexpr (std::is_same_v<TNode, CPic_String>)
        return eKind == CPic_Kind::String;
    else if constexpr (std::is_same_v<TNode, CPic_Frame>)
        return eKind == CPic_Kind::Frame;
    else if constexpr (std::is_same_v<TNode, CPic_Cat>)
        return eKind == CPic_Kind::VCat || eKind == CPic_Kind::HCat;
    else if constexpr (std::is_same_v<TNode, CPic_VCat>)
        return eKind == CPic_Kind::VCat;
    else
    {
        static_assert(std::is_same_v<TNode, CPic_HCat>, "As<T> takes one of the library's node classes");
        return eKind == CPic_Kind::HCat;
    }
}

// The one typed cast for one-kind questions (is this a frame, a
// concatenation's jump, a string's text), as dyn_cast is: the node as a
// TNode, or null where it is of another kind or null itself.
//   if (const CPic_Frame* pFrame = As<CPic_Frame>(pNode)) ...
template <typename TNode>
[[nodiscard]] const TNode* As(const CPic_Base* pNode) noexcept
{
    return pNode != nullptr && IsKindOf<TNode>(pNode->GetKind()) ? static_cast<const TNode*>(pNode) : nullptr;
}

// A set of functions as one overloaded function object.
template <typename... FVisits>
struct SOverloads : FVisits...
{
    using FVisits::operator()...;
};
template <typename... FVisits>
SOverloads(FVisits...) -> SOverloads<FVisits...>;

} // namespace picture_detail
