// Pictures from modern strings and text: lines checked and copied, text split and wrapped.
#include "picture/pic.h"

#include "picture/pic_string.h"
#include "text/align.h"
#include "text/refuse.h"
#include "text/text_block.h"

#include <algorithm>

namespace
{

std::vector<std::string> Checked(std::vector<std::string> lines)
{
    for (const std::string& line : lines)
        picture_detail::CheckLine(line);
    return lines;
}

// The line is checked before anything is allocated; the vector is whole
// before its line is copied (see CopyLines).
std::vector<std::string> OneLine(std::string_view line)
{
    picture_detail::CheckLine(line);
    std::vector<std::string> lines;
    lines.reserve(1);
    lines.emplace_back(line);
    return lines;
}
} // namespace

CPic::CPic(std::vector<std::string> lines) : CPic_Ptr(AdoptNew(new CPic_String(Checked(std::move(lines))))) {}

CPic::CPic(std::vector<std::string> lines, SCheckedLines /*checked*/)
    : CPic_Ptr(AdoptNew(new CPic_String(std::move(lines))))
{
}

CPic::CPic(std::initializer_list<std::string_view> lines)
    : CPic(picture_detail::CopyLines(lines.begin(), lines.end()), SCheckedLines{})
{
}

CPic::CPic(std::string_view line) : CPic_Ptr(AdoptNew(new CPic_String(OneLine(line)))) {}

CPic CPic::FromText(std::string_view text)
{
    std::vector<std::string> lines;
    picture_detail::ForEachParagraph(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return CPic(AdoptNew(new CPic_String(std::move(lines))));
}
