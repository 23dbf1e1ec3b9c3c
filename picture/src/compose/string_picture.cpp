/*
 * Turns lines already read into a picture: LineOf joins its parts into one line and hands it to
 * StringPicture, which picks the node type, display or byte.
 */
#include "compose/string_picture.h"

#include "picture/pic_string.h"

#include <numeric>

namespace picture_detail
{

CPic StringPicture(SUtf8Lines&& lines, bool bDisplay)
{
    if (bDisplay)
        return CPic::Make<CPic_Utf8>(std::move(lines));
    if (!lines.lines.empty())
    {
        std::string& strFirst = lines.lines.front();
        // The max keeps resize from cutting a first line longer than nWidth, which LineOf does not
        // set for bytes; "ab" with nWidth 5 gains three blanks.
        strFirst.resize(std::max(strFirst.size(), static_cast<std::size_t>(lines.nWidth)), ' ');
    }
    return CPic::Make<CPic_String>(std::move(lines.lines));
}

CPic LineOf(std::initializer_list<std::string_view> parts, int nColumns, bool bDisplay)
{
    const std::size_t nSize =
        std::accumulate(parts.begin(), parts.end(), std::size_t{0},
                        [](std::size_t nSum, std::string_view part) { return nSum + part.size(); });
    std::string strLine;
    strLine.reserve(nSize);
    for (const std::string_view part : parts)
        strLine.append(part);
    SUtf8Lines lines;
    lines.lines.reserve(1);
    if (bDisplay)
        lines.AddClean(std::move(strLine), nColumns);
    else
        lines.lines.push_back(std::move(strLine));
    return StringPicture(std::move(lines), bDisplay);
}

CPic OrEmpty(const CPic& pic) { return pic.IsNull() ? CPic(std::vector<std::string>()) : pic; }

} // namespace picture_detail
