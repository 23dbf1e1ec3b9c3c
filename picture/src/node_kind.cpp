/*
 * Finds a node's kind by handing its Accept a visitor that records which function was called and
 * with which node. ClassifyVisited returns that record as it stands, while ClassifyNode also
 * requires that the recorded node is the one asked about.
 */
#include "node_kind.h"

#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "picture/pic_visitor.h"
#include "size_math.h"

namespace picture_detail
{
namespace
{

class CPic_KindVisitor final : public CPic_Visitor
{
public:
    void VisitString(const CPic_String& node) override { Record(ENodeKind::String, node); }
    void VisitFrame(const CPic_Frame& node) override { Record(ENodeKind::Frame, node); }
    void VisitVCat(const CPic_VCat& node) override { Record(ENodeKind::VCat, node); }
    void VisitHCat(const CPic_HCat& node) override { Record(ENodeKind::HCat, node); }

    SNodeKind m_kind;
    bool m_bVisited = false;

private:
    // If Accept makes several visits, the last one recorded wins.
    void Record(ENodeKind eKind, const CPic_Base& node)
    {
        m_kind = SNodeKind{eKind, &node};
        m_bVisited = true;
    }
};

} // namespace

SNodeKind ClassifyVisited(const CPic_Base& node)
{
    CPic_KindVisitor visitor;
    node.Accept(visitor);
    return visitor.m_bVisited ? visitor.m_kind : SNodeKind{ENodeKind::Opaque, &node};
}

SNodeKind ClassifyNode(const CPic_Base& node)
{
    const SNodeKind kind = ClassifyVisited(node);
    // Compares addresses, because an Accept that forwards to another node would otherwise give
    // this node the other one's kind.
    return kind.pNode == &node ? kind : SNodeKind{ENodeKind::Opaque, &node};
}

int WidthOf(const CPic_Base* pNode) { return pNode != nullptr ? NonNegative(pNode->GetWidth()) : 0; }

int HeightOf(const CPic_Base* pNode) { return pNode != nullptr ? NonNegative(pNode->GetHeight()) : 0; }

} // namespace picture_detail
