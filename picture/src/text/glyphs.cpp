// The one table of border glyphs: the classic ASCII set and the four box
// styles, and the check every caller's glyphs pass before a border holds them.
#include "text/glyphs.h"

#include "text/refuse.h"
#include "text/utf8_text.h"

#include <iterator>

CPic_FrameGlyphs CPic_FrameGlyphs::Of(CPic_FrameStyle eStyle)
{
    switch (eStyle)
    {
    case CPic_FrameStyle::Light:
        return {"─", "│", "┌", "┐", "└", "┘", "┬", "┴", "├", "┤", "┼"};
    case CPic_FrameStyle::Heavy:
        return {"━", "┃", "┏", "┓", "┗", "┛", "┳", "┻", "┣", "┫", "╋"};
    case CPic_FrameStyle::Double:
        return {"═", "║", "╔", "╗", "╚", "╝", "╦", "╩", "╠", "╣", "╬"};
    case CPic_FrameStyle::Rounded:
        return {"─", "│", "╭", "╮", "╰", "╯", "┬", "┴", "├", "┤", "┼"};
    case CPic_FrameStyle::Ascii:
        break;
    }
    return {};
}

namespace picture_detail
{

// A glyph read by the display rules, refused unless it takes exactly one column.
std::string OneColumn(std::string_view glyph)
{
    std::string strGlyph;
    if (glyph.find('\n') != std::string_view::npos || ReadDisplayLine(glyph, &strGlyph) != 1 || strGlyph != glyph)
        RefuseArgument("a glyph of other than one column, printed as it stands");
    return strGlyph;
}

namespace
{

// The glyphs of the box-drawing styles, made once. Glyphs of a few bytes each
// live in their strings, so the styles hold no heap.
const CPic_FrameGlyphs kStyles[] = {
    CPic_FrameGlyphs::Of(CPic_FrameStyle::Ascii), CPic_FrameGlyphs::Of(CPic_FrameStyle::Light),
    CPic_FrameGlyphs::Of(CPic_FrameStyle::Heavy), CPic_FrameGlyphs::Of(CPic_FrameStyle::Double),
    CPic_FrameGlyphs::Of(CPic_FrameStyle::Rounded)};

} // namespace

void CheckGlyphs(const CPic_FrameGlyphs* pGlyphs)
{
    if (pGlyphs == nullptr)
        RefuseArgument("a border without glyphs");
    // The styles' own glyphs were checked by the tests, not at each frame.
    if (pGlyphs >= std::begin(kStyles) && pGlyphs < std::end(kStyles))
        return;
    const std::string CPic_FrameGlyphs::*const apGlyphs[] = {
        &CPic_FrameGlyphs::strHorizontal, &CPic_FrameGlyphs::strVertical,   &CPic_FrameGlyphs::strTopLeft,
        &CPic_FrameGlyphs::strTopRight,   &CPic_FrameGlyphs::strBottomLeft, &CPic_FrameGlyphs::strBottomRight,
        &CPic_FrameGlyphs::strTeeDown,    &CPic_FrameGlyphs::strTeeUp,      &CPic_FrameGlyphs::strTeeRight,
        &CPic_FrameGlyphs::strTeeLeft,    &CPic_FrameGlyphs::strCross};
    for (const std::string CPic_FrameGlyphs::*const pGlyph : apGlyphs)
        static_cast<void>(OneColumn(pGlyphs->*pGlyph));
}

CPic_FrameGlyphs CheckedGlyphs(const CPic_FrameGlyphs& glyphs)
{
    CheckGlyphs(&glyphs);
    return glyphs;
}

std::shared_ptr<const CPic_FrameGlyphs> StyleGlyphs(CPic_FrameStyle eStyle)
{
    // The handles to the styles' glyphs own nothing and count nothing.
    const auto nStyle = static_cast<std::size_t>(eStyle);
    if (nStyle >= std::size(kStyles))
        RefuseArgument("a frame style that is none of CPic_FrameStyle's");
    return {std::shared_ptr<const void>(), &kStyles[nStyle]};
}

} // namespace picture_detail
