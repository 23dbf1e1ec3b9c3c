/*
 * Builds a picture from UTF-8 lines measured in display columns rather than bytes. ReadAll passes
 * each line through Add, which reads it under the encoding's rule and gives text and column count
 * to AddClean. The finished vectors are then moved into the node, entry i of one belonging to
 * entry i of the other.
 */
#include "picture/pic_utf8.h"

#include "model/assert_macro.h"
#include "model/kind_list.h"
#include "picture/pic_visitor.h"
#include "text/refuse.h"
#include "text/utf8_text.h"

#include <algorithm>

namespace picture_detail
{

SUtf8Lines::SUtf8Lines(CPic_Encoding eEncoding) : bGraphemes(DisplayRuleOf(eEncoding) == EDisplayRule::Graphemes) {}

void SUtf8Lines::Add(std::string_view line)
{
    std::string strLine;
    const std::size_t nColumns =
        ReadDisplayLine(line, &strLine, bGraphemes ? EDisplayRule::Graphemes : EDisplayRule::CodePoints);
    AddClean(std::move(strLine), CheckedSize(nColumns, "a line is wider than INT_MAX"));
}

void SUtf8Lines::AddClean(std::string strLine, int nColumns)
{
    // Tested before either vector changes, so a refused line leaves both as they were.
    static_cast<void>(CheckedSize(lines.size() + 1, "more than INT_MAX lines"));
    columns.reserve(lines.capacity());
    lines.push_back(std::move(strLine));
    columns.push_back(nColumns);
    nWidth = std::max(nWidth, nColumns);
}

namespace
{

SUtf8Lines ReadAll(const std::vector<std::string>& lines, CPic_Encoding eEncoding)
{
    SUtf8Lines read(eEncoding);
    static_cast<void>(CheckedSize(lines.size(), "more than INT_MAX lines"));
    read.lines.reserve(lines.size());
    read.columns.reserve(lines.size());
    for (const std::string& line : lines)
        read.Add(line);
    return read;
}

} // namespace
} // namespace picture_detail

CPic_Utf8::CPic_Utf8(const std::vector<std::string>& lines, CPic_Encoding eEncoding)
    : CPic_Utf8(picture_detail::ReadAll(lines, eEncoding))
{
}

// Reading and checking are over by now, so only moves remain; nWidth is an int and stays readable
// after them.
CPic_Utf8::CPic_Utf8(picture_detail::SUtf8Lines&& lines) noexcept
    : CPic_Base(picture_detail::KindOf<CPic_Utf8>(), false, true),
      m_lines(std::move(lines.lines)),
      m_columns(std::move(lines.columns)),
      m_nWidth(lines.nWidth)
{
}

std::string CPic_Utf8::GetLine(int nLineIndex) const
{
    CPIC_ASSERT(nLineIndex < GetHeight() && nLineIndex >= 0);
    std::string line(GetText(nLineIndex));
    // Never negative, as m_nWidth is the largest column count: 3 columns in a width of 5 get 2
    // blanks, whatever the byte length.
    line.append(static_cast<std::size_t>(m_nWidth - GetColumns(nLineIndex)), ' ');
    return line;
}

void CPic_Utf8::Accept(CPic_Visitor& visitor) const { visitor.VisitUtf8(*this); }
