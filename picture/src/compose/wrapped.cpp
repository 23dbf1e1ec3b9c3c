// Every wrapping word, of bytes and of display text: one body over the
// measure, which says how a paragraph is read and counted.
#include "picture/pic.h"

#include "compose/string_picture.h"
#include "text/text_block.h"
#include "text/utf8_text.h"

#include <algorithm>

namespace
{

// The text split at '\n', each paragraph read and wrapped in the width its
// indents leave, each line placed in the picture's width by eAlign.
template <typename TMeasure>
CPic WrappedOf(std::string_view text, const picture_detail::CIndents& indents, CPic_Align eAlign)
{
    picture_detail::SUtf8Lines placed;
    int nWidest = 0;
    indents.ForEachLine<TMeasure>(text,
                                  [&](std::string_view piece, std::size_t nLine)
                                  {
                                      placed.lines.emplace_back(piece);
                                      placed.columns.push_back(static_cast<int>(TMeasure::Columns(piece)));
                                      nWidest = std::max(nWidest, indents.IndentOf(nLine) + placed.columns.back());
                                  });
    const int nPicture = indents.PictureWidth(nWidest);
    for (std::size_t nLine = 0; nLine < placed.lines.size(); ++nLine)
    {
        const int nBefore = indents.BlanksBefore(nLine, placed.columns[nLine], nPicture, eAlign);
        placed.lines[nLine].insert(0, static_cast<std::size_t>(nBefore), ' ');
        placed.columns[nLine] += nBefore;
    }
    // The picture is as wide as its widest line, so an exact width widens it.
    placed.nWidth = nPicture;
    return picture_detail::StringPicture(std::move(placed), TMeasure::kDisplay);
}

} // namespace

CPic CPic::Wrapped(std::string_view text, int nWidth, CPic_Align eAlign)
{
    return Wrapped(text, nWidth, eAlign, 0, 0, CPic_WrapWidth::Longest);
}

CPic CPic::Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, int nFirstIndent, int nIndent,
                   CPic_WrapWidth eWidth)
{
    return WrappedOf<picture_detail::SByteMeasure>(
        text, picture_detail::CIndents(nWidth, nFirstIndent, nIndent, eWidth), eAlign);
}

CPic CPic::Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign)
{
    return Utf8Wrapped(text, nWidth, eAlign, 0, 0, CPic_WrapWidth::Longest);
}

CPic CPic::Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, CPic_Encoding eEncoding)
{
    return Utf8Wrapped(text, nWidth, eAlign, 0, 0, CPic_WrapWidth::Longest, eEncoding);
}

CPic CPic::Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, int nFirstIndent, int nIndent,
                       CPic_WrapWidth eWidth, CPic_Encoding eEncoding)
{
    const picture_detail::EDisplayRule eRule = picture_detail::DisplayRuleOf(eEncoding);
    const picture_detail::CIndents indents(nWidth, nFirstIndent, nIndent, eWidth);
    return eRule == picture_detail::EDisplayRule::Graphemes
               ? WrappedOf<picture_detail::SGraphemeMeasure>(text, indents, eAlign)
               : WrappedOf<picture_detail::SUtf8Measure>(text, indents, eAlign);
}
