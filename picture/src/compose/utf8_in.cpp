// Pictures of display text: lines read as UTF-8, text split and wrapped in
// columns, fills of a glyph, styled borders and titles, and styles.
#include "picture/pic.h"

#include "compose/runs.h"
#include "picture/pic_styled.h"
#include "picture/pic_styled_frame.h"
#include "picture/pic_utf8.h"
#include "text/glyphs.h"
#include "text/refuse.h"
#include "text/text_block.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

using picture_detail::SUtf8Lines;

namespace
{

CPic OrEmpty(const CPic& pic) { return pic.IsNull() ? CPic(std::vector<std::string>()) : pic; }

CPic Made(SUtf8Lines&& lines) { return CPic::Make<CPic_Utf8>(std::move(lines)); }

// Whether a title prints as its bytes, a column each.
bool IsPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; });
}

// One display line of the parts end to end, nColumns columns.
CPic LineOf(std::initializer_list<std::string_view> parts, int nColumns)
{
    std::string strLine;
    for (const std::string_view part : parts)
        strLine.append(part);
    SUtf8Lines lines;
    lines.AddClean(std::move(strLine), nColumns);
    return Made(std::move(lines));
}

// A border line of glyphs: left, nCount runs, right; long runs are a few nodes.
CPic Border(std::initializer_list<std::string_view> left, int nLeftColumns, const std::string& strRun, int nCount,
            std::string_view right)
{
    return Beside({LineOf(left, nLeftColumns), nCount > 0 ? picture_detail::RunOf({strRun, true}, nCount) : CPic(),
                   LineOf({right}, 1)});
}

} // namespace

CPic CPic::Utf8Lines(const std::vector<std::string>& lines) { return Make<CPic_Utf8>(lines); }

CPic CPic::Utf8(std::string_view line)
{
    SUtf8Lines lines;
    lines.Add(line);
    return Made(std::move(lines));
}

CPic CPic::Utf8(std::initializer_list<std::string_view> lines)
{
    SUtf8Lines read;
    read.lines.reserve(lines.size());
    for (const std::string_view line : lines)
        read.Add(line);
    return Made(std::move(read));
}

CPic CPic::Utf8FromText(std::string_view text)
{
    SUtf8Lines lines;
    picture_detail::ForEachParagraph(text, [&lines](std::string_view line) { lines.Add(line); });
    return Made(std::move(lines));
}

// The text is read first, paragraph by paragraph, so that tabs and marks are
// placed as they print; the pieces are then measured and set in columns.
CPic CPic::Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign)
{
    if (nWidth < 1)
        picture_detail::RefuseArgument("a wrapping width below 1");
    std::vector<std::string> pieces;
    std::string strParagraph;
    std::string strLine;
    picture_detail::ForEachParagraph(text,
                                     [&](std::string_view paragraph)
                                     {
                                         strParagraph.clear();
                                         static_cast<void>(picture_detail::ReadDisplayLine(paragraph, &strParagraph));
                                         picture_detail::WrapParagraph<picture_detail::SUtf8Measure>(
                                             strParagraph, static_cast<std::size_t>(nWidth), strLine,
                                             [&pieces](std::string_view line) { pieces.emplace_back(line); });
                                     });
    SUtf8Lines lines;
    lines.lines.reserve(pieces.size());
    int nLongest = 0;
    std::vector<int> columns;
    columns.reserve(pieces.size());
    for (const std::string& piece : pieces)
    {
        columns.push_back(static_cast<int>(picture_detail::SUtf8Measure::Columns(piece)));
        nLongest = std::max(nLongest, columns.back());
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        const int nBefore = picture_detail::GapBefore(eAlign, nLongest - columns[i]);
        lines.AddClean(std::string(static_cast<std::size_t>(nBefore), ' ') + pieces[i], nBefore + columns[i]);
    }
    return Made(std::move(lines));
}

CPic CPic::Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, int nFirstIndent, int nIndent,
                       CPic_WrapWidth eWidth)
{
    const picture_detail::CIndents indents(nWidth, nFirstIndent, nIndent, eWidth);
    std::vector<std::string> pieces;
    std::vector<int> columns;
    std::string strParagraph;
    int nWidest = 0;
    indents.ForEachLine<picture_detail::SUtf8Measure>(
        text,
        [&strParagraph](std::string_view paragraph)
        {
            strParagraph.clear();
            static_cast<void>(picture_detail::ReadDisplayLine(paragraph, &strParagraph));
            return std::string_view(strParagraph);
        },
        [&](std::string_view piece, std::size_t nLine)
        {
            pieces.emplace_back(piece);
            columns.push_back(static_cast<int>(picture_detail::SUtf8Measure::Columns(piece)));
            nWidest = std::max(nWidest, indents.IndentOf(nLine) + columns.back());
        });
    const int nPicture = indents.PictureWidth(nWidest);
    SUtf8Lines lines;
    lines.lines.reserve(pieces.size());
    for (std::size_t nLine = 0; nLine < pieces.size(); ++nLine)
    {
        const int nBefore = indents.BlanksBefore(nLine, columns[nLine], nPicture, eAlign);
        lines.AddClean(std::string(static_cast<std::size_t>(nBefore), ' ') + pieces[nLine], nBefore + columns[nLine]);
    }
    // The picture is as wide as its widest line, so an exact width widens it.
    if (!pieces.empty())
        lines.nWidth = std::max(lines.nWidth, nPicture);
    return Made(std::move(lines));
}

CPic CPic::Fill(std::string_view glyph, int nWidth, int nHeight)
{
    if (nWidth < 0 || nHeight < 0)
        picture_detail::RefuseArgument("a negative width or height");
    const std::string strGlyph = picture_detail::OneColumn(glyph);
    return picture_detail::BlockOf(picture_detail::SGlyph{strGlyph, true}, nWidth, nHeight);
}

CPic CPic::Framed(CPic_FrameStyle eStyle) const
{
    if (eStyle == CPic_FrameStyle::Ascii)
        return Framed();
    return Make<CPic_StyledFrame>(OrEmpty(*this), picture_detail::StyleGlyphs(eStyle));
}

CPic CPic::Framed(const CPic_FrameGlyphs& glyphs) const
{
    // The frame's constructor checks the glyphs.
    return Make<CPic_StyledFrame>(OrEmpty(*this), std::make_shared<const CPic_FrameGlyphs>(glyphs));
}

// As Framed(title): the title row over the sides and the bottom border.
CPic CPic::Framed(std::string_view title, CPic_FrameStyle eStyle) const
{
    if (eStyle == CPic_FrameStyle::Ascii && IsPrintableAscii(title))
        return Framed(title);
    if (title.empty())
        return Framed(eStyle);
    if (title.find('\n') != std::string_view::npos)
        picture_detail::RefuseArgument("a title holds '\\n'");
    const CPic_FrameGlyphs& glyphs = *picture_detail::StyleGlyphs(eStyle);
    std::string strTitle;
    const std::size_t nTitleColumns = picture_detail::ReadDisplayLine(title, &strTitle);
    const CPic pic = OrEmpty(*this);
    const int nHeight = pic.GetHeight();
    const std::int64_t nInner = std::max<std::int64_t>(pic.GetWidth(), static_cast<std::int64_t>(nTitleColumns) + 4);
    const int nWidth = picture_detail::CheckedSize(nInner + 2, "a titled frame would be wider than INT_MAX") - 2;
    const int nTitle = static_cast<int>(nTitleColumns);
    CPic sides;
    if (nHeight > 0)
    {
        const CPic bar = Fill(glyphs.strVertical, 1, nHeight);
        sides = Beside({bar, pic.Aligned(nWidth, nHeight, CPic_Align::Start, CPic_Align::Start), bar});
    }
    const CPic top = Border({glyphs.strTopLeft, glyphs.strHorizontal, " ", strTitle, " "}, nTitle + 4,
                            glyphs.strHorizontal, nWidth - nTitle - 3, glyphs.strTopRight);
    const CPic bottom = Border({glyphs.strBottomLeft}, 1, glyphs.strHorizontal, nWidth, glyphs.strBottomRight);
    return Above({top, sides, bottom});
}

CPic CPic::Styled(const CPic_Style& style) const
{
    if (style.IsEmpty())
        return *this;
    return Make<CPic_Styled>(OrEmpty(*this), style);
}
