#pragma once

#include "picture/pic_ptr.h"

namespace picture_detail
{

enum class ENodeKind
{
    Opaque, // a node kind of the caller's own: reached only through its node operations
    String,
    Frame,
    VCat,
    HCat,
};

// What a node's Accept reported about it: its kind and the node it was given as.
struct SNodeKind
{
    ENodeKind eKind = ENodeKind::Opaque;
    const CPic_Base* pNode = nullptr;
};

// Asks the node for its kind by double dispatch. A node that visits nothing,
// or visits some other node, is reported as Opaque with itself as the node.
SNodeKind ClassifyNode(const CPic_Base& node);

// The same, but trusting whatever node Accept hands to the visitor.
SNodeKind ClassifyVisited(const CPic_Base& node);

// The node of a child handle, or null.
inline const CPic_Base* NodeOf(const CPic_Ptr& pic) noexcept { return pic.IsNull() ? nullptr : pic.operator->(); }

// Width and height of a possibly null child, never negative.
int WidthOf(const CPic_Base* pNode);
int HeightOf(const CPic_Base* pNode);

} // namespace picture_detail
