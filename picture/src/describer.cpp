#include "describer.h"

#include "child.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"

#include <cstring>
#include <string_view>

namespace picture_detail
{
namespace
{

constexpr std::string_view kOpenString = "<CPic_String>";
constexpr std::string_view kCloseString = "</CPic_String>";
constexpr std::string_view kOpenFrame = "<CPic_Frame>";
constexpr std::string_view kOpenVCat = "<CPic_VCat>";
constexpr std::string_view kOpenHCat = "<CPic_HCat>";
// Indexed by EClose.
constexpr std::string_view kClose[] = {"", "</CPic_Frame>", "</CPic_VCat>", "</CPic_HCat>"};

} // namespace

// The staging buffer is written before it is read, so it is left uninitialized.
// cppcheck-suppress uninitMemberVar
CPic_Describer::CPic_Describer(std::string& strOut) : m_strOut(strOut) // NOLINT(cppcoreguidelines-pro-type-member-init)
{
    // Room for a small tree's pending work, so that it is allocated once.
    m_pending.reserve(64);
}

void CPic_Describer::Run()
{
    for (;;)
    {
        // Null children describe as nothing; closing tags are written until a
        // waiting child is due.
        while (m_pNext == nullptr)
        {
            if (m_pending.empty())
            {
                Flush();
                return;
            }
            const SPending next = m_pending.back();
            m_pending.pop_back();
            m_pNext = next.pNode;
            const std::string_view close = kClose[static_cast<std::size_t>(next.eClose)];
            Put(close.data(), close.size());
        }
        // A node that visits nothing has no description.
        const CPic_Base* const pNode = m_pNext;
        m_pNext = nullptr;
        pNode->Accept(*this);
    }
}

void CPic_Describer::Flush()
{
    m_strOut.append(m_aStage, m_nStaged);
    m_nStaged = 0;
}

void CPic_Describer::Put(const char* pText, std::size_t nSize)
{
    if (kStageSize - m_nStaged < nSize)
    {
        Flush();
        if (nSize > kStageSize)
        {
            m_strOut.append(pText, nSize);
            return;
        }
    }
    std::memcpy(m_aStage + m_nStaged, pText, nSize);
    m_nStaged += nSize;
}

void CPic_Describer::PutBlanks(std::size_t nCount)
{
    if (kStageSize - m_nStaged < nCount)
    {
        Flush();
        if (nCount > kStageSize)
        {
            m_strOut.append(nCount, ' ');
            return;
        }
    }
    std::memset(m_aStage + m_nStaged, ' ', nCount);
    m_nStaged += nCount;
}

void CPic_Describer::Open(EClose eKind, const CPic_Base* pFirst, const CPic_Base* pSecond)
{
    m_pending.push_back(SPending{nullptr, eKind});
    if (pSecond != nullptr)
        m_pending.push_back(SPending{pSecond, EClose::None});
    m_pNext = pFirst;
}

void CPic_Describer::VisitString(const CPic_String& node)
{
    const int nHeight = node.GetHeight();
    const auto nWidth = static_cast<std::size_t>(node.GetWidth());
    Put(kOpenString.data(), kOpenString.size());
    for (int i = 0; i < nHeight; ++i)
    {
        const std::string_view text = node.GetText(i);
        Put(text.data(), text.size());
        PutBlanks(nWidth - text.size());
    }
    Put(kCloseString.data(), kCloseString.size());
}

void CPic_Describer::VisitFrame(const CPic_Frame& node)
{
    Put(kOpenFrame.data(), kOpenFrame.size());
    Open(EClose::Frame, NodeOf(node.m_pic), nullptr);
}

void CPic_Describer::VisitVCat(const CPic_VCat& node)
{
    Put(kOpenVCat.data(), kOpenVCat.size());
    Open(EClose::VCat, NodeOf(node.m_pic1), NodeOf(node.m_pic2));
}

void CPic_Describer::VisitHCat(const CPic_HCat& node)
{
    Put(kOpenHCat.data(), kOpenHCat.size());
    Open(EClose::HCat, NodeOf(node.m_pic1), NodeOf(node.m_pic2));
}

} // namespace picture_detail
