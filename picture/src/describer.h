#pragma once

#include "picture/pic_visitor.h"

#include <cstdint>
#include <string>
#include <vector>

class CPic_Base;

namespace picture_detail
{

// CPic_Describer appends the structure description of a tree to a string
// without recursion: a visitor driven by a loop over an explicit stack of
// what is still to come, second children and closing tags. Each visit writes
// the node's opening tag (and a string picture's lines) and names the child
// described next.
class CPic_Describer final : public CPic_Visitor
{
public:
    explicit CPic_Describer(std::string& strOut);

    // Describes whatever the visits so far have left to do.
    void Run();

    void VisitString(const CPic_String& node) override;
    void VisitFrame(const CPic_Frame& node) override;
    void VisitVCat(const CPic_VCat& node) override;
    void VisitHCat(const CPic_HCat& node) override;

private:
    enum class EClose : std::uint8_t
    {
        None, // the entry is a node to describe
        Frame,
        VCat,
        HCat,
    };

    struct SPending
    {
        const CPic_Base* pNode;
        EClose eClose;
    };

    void Open(EClose eKind, const CPic_Base* pFirst, const CPic_Base* pSecond);
    // Pieces are gathered in a small buffer and appended to the string a
    // buffer at a time, so that each piece costs a copy rather than a call.
    void Put(const char* pText, std::size_t nSize);
    void PutBlanks(std::size_t nCount);
    void Flush();

    static constexpr std::size_t kStageSize = 4096;
    std::string& m_strOut;
    std::size_t m_nStaged = 0;
    char m_aStage[kStageSize];
    std::vector<SPending> m_pending;
    const CPic_Base* m_pNext = nullptr; // described next, before anything pending
};

} // namespace picture_detail
