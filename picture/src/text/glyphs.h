#pragma once

// The glyphs of borders: the box-drawing styles' and the caller's, checked.

#include "picture/pic_frame_style.h"

#include <memory>
#include <string>
#include <string_view>

namespace picture_detail
{

// The glyphs of a style, made once and shared by every border of it.
[[nodiscard]] std::shared_ptr<const CPic_FrameGlyphs> StyleGlyphs(CPic_FrameStyle eStyle);

// A glyph of one column that prints as it stands (no control, escape or
// ill-formed byte); any other throws std::invalid_argument.
[[nodiscard]] std::string OneColumn(std::string_view glyph);

// Every glyph read by the display rules; one of other than one column, or
// no glyphs at all, throws std::invalid_argument. A style's glyphs pass at once.
void CheckGlyphs(const CPic_FrameGlyphs* pGlyphs);
// The glyphs, checked as CheckGlyphs checks them.
[[nodiscard]] CPic_FrameGlyphs CheckedGlyphs(const CPic_FrameGlyphs& glyphs);

} // namespace picture_detail
