#pragma once

// The one text block: how a text is measured, split into lines, wrapped to a
// width and how a line is placed in a width. The constructors, FromText,
// Wrapped, titled frames and the table all go through these rules.

#include "picture/pic_align.h"
#include "text/align.h"
#include "text/refuse.h"

#include <algorithm>
#include <array>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace picture_detail
{

// How many columns a line takes: one a byte, as the classic kinds count.
[[nodiscard]] inline std::size_t ColumnsOf(std::string_view line) noexcept { return line.size(); }

// How the block counts the classic kinds' text: a column a byte. Display text
// has a measure of its own (SUtf8Measure) with the same two questions: the
// columns of a text, and the bytes of its longest start within some columns
// (one character at the least).
struct SByteMeasure
{
    [[nodiscard]] static std::size_t Columns(std::string_view line) noexcept { return ColumnsOf(line); }
    [[nodiscard]] static std::size_t Fit(std::string_view line, std::size_t nColumns) noexcept
    {
        return std::min(line.size(), std::max<std::size_t>(nColumns, 1));
    }
    // A piece that starts a line, measured and placed there: bytes need nothing.
    [[nodiscard]] static std::size_t LineColumns(std::string_view line) noexcept { return ColumnsOf(line); }
    [[nodiscard]] static std::string_view Lead(std::string_view piece, std::string& /*strBuffer*/) noexcept
    {
        return piece;
    }
    // A paragraph as the measure reads it, and its columns: bytes are taken as they stand.
    [[nodiscard]] static std::string_view Read(std::string_view paragraph, std::string& /*strBuffer*/,
                                               std::size_t& nColumns) noexcept
    {
        nColumns = paragraph.size();
        return paragraph;
    }
    static constexpr bool kDisplay = false;
};

// The blanks before a line placed in nWidth columns by eAlign (it fits them).
template <typename TMeasure = SByteMeasure>
[[nodiscard]] int BlanksBefore(std::string_view line, int nWidth, CPic_Align eAlign) noexcept
{
    return GapBefore(eAlign, nWidth - static_cast<int>(TMeasure::Columns(line)));
}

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

// Whether a text has two blanks in a row; written as one pass without
// branches, so that the compiler can do it many bytes at a time.
[[nodiscard]] inline bool HasDoubleBlank(std::string_view text) noexcept
{
    unsigned nFound = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        nFound |= static_cast<unsigned>(text[i] == ' ') & static_cast<unsigned>(text[i - 1] == ' ');
    return nFound != 0;
}

// WrapParagraph's rule a word at a time, collapsing blanks into strLine.
template <typename TMeasure, typename FLine>
void WrapWords(std::string_view paragraph, std::size_t nFirstWidth, std::size_t nWidth, std::string& strLine,
               FLine&& line)
{
    strLine.clear();
    std::size_t nLineColumns = 0;
    std::size_t nLineWidth = nFirstWidth;
    std::string strLead;
    const auto emit = [&](std::string_view text)
    {
        line(TMeasure::Lead(text, strLead));
        nLineWidth = nWidth;
    };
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
        const std::size_t nWordColumns = TMeasure::Columns(word);
        if (!strLine.empty() && nLineColumns + 1 + nWordColumns <= nLineWidth)
        {
            strLine.push_back(' ');
            strLine.append(word);
            nLineColumns += 1 + nWordColumns;
            continue;
        }
        if (!strLine.empty())
            emit(std::string_view(strLine));
        for (std::size_t nFit = TMeasure::Fit(word, nLineWidth); nFit < word.size();
             nFit = TMeasure::Fit(word, nLineWidth))
        {
            emit(word.substr(0, nFit));
            word.remove_prefix(nFit);
        }
        strLine.assign(word);
        nLineColumns = TMeasure::LineColumns(word);
    }
    if (!strLine.empty() || !bWords)
        line(TMeasure::Lead(strLine, strLead));
}

// Sets the words of one paragraph (its runs of bytes other than ' ') in lines
// of at most nWidth columns, as TMeasure counts them, greedily, one blank
// between words; a longer word is cut into pieces of nWidth, and the words
// after it may share the line of its last piece. A paragraph without words is
// one empty line. Calls line(view) for each line; the view lives until the next
// call. strLine is the buffer lines are set in where blanks must be collapsed,
// kept by the caller so that paragraphs share it.
//   "abcdefgh ij" at 3: "abc", "def", "gh", "ij"
//
// The first line may have a width of its own, nFirstWidth, as a hanging
// indent leaves it: "ab cd ef" at 5 with a first width of 2 is "ab", "cd ef".
template <typename TMeasure, typename FLine>
void WrapParagraph(std::string_view paragraph, std::size_t nFirstWidth, std::size_t nWidth, std::string& strLine,
                   FLine&& line)
{
    const std::size_t nFirst = paragraph.find_first_not_of(' ');
    if (nFirst == std::string_view::npos)
    {
        line(std::string_view());
        return;
    }
    paragraph = paragraph.substr(nFirst, paragraph.find_last_not_of(' ') + 1 - nFirst);
    if (HasDoubleBlank(paragraph))
    {
        WrapWords<TMeasure>(paragraph, nFirstWidth, nWidth, strLine, line);
        return;
    }
    // With one blank between words, a line is the source itself up to the
    // last blank that leaves it within the width, or a piece of a long word.
    // A piece that starts with a mark is led by a blank, as reading leads a
    // line (Fit counts such a mark a column).
    std::string strLead;
    for (std::size_t nLineWidth = nFirstWidth, nFit = TMeasure::Fit(paragraph, nLineWidth); nFit < paragraph.size();
         nLineWidth = nWidth, nFit = TMeasure::Fit(paragraph, nLineWidth))
    {
        std::size_t nEnd = nFit;
        if (paragraph[nFit] != ' ')
        {
            while (nEnd > 0 && paragraph[nEnd] != ' ')
                --nEnd;
            if (nEnd == 0)
                nEnd = nFit; // a word longer than the line: its first piece
        }
        line(TMeasure::Lead(paragraph.substr(0, nEnd), strLead));
        paragraph.remove_prefix(paragraph[nEnd] == ' ' ? nEnd + 1 : nEnd);
    }
    line(TMeasure::Lead(paragraph, strLead));
}

template <typename TMeasure, typename FLine>
void WrapParagraph(std::string_view paragraph, std::size_t nWidth, std::string& strLine, FLine&& line)
{
    WrapParagraph<TMeasure>(paragraph, nWidth, nWidth, strLine, line);
}

// Calls line(view) for each line of a text, as a table's cell sets it: split
// at '\n' as ForEachParagraph splits, each paragraph read as TMeasure reads
// it (into strRead), and where nWidth is above 0, a paragraph wider than
// nWidth set by WrapParagraph's rule; one within it is kept as it stands.
// strLine is the buffer wrapped lines are set in.
template <typename TMeasure, typename FLine>
void ForEachWrappedLine(std::string_view text, std::size_t nWidth, std::string& strLine, std::string& strRead,
                        FLine&& line)
{
    ForEachParagraph(text,
                     [&](std::string_view paragraph)
                     {
                         std::size_t nColumns = 0;
                         const std::string_view read = TMeasure::Read(paragraph, strRead, nColumns);
                         if (nWidth > 0 && nColumns > nWidth)
                             WrapParagraph<TMeasure>(read, nWidth, strLine, line);
                         else
                             line(read);
                     });
}

// Where the lines of wrapped text stand: the first nFirst blanks in, the
// others nRest in, each set in the width its indent leaves and aligned in
// what is left of the picture's width, which is the wrapping width (Exact)
// or the widest line with its indent.
class CIndents
{
public:
    CIndents(int nWidth, int nFirst, int nRest, CPic_WrapWidth eWidth) : m_nWidth(nWidth), m_eWidth(eWidth)
    {
        CheckWrappingWidth(nWidth);
        CheckNotNegative(nFirst, "indent");
        CheckNotNegative(nRest, "indent");
        if (nFirst >= nWidth || nRest >= nWidth)
            RefuseArgument("an indent leaves no column of the wrapping width");
        m_anIndent[0] = nFirst;
        m_anIndent[1] = nRest;
    }

    // The width line nLine (from 0) is set in, and its indent.
    [[nodiscard]] std::size_t WidthOf(std::size_t nLine) const noexcept
    {
        return static_cast<std::size_t>(m_nWidth - IndentOf(nLine));
    }
    [[nodiscard]] int IndentOf(std::size_t nLine) const noexcept { return m_anIndent[nLine == 0 ? 0 : 1]; }

    // The picture's width, given the widest of its lines with their indents:
    // a wide character wider than the width its indent leaves stands after
    // the whole indent and widens even an exact picture.
    [[nodiscard]] int PictureWidth(int nWidest) const noexcept
    {
        return m_eWidth == CPic_WrapWidth::Exact ? std::max(m_nWidth, nWidest) : nWidest;
    }
    // The blanks before line nLine of nColumns columns in a picture nPicture wide.
    [[nodiscard]] int BlanksBefore(std::size_t nLine, int nColumns, int nPicture, CPic_Align eAlign) const noexcept
    {
        const int nIndent = IndentOf(nLine);
        return nIndent + GapBefore(eAlign, nPicture - nIndent - nColumns);
    }

    // Calls line(view, nLine) for each line of a text, paragraphs split at
    // '\n' and each, as TMeasure reads it, set in the width of its line.
    template <typename TMeasure, typename FLine>
    void ForEachLine(std::string_view text, FLine&& line) const
    {
        std::size_t nLine = 0;
        std::string strLine;
        std::string strRead;
        std::size_t nColumns = 0;
        ForEachParagraph(text,
                         [&](std::string_view paragraph)
                         {
                             WrapParagraph<TMeasure>(TMeasure::Read(paragraph, strRead, nColumns), WidthOf(nLine),
                                                     WidthOf(1), strLine,
                                                     [&](std::string_view piece)
                                                     {
                                                         line(piece, nLine);
                                                         ++nLine;
                                                     });
                         });
    }

private:
    int m_nWidth;
    CPic_WrapWidth m_eWidth;
    std::array<int, 2> m_anIndent{};
};

} // namespace picture_detail
