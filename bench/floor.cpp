/*
 * Walks a picture with an explicit stack and copies its output pieces one after another into the
 * caller's buffer. Walk pops a node, Accept calls the matching Visit method, and that method
 * copies the node's pieces and pushes its children for later turns. The result has the size of the
 * real output but not its layout.
 */
#include "floor.h"

#include <cstring>
#include <string_view>

namespace picture_bench
{
namespace
{

constexpr std::string_view kTags[] = {"<CPic_String>", "</CPic_String>", "<CPic_Frame>", "</CPic_Frame>",
                                      "<CPic_VCat>",   "</CPic_VCat>",   "<CPic_HCat>",  "</CPic_HCat>"};

// A source for border lines of any width up to its size.
const std::vector<char>& Dashes(std::size_t nWidth)
{
    // Kept between calls and only ever grown; growing may move the data, so a pointer into it
    // holds only until a wider request.
    static std::vector<char> s_dashes;
    if (s_dashes.size() < nWidth)
        s_dashes.assign(nWidth, '-');
    return s_dashes;
}

} // namespace

CFloor::CFloor(EPieces ePieces, char* pOut) : m_ePieces(ePieces), m_pOut(pOut), m_pNext(pOut) {}

std::size_t CFloor::Walk(const CPic& pic)
{
    // Starting over at the buffer's front lets one object walk repeatedly.
    m_pNext = m_pOut;
    std::size_t nVisits = 0;
    Push(pic);
    while (!m_stack.empty())
    {
        const CPic_Base* const pNode = m_stack.back();
        m_stack.pop_back();
        pNode->Accept(*this);
        ++nVisits;
    }
    return m_ePieces == EPieces::None ? nVisits : static_cast<std::size_t>(m_pNext - m_pOut);
}

void CFloor::Put(const char* pText, std::size_t nSize)
{
    std::memcpy(m_pNext, pText, nSize);
    m_pNext += nSize;
}

// The stack holds plain pointers without ownership, so the picture must outlive the walk.
void CFloor::Push(const CPic_Ptr& pic) { m_stack.push_back(&*pic); }

void CFloor::VisitString(const CPic_String& node)
{
    if (m_ePieces == EPieces::None)
        return;
    const int nHeight = node.GetHeight();
    const auto nWidth = static_cast<std::size_t>(node.GetWidth());
    const bool bPrint = m_ePieces == EPieces::Print;
    if (!bPrint)
        Put(kTags[0].data(), kTags[0].size());
    for (int i = 0; i < nHeight; ++i)
    {
        const std::string_view text = node.GetText(i);
        std::memcpy(m_pNext, text.data(), text.size());
        // Printing advances by the full width without writing the padding: "Paris" in a width of 7
        // copies 5 bytes and moves 7.
        m_pNext += bPrint ? nWidth : text.size();
    }
    if (!bPrint)
        Put(kTags[1].data(), kTags[1].size());
}

void CFloor::VisitFrame(const CPic_Frame& node)
{
    if (m_ePieces == EPieces::Print)
    {
        const auto nWidth = static_cast<std::size_t>(node.GetWidth());
        const char* const pDashes = Dashes(nWidth).data();
        Put(pDashes, nWidth);
        Put(pDashes, nWidth);
        // Two of the rows are the borders: width 9 and height 5 give 18 dashes and 3 pairs of
        // bars, 24 bytes.
        for (int i = node.GetHeight() - 2; i > 0; --i)
        {
            Put("|", 1);
            Put("|", 1);
        }
    }
    else if (m_ePieces == EPieces::Describe)
    {
        Put(kTags[2].data(), kTags[2].size());
        Put(kTags[3].data(), kTags[3].size());
    }
    Push(node.m_pic);
}

void CFloor::VisitVCat(const CPic_VCat& node)
{
    if (m_ePieces == EPieces::Describe)
    {
        Put(kTags[4].data(), kTags[4].size());
        Put(kTags[5].data(), kTags[5].size());
    }
    // The second child is pushed first, so the first is popped and visited first.
    Push(node.m_pic2);
    Push(node.m_pic1);
}

void CFloor::VisitHCat(const CPic_HCat& node)
{
    if (m_ePieces == EPieces::Describe)
    {
        Put(kTags[6].data(), kTags[6].size());
        Put(kTags[7].data(), kTags[7].size());
    }
    Push(node.m_pic2);
    Push(node.m_pic1);
}

} // namespace picture_bench
