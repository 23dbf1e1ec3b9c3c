// Pictures from modern strings and text: lines checked and copied, text split and wrapped.
#include "picture/pic.h"

#include "picture/pic_string.h"
#include "text/align.h"
#include "text/refuse.h"
#include "text/text_block.h"

#include <algorithm>

namespace
{

[[noreturn]] void ThrowNewline()
{
    picture_detail::RefuseArgument("a line holds '\\n'; CPic::FromText splits text into lines");
}

std::vector<std::string> Checked(std::vector<std::string> lines)
{
    if (std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find('\n') != std::string::npos; }))
        ThrowNewline();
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

void picture_detail::CheckLine(std::string_view line)
{
    // The length first: it is known without reading the line.
    static_cast<void>(CheckedSize(line.size(), "a line is longer than INT_MAX"));
    if (line.find('\n') != std::string_view::npos)
        ThrowNewline();
}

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

CPic CPic::Wrapped(std::string_view text, int nWidth, CPic_Align eAlign)
{
    if (nWidth < 1)
        picture_detail::RefuseArgument("a wrapping width below 1");
    // The lines grow as they are set: a count guessed from the text's length
    // would be kept by a text of blanks, which sets far fewer lines.
    std::vector<std::string> lines;
    std::string strLine;
    std::size_t nLongest = 0;
    picture_detail::ForEachWrappedLine(text, static_cast<std::size_t>(nWidth), picture_detail::EWrap::Every, strLine,
                                       [&](std::string_view line)
                                       {
                                           lines.emplace_back(line);
                                           nLongest = std::max(nLongest, picture_detail::ColumnsOf(line));
                                       });
    // A string picture fills on the right itself; other alignments put blanks first.
    if (eAlign != CPic_Align::Start)
        for (std::string& line : lines)
            line.insert(
                0, static_cast<std::size_t>(picture_detail::BlanksBefore(line, static_cast<int>(nLongest), eAlign)),
                ' ');
    return CPic(AdoptNew(new CPic_String(std::move(lines))));
}

CPic CPic::Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, int nFirstIndent, int nIndent,
                   CPic_WrapWidth eWidth)
{
    const picture_detail::CIndents indents(nWidth, nFirstIndent, nIndent, eWidth);
    std::vector<std::string> lines;
    int nWidest = 0;
    indents.ForEachLine<picture_detail::SByteMeasure>(
        text, [](std::string_view paragraph) { return paragraph; },
        [&](std::string_view line, std::size_t nLine)
        {
            lines.emplace_back(line);
            nWidest = std::max(nWidest, indents.IndentOf(nLine) + static_cast<int>(line.size()));
        });
    const int nPicture = indents.PictureWidth(nWidest);
    for (std::size_t nLine = 0; nLine < lines.size(); ++nLine)
    {
        std::string& strLine = lines[nLine];
        const int nColumns = static_cast<int>(strLine.size());
        strLine.insert(0, static_cast<std::size_t>(indents.BlanksBefore(nLine, nColumns, nPicture, eAlign)), ' ');
    }
    // A string picture is as wide as its longest line, so one line is filled to an exact width.
    if (!lines.empty())
        lines.front().resize(std::max(lines.front().size(), static_cast<std::size_t>(nPicture)), ' ');
    return CPic(AdoptNew(new CPic_String(std::move(lines))));
}
