// Pictures of display text: lines read as UTF-8, text split into lines,
// fills of a glyph, and styles.
#include "picture/pic.h"

#include "compose/runs.h"
#include "compose/string_picture.h"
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

// The true picks the display branch of StringPicture, so the lines move into a CPic_Utf8 and none
// is padded.
CPic Made(SUtf8Lines&& lines) { return picture_detail::StringPicture(std::move(lines), true); }

} // namespace

CPic CPic::Utf8Lines(const std::vector<std::string>& lines, CPic_Encoding eEncoding)
{
    return Make<CPic_Utf8>(lines, eEncoding);
}

CPic CPic::Utf8(std::string_view line, CPic_Encoding eEncoding)
{
    SUtf8Lines lines(eEncoding);
    lines.Add(line);
    return Made(std::move(lines));
}

CPic CPic::Utf8(std::initializer_list<std::string_view> lines, CPic_Encoding eEncoding)
{
    SUtf8Lines read(eEncoding);
    read.lines.reserve(lines.size());
    for (const std::string_view line : lines)
        read.Add(line);
    return Made(std::move(read));
}

CPic CPic::Utf8FromText(std::string_view text, CPic_Encoding eEncoding)
{
    SUtf8Lines lines(eEncoding);
    // The lambda fills lines by reference, one Add per paragraph, so the move has to wait until
    // the split is over.
    picture_detail::ForEachParagraph(text, [&lines](std::string_view line) { lines.Add(line); });
    return Made(std::move(lines));
}

CPic CPic::Fill(std::string_view glyph, int nWidth, int nHeight)
{
    // BlockOf takes no negative sizes: RowOf and Copies cast them to size_t, where -1 would become
    // a huge count.
    picture_detail::CheckNotNegative(nWidth, "width");
    picture_detail::CheckNotNegative(nHeight, "height");
    // SGlyph only views these bytes, so the string has to outlive the BlockOf call, which copies
    // them into its rows.
    const std::string strGlyph = picture_detail::OneColumn(glyph);
    return picture_detail::BlockOf(picture_detail::SGlyph{strGlyph, true}, nWidth, nHeight);
}

CPic CPic::Styled(const CPic_Style& style) const
{
    // With an empty style a null picture stays null; otherwise OrEmpty gives the styled node a
    // picture without lines in its place.
    if (style.IsEmpty())
        return *this;
    return Make<CPic_Styled>(picture_detail::OrEmpty(*this), style);
}
