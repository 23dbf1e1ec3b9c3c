#include "describer.h"

#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"

#include <vector>

namespace picture_detail
{
namespace
{

// One piece of pending work: a node to describe, or the tag of a node to close.
struct SPending
{
    const CPic_Base* pNode;
    const char* szClose;
};

void AppendString(const CPic_String& node, std::string& strOut)
{
    const int nHeight = node.GetHeight();
    const auto nWidth = static_cast<std::size_t>(node.GetWidth());
    strOut += "<CPic_String>";
    for (int i = 0; i < nHeight; ++i)
    {
        const std::string_view text = node.GetText(i);
        strOut += text;
        strOut.append(nWidth - text.size(), ' ');
    }
    strOut += "</CPic_String>";
}

// Writes a composite node's opening tag and queues its children, first on
// top, above its closing tag.
void Open(std::string& strOut, std::vector<SPending>& pending, const char* szTag, const CPic_Ptr* pFirst,
          const CPic_Ptr& last)
{
    strOut += '<';
    strOut += szTag;
    strOut += '>';
    pending.push_back(SPending{nullptr, szTag});
    pending.push_back(SPending{NodeOf(last), nullptr});
    if (pFirst != nullptr)
        pending.push_back(SPending{NodeOf(*pFirst), nullptr});
}

} // namespace

void AppendDescription(const SNodeKind& root, std::string& strOut)
{
    std::vector<SPending> pending;
    SNodeKind kind = root;
    for (;;)
    {
        switch (kind.eKind)
        {
        case ENodeKind::String:
            AppendString(static_cast<const CPic_String&>(*kind.pNode), strOut);
            break;
        case ENodeKind::Frame:
            Open(strOut, pending, "CPic_Frame", nullptr, static_cast<const CPic_Frame&>(*kind.pNode).m_pic);
            break;
        case ENodeKind::VCat:
        {
            const auto& vcat = static_cast<const CPic_VCat&>(*kind.pNode);
            Open(strOut, pending, "CPic_VCat", &vcat.m_pic1, vcat.m_pic2);
            break;
        }
        case ENodeKind::HCat:
        {
            const auto& hcat = static_cast<const CPic_HCat&>(*kind.pNode);
            Open(strOut, pending, "CPic_HCat", &hcat.m_pic1, hcat.m_pic2);
            break;
        }
        case ENodeKind::Opaque:
            break; // a node that visits nothing has no description
        }

        // Next: write closing tags until a node is due; null children describe as nothing.
        kind = SNodeKind{};
        while (kind.pNode == nullptr)
        {
            if (pending.empty())
                return;
            const SPending next = pending.back();
            pending.pop_back();
            if (next.szClose != nullptr)
            {
                strOut += "</";
                strOut += next.szClose;
                strOut += '>';
            }
            else if (next.pNode != nullptr)
                kind = ClassifyVisited(*next.pNode);
        }
    }
}

} // namespace picture_detail
