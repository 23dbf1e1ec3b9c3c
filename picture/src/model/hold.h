#pragma once

#include "model/node_access.h"
#include "picture/pic_ptr.h"

#include <cstdint>

namespace picture_detail
{

// Keeps a node alive for the length of a call that reaches it by reference,
// since a node of a caller's own kind, asked for a line or visited on the way,
// may drop the last handle of the very picture being traversed. A tree of the
// library's kinds alone runs no such code and is not counted, unless the call
// runs other code of the caller's (a stream's buffer); nor is a node that no
// handle holds (its count is 0).
class CHold
{
public:
    enum class EWhere : std::uint8_t
    {
        OtherKinds, // only where the tree holds a node of a caller's kind
        Always,
    };

    explicit CHold(const CPic_Base& node, EWhere eWhere = EWhere::OtherKinds) noexcept
        : m_node(node),
          m_pic(Adopt(node, eWhere))
    {
    }

    // A handle that holds the node, or null where no handle holds it (its count is 0).
    [[nodiscard]] static CPic_Ptr Held(const CPic_Base& node) noexcept { return Adopt(node, EWhere::Always); }

    // The node held, for the call to go on with.
    [[nodiscard]] const CPic_Base& Node() const noexcept { return m_node; }

private:
    // The count is not part of a node's immutable picture, so a const node may be counted.
    static CPic_Ptr Adopt(const CPic_Base& node, EWhere eWhere) noexcept
    {
        auto& counted = const_cast<CPic_Base&>(node); // NOLINT(cppcoreguidelines-pro-type-const-cast)
        const bool bHeld =
            (eWhere == EWhere::Always || CPic_NodeAccess::ReachesOther(node)) && counted.AddRefUnlessZero();
        return {bHeld ? &counted : nullptr, CPic_Ptr::SAdopt{}};
    }

    const CPic_Base& m_node;
    const CPic_Ptr m_pic;
};

} // namespace picture_detail
