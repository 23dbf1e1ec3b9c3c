/*
 * Turns a picture tree into nested tags by running one loop twice over it: first with a sink that
 * adds up sizes, then with one that appends to a string reserved from that sum. The sinks share no
 * base class; the loop takes either as a template argument. What is still to come waits on an
 * explicit stack, so a deep tree costs heap and not call stack.
 */
#include "describer.h"

#include "hold.h"
#include "node_access.h"
#include "picture/pic_visitor.h"

#include <string_view>
#include <vector>

namespace picture_detail
{
namespace
{

// Indexed by CPic_Kind.
constexpr std::string_view kOpen[] = {"", "<CPic_String>", "<CPic_Frame>", "<CPic_VCat>", "<CPic_HCat>"};
// Keeps the order of kOpen; a new kind needs an entry in both tables, since the lookups check no
// bounds.
constexpr std::string_view kClose[] = {"", "</CPic_String>", "</CPic_Frame>", "</CPic_VCat>", "</CPic_HCat>"};

std::string_view Open(CPic_Kind eKind) noexcept { return kOpen[static_cast<std::size_t>(eKind)]; }
std::string_view Close(CPic_Kind eKind) noexcept { return kClose[static_cast<std::size_t>(eKind)]; }

// A node to describe, or, without a node, the closing tag of a kind.
struct SPending
{
    const CPic_Base* pNode;
    CPic_Kind eClose;
};

// A node of a caller's own kind describes as whatever its Accept hands over.
class CHandedOver final : public CPic_Visitor
{
public:
    explicit CHandedOver(std::vector<const CPic_Base*>& nodes) : m_nodes(nodes) {}

    void VisitString(const CPic_String& node) override { m_nodes.push_back(&node); }
    void VisitFrame(const CPic_Frame& node) override { m_nodes.push_back(&node); }
    void VisitVCat(const CPic_VCat& node) override { m_nodes.push_back(&node); }
    void VisitHCat(const CPic_HCat& node) override { m_nodes.push_back(&node); }

private:
    std::vector<const CPic_Base*>& m_nodes;
};

// The sinks of the walk: one measures, one writes.
struct SMeasure
{
    std::size_t nSize = 0;
    void Put(std::string_view text) noexcept { nSize += text.size(); }
    void PutBlanks(std::size_t nCount) noexcept { nSize += nCount; }
};

struct SWrite
{
    std::string& strOut;
    void Put(std::string_view text) { strOut.append(text); }
    void PutBlanks(std::size_t nCount) { strOut.append(nCount, ' '); }
};

void Push(std::vector<SPending>& pending, const CPic_Base* pNode)
{
    // A null entry would be popped as a closing tag, so an absent child is skipped: a frame around
    // nothing gives its two tags with nothing between.
    if (pNode != nullptr)
        pending.push_back(SPending{pNode, CPic_Kind::Other});
}

// One loop over one explicit stack of what is still to come: nodes to
// describe and closing tags. The first child is pushed last, so it comes first.
template <typename TSink>
void Walk(const CPic_Base& root, TSink& sink)
{
    std::vector<SPending> pending{SPending{&root, CPic_Kind::Other}};
    std::vector<const CPic_Base*> handedOver;
    while (!pending.empty())
    {
        // Copied, because the pushes below may move the stack's storage.
        const SPending next = pending.back();
        pending.pop_back();
        if (next.pNode == nullptr)
        {
            sink.Put(Close(next.eClose));
            continue;
        }
        const CPic_Base& node = *next.pNode;
        const CPic_Kind eKind = node.GetKind();
        switch (eKind)
        {
        case CPic_Kind::String:
        {
            const auto& string = static_cast<const CPic_String&>(node);
            const auto nWidth = static_cast<std::size_t>(string.GetWidth());
            sink.Put(Open(eKind));
            for (int i = 0; i < string.GetHeight(); ++i)
            {
                const std::string_view text = string.GetText(i);
                sink.Put(text);
                // Rows follow each other without a line break, so the fill keeps them apart: rows
                // "ab" and "c" give "abc ". No text may exceed the width, or the unsigned
                // difference wraps.
                sink.PutBlanks(nWidth - text.size());
            }
            sink.Put(Close(eKind));
            break;
        }
        case CPic_Kind::Frame:
            sink.Put(Open(eKind));
            pending.push_back(SPending{nullptr, eKind});
            Push(pending, NodeOf(static_cast<const CPic_Frame&>(node).m_pic));
            break;
        case CPic_Kind::VCat:
        case CPic_Kind::HCat:
        {
            const SCat cat = eKind == CPic_Kind::VCat ? AsCat(static_cast<const CPic_VCat&>(node))
                                                               : AsCat(static_cast<const CPic_HCat&>(node));
            sink.Put(Open(eKind));
            // Pushed before both children, so it is popped only once everything beneath them is
            // written.
            pending.push_back(SPending{nullptr, eKind});
            Push(pending, cat.pSecond);
            Push(pending, cat.pFirst);
            break;
        }
        case CPic_Kind::Other:
        {
            handedOver.clear();
            CHandedOver visitor(handedOver);
            // The pointers collected here are followed after Accept returns, so the nodes handed
            // over must outlive that call. If it hands over none, nothing is written.
            node.Accept(visitor);
            for (auto it = handedOver.rbegin(); it != handedOver.rend(); ++it)
                Push(pending, *it);
            break;
        }
        }
    }
}

} // namespace

void AppendDescription(const CPic_Base& root, std::string& strOut)
{
    // Spans both walks, as the stack holds plain pointers.
    const CHold hold(root);
    SMeasure measure;
    Walk(root, measure);
    // Text already in strOut stays, so its length counts too.
    strOut.reserve(strOut.size() + measure.nSize);
    SWrite write{strOut};
    Walk(root, write);
}

} // namespace picture_detail
