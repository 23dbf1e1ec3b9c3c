#pragma once

#include "model/kind_list.h"
#include "model/node_access.h"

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

// Whether a node of kind eKind is a TNode: a kind of the list whose class,
// or the class it is seen as, is TNode (a concatenation for both of its own).
template <typename TNode, typename... TKinds>
[[nodiscard]] constexpr bool IsKindOf(CPic_Kind eKind, SKindList<TKinds...> /*kinds*/) noexcept
{
    return ((eKind == TKinds::kKind &&
             (std::is_same_v<TNode, typename TKinds::TNode> || std::is_same_v<TNode, typename TKinds::TSeen>)) ||
            ...);
}

// The one dispatch on a node's kind, made from the kind list. Calls visit
// with the node as the class traversals see it: a string picture or a frame
// as itself, either concatenation as CPic_Cat, a node of a caller's kind as
// SCallerNode; returns what visit returns. Every traversal is a set of
// overloads handed to it, so a kind added to the list is an error at every
// traversal with no overload for it.
//   const int nHeight = VisitKind(node, SOverloads{[](const CPic_Cat& cat) { ... }, ...});
template <typename FVisit, typename... TTested>
decltype(auto) VisitAmong(const CPic_Base& node, FVisit& visit, SKindList<TTested...> /*tested*/, SKindList<> /*rest*/)
{
    return visit(SCallerNode{node});
}

// Each class seen is tested once, for all its kinds together, so that a
// traversal's function for it is called from one place and may be inlined.
template <typename FVisit, typename... TTested, typename TKind, typename... TMore>
decltype(auto) VisitAmong(const CPic_Base& node, FVisit& visit, SKindList<TTested...> /*tested*/,
                          SKindList<TKind, TMore...> /*rest*/)
{
    using TSeen = typename TKind::TSeen;
    if constexpr ((std::is_same_v<TSeen, typename TTested::TSeen> || ...))
        return VisitAmong(node, visit, SKindList<TTested...>{}, SKindList<TMore...>{});
    else
    {
        if (IsKindOf<TSeen>(CPic_NodeAccess::Kind(node), TLibraryKinds{}))
            return visit(static_cast<const TSeen&>(node));
        return VisitAmong(node, visit, SKindList<TTested..., TKind>{}, SKindList<TMore...>{});
    }
}

template <typename FVisit>
decltype(auto) VisitKind(const CPic_Base& node, FVisit&& visit)
{
    return VisitAmong(node, visit, SKindList<>{}, TLibraryKinds{});
}

// The same, with each library node as its own class (either concatenation
// as itself), for what differs between classes: freeing them.
template <typename FVisit, typename TKind, typename... TMore>
decltype(auto) VisitClassAmong(const CPic_Base& node, FVisit& visit, SKindList<TKind, TMore...> /*kinds*/)
{
    if (CPic_NodeAccess::Kind(node) == TKind::kKind)
        return visit(static_cast<const typename TKind::TNode&>(node));
    if constexpr (sizeof...(TMore) > 0)
        return VisitClassAmong(node, visit, SKindList<TMore...>{});
    else
        return visit(SCallerNode{node});
}

template <typename FVisit>
decltype(auto) VisitClass(const CPic_Base& node, FVisit&& visit)
{
    return VisitClassAmong(node, visit, TLibraryKinds{});
}

// Whether a node is of a caller's own kind, whose sizes and lines are only
// what its virtual operations answer.
[[nodiscard]] inline bool IsCallerKind(const CPic_Base& node) noexcept
{
    return CPic_NodeAccess::Kind(node) == CPic_Kind::Other;
}

// The one typed cast for one-kind questions (is this a frame, a
// concatenation's jump, a string's text), as dyn_cast is: the node as a
// TNode, or null where it is of another kind or null itself.
//   if (const CPic_Frame* pFrame = As<CPic_Frame>(pNode)) ...
template <typename TNode>
[[nodiscard]] const TNode* As(const CPic_Base* pNode) noexcept
{
    return pNode != nullptr && IsKindOf<TNode>(CPic_NodeAccess::Kind(*pNode), TLibraryKinds{})
               ? static_cast<const TNode*>(pNode)
               : nullptr;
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
