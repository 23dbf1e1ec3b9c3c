#include "picture/pic_string.h"

#include "model/assert_macro.h"
#include "model/kind_list.h"
#include "picture/pic_visitor.h"
#include "text/refuse.h"

#include <algorithm>
#include <cstring>

namespace
{

// Measured before it is copied: a line wider than an int can report is refused.
std::size_t CheckedLength(std::size_t nLength) { return picture_detail::CheckLineLength(nLength); }

} // namespace

CPic_String::CPic_String(const char* const aszLines[], int nCount)
    : CPic_Base(picture_detail::KindOf<CPic_String>(), false)
{
    if (aszLines == nullptr || nCount <= 0)
        return;
    m_lines.reserve(static_cast<std::size_t>(nCount));
    std::size_t nLongest = 0;
    for (int i = 0; i < nCount; ++i)
    {
        const char* const szText = aszLines[i];
        const std::size_t nLength = CheckedLength(szText != nullptr ? std::strlen(szText) : 0);
        m_lines.emplace_back(szText != nullptr ? szText : "", nLength);
        nLongest = std::max(nLongest, nLength);
    }
    m_nWidth = static_cast<int>(nLongest);
}

// The lines are taken first and checked where they stand: more than INT_MAX
// of them, or one longer, is refused.
CPic_String::CPic_String(std::vector<std::string> lines)
    : CPic_Base(picture_detail::KindOf<CPic_String>(), false),
      m_lines(std::move(lines))
{
    static_cast<void>(picture_detail::CheckedSize(m_lines.size(), "more than INT_MAX lines"));
    std::size_t nLongest = 0;
    for (const std::string& line : m_lines)
        nLongest = std::max(nLongest, CheckedLength(line.size()));
    m_nWidth = static_cast<int>(nLongest);
}

std::string CPic_String::GetLine(int nLineIndex) const
{
    const int nHeight = GetHeight();
    CPIC_ASSERT(nLineIndex < nHeight && nLineIndex >= 0);
    std::string line(GetText(nLineIndex));
    line.resize(std::max(line.size(), static_cast<std::size_t>(m_nWidth)), ' ');
    return line;
}

void CPic_String::Accept(CPic_Visitor& visitor) const { visitor.VisitString(*this); }
