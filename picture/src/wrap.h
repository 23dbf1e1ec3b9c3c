#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace picture_detail
{

// Calls line(text) for each line of text split at '\n'; a final '\n' ends
// the last line and adds none, so "" gives no lines.
template <typename FLine>
void ForEachParagraph(std::string_view text, FLine&& line)
{
    while (!text.empty())
    {
        const std::size_t nEnd = text.find('\n');
        line(text.substr(0, nEnd));
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
    }
}

// Sets the words of one paragraph (its runs of bytes other than ' ') in lines
// of at most nWidth bytes, greedily, one blank between words; a longer word is
// cut into pieces of nWidth, and the words after it may share the line of its
// last piece. A paragraph without words is one empty line. Calls line(view)
// for each line; the view lives until the next call. strLine is the buffer
// lines are set in, kept by the caller so that paragraphs share it.
//   "abcdefgh ij" at 3: "abc", "def", "gh", "ij"
template <typename FLine>
void WrapParagraph(std::string_view paragraph, std::size_t nWidth, std::string& strLine, FLine&& line)
{
    strLine.clear();
    bool bWords = false;
    std::size_t i = 0;
    for (;;)
    {
        i = paragraph.find_first_not_of(' ', i);
        if (i == std::string_view::npos)
            break;
        const std::size_t nEnd = std::min(paragraph.find(' ', i), paragraph.size());
        std::string_view word = paragraph.substr(i, nEnd - i);
        i = nEnd;
        bWords = true;
        // Words are never empty, so a line in the buffer has a word in it.
        if (!strLine.empty() && strLine.size() + 1 + word.size() <= nWidth)
        {
            strLine.push_back(' ');
            strLine.append(word);
            continue;
        }
        if (!strLine.empty())
            line(std::string_view(strLine));
        for (; word.size() > nWidth; word.remove_prefix(nWidth))
            line(word.substr(0, nWidth));
        strLine.assign(word);
    }
    if (!strLine.empty() || !bWords)
        line(std::string_view(strLine));
}

} // namespace picture_detail
