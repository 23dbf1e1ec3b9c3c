#include "describer.h"

#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"

#include <string_view>
#include <vector>

namespace picture_detail
{
namespace
{

constexpr std::string_view kOpenString = "<CPic_String>";
constexpr std::string_view kCloseString = "</CPic_String>";
constexpr std::string_view kOpenFrame = "<CPic_Frame>";
constexpr std::string_view kCloseFrame = "</CPic_Frame>";
constexpr std::string_view kOpenVCat = "<CPic_VCat>";
constexpr std::string_view kCloseVCat = "</CPic_VCat>";
constexpr std::string_view kOpenHCat = "<CPic_HCat>";
constexpr std::string_view kCloseHCat = "</CPic_HCat>";

// One piece of pending work: a second child to describe, or a closing tag to
// write nRepeat times (a chain of frames closes with one entry).
struct SPending
{
    const CPic_Base* pNode;
    std::string_view close;
    std::size_t nRepeat;
};

void AppendString(const CPic_String& node, std::string& strOut)
{
    const int nHeight = node.GetHeight();
    const auto nWidth = static_cast<std::size_t>(node.GetWidth());
    strOut += kOpenString;
    for (int i = 0; i < nHeight; ++i)
    {
        const std::string_view text = node.GetText(i);
        strOut += text;
        strOut.append(nWidth - text.size(), ' ');
    }
    strOut += kCloseString;
}

// Writes a concatenation's opening tag, queues its closing tag and second
// child, and gives back the first child, which is described next.
const CPic_Base* OpenConcatenation(std::string& strOut, std::vector<SPending>& pending, std::string_view open,
                                   std::string_view close, const CPic_Ptr& first, const CPic_Ptr& second)
{
    strOut += open;
    pending.push_back(SPending{nullptr, close, 1});
    pending.push_back(SPending{NodeOf(second), {}, 0});
    return NodeOf(first);
}

} // namespace

// A node's first child (a frame's inner picture) is described straight after
// its opening tag, without a round through the pending stack; only second
// children and closing tags wait there.
void AppendDescription(const SNodeKind& root, std::string& strOut)
{
    std::vector<SPending> pending;
    SNodeKind kind = root;
    for (;;)
    {
        const CPic_Base* pNext = nullptr;
        switch (kind.eKind)
        {
        case ENodeKind::String:
            AppendString(static_cast<const CPic_String&>(*kind.pNode), strOut);
            break;
        case ENodeKind::Frame:
            strOut += kOpenFrame;
            // Directly inside another frame, the enclosing frame's entry is on top.
            if (!pending.empty() && pending.back().pNode == nullptr && pending.back().close == kCloseFrame)
                ++pending.back().nRepeat;
            else
                pending.push_back(SPending{nullptr, kCloseFrame, 1});
            pNext = NodeOf(static_cast<const CPic_Frame&>(*kind.pNode).m_pic);
            break;
        case ENodeKind::VCat:
        {
            const auto& vcat = static_cast<const CPic_VCat&>(*kind.pNode);
            pNext = OpenConcatenation(strOut, pending, kOpenVCat, kCloseVCat, vcat.m_pic1, vcat.m_pic2);
            break;
        }
        case ENodeKind::HCat:
        {
            const auto& hcat = static_cast<const CPic_HCat&>(*kind.pNode);
            pNext = OpenConcatenation(strOut, pending, kOpenHCat, kCloseHCat, hcat.m_pic1, hcat.m_pic2);
            break;
        }
        case ENodeKind::Opaque:
            break; // a node that visits nothing has no description
        }

        // Null children describe as nothing; closing tags are written until a
        // waiting child is due.
        while (pNext == nullptr)
        {
            if (pending.empty())
                return;
            const SPending next = pending.back();
            pending.pop_back();
            if (next.pNode != nullptr)
                pNext = next.pNode;
            for (std::size_t i = 0; i < next.nRepeat; ++i)
                strOut += next.close;
        }
        kind = ClassifyVisited(*pNext);
    }
}

} // namespace picture_detail
