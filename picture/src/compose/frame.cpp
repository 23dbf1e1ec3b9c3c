// Every framing word: the classic frame, titled frames, frames of a box style
// or of the caller's glyphs. A titled frame is laid out once, over a set of
// glyphs and how its text is measured, for bytes and display text alike.
#include "picture/pic.h"

#include "compose/runs.h"
#include "compose/string_picture.h"
#include "picture/pic_styled_frame.h"
#include "text/glyphs.h"
#include "text/refuse.h"
#include "text/text_block.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

using picture_detail::OrEmpty;

namespace
{

// What a titled frame is drawn with: its glyphs, and whether they and the
// title are display text. A byte frame's rules and bars are the pieces every
// border shares, so that titled frames nested many deep cost a few nodes each.
struct SBorder
{
    const CPic_FrameGlyphs& glyphs;
    bool bDisplay;

    [[nodiscard]] CPic Line(std::initializer_list<std::string_view> parts, int nColumns) const
    {
        return picture_detail::LineOf(parts, nColumns, bDisplay);
    }
    // nCount >= 0 glyphs across; 0 is a null picture.
    [[nodiscard]] CPic Rule(int nCount) const
    {
        if (!bDisplay)
            return picture_detail::SharedRule(nCount);
        return nCount > 0 ? picture_detail::RunOf({glyphs.strHorizontal, true}, nCount) : CPic();
    }
    [[nodiscard]] CPic Bar(int nHeight) const
    {
        return bDisplay ? picture_detail::BlockOf({glyphs.strVertical, true}, 1, nHeight)
                        : picture_detail::SharedBar(nHeight);
    }
};

// The title row stands above the sides and the bottom border, so the result
// is a stack: Unframe finds no frame at its root and leaves it as it is.
//   "ab" titled "t" is "+- t -+", "|ab   |", "+-----+": the inner width is at
//   least the title's and 4, for "- " before it and " -" after it.
CPic TitledFrame(const CPic& picture, std::string_view title, int nTitle, const SBorder& border)
{
    const CPic pic = OrEmpty(picture);
    const int nHeight = pic.GetHeight();
    const std::int64_t nInner = std::max<std::int64_t>(pic.GetWidth(), std::int64_t{nTitle} + 4);
    const int nWidth = picture_detail::CheckedSize(nInner + 2, "a titled frame would be wider than INT_MAX") - 2;
    const CPic_FrameGlyphs& glyphs = border.glyphs;
    CPic sides;
    if (nHeight > 0)
    {
        const CPic bar = border.Bar(nHeight);
        sides = Beside({bar, pic.Aligned(nWidth, nHeight, CPic_Align::Start, CPic_Align::Start), bar});
    }
    const CPic top = Beside({border.Line({glyphs.strTopLeft, glyphs.strHorizontal, " ", title, " "}, nTitle + 4),
                             border.Rule(nWidth - nTitle - 3), border.Line({glyphs.strTopRight}, 1)});
    const CPic bottom =
        Beside({border.Line({glyphs.strBottomLeft}, 1), border.Rule(nWidth), border.Line({glyphs.strBottomRight}, 1)});
    return Above({top, sides, bottom});
}

const CPic_FrameGlyphs kAscii{};

} // namespace

CPic CPic::Framed() const&
{
    CPic framed = OrEmpty(*this);
    framed.Frame();
    return framed;
}

CPic CPic::Framed() &&
{
    if (IsNull())
        return std::as_const(*this).Framed();
    Frame();
    return std::move(*this);
}

CPic CPic::Framed(std::string_view title) const
{
    if (title.empty())
        return Framed();
    picture_detail::CheckOneRow(title, "a title");
    return TitledFrame(*this, title, static_cast<int>(picture_detail::ColumnsOf(title)), SBorder{kAscii, false});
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

// A classic frame where the title prints as its bytes; else the same layout
// in display text, the title read by the display rules.
CPic CPic::Framed(std::string_view title, CPic_FrameStyle eStyle) const
{
    if (eStyle == CPic_FrameStyle::Ascii && picture_detail::IsPrintableAscii(title))
        return Framed(title);
    if (title.empty())
        return Framed(eStyle);
    picture_detail::CheckOneRow(title, "a title");
    const std::shared_ptr<const CPic_FrameGlyphs> glyphs = picture_detail::StyleGlyphs(eStyle);
    std::string strTitle;
    const std::size_t nTitle = picture_detail::ReadDisplayLine(title, &strTitle);
    return TitledFrame(*this, strTitle, static_cast<int>(nTitle), SBorder{*glyphs, true});
}
