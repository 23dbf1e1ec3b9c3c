#pragma once

// The one way lines become a string picture, of bytes or of display text.

#include "picture/pic.h"
#include "picture/pic_utf8.h"

#include <initializer_list>
#include <string_view>

namespace picture_detail
{

// Lines already checked (bytes: no '\n', each within INT_MAX) or read by the
// display rules, with their columns, as a picture nWidth columns wide: a
// CPic_String of the lines for bytes, the first line filled to nWidth where
// every line is narrower (a string picture is as wide as its longest line),
// or a CPic_Utf8 for display text.
[[nodiscard]] CPic StringPicture(SUtf8Lines&& lines, bool bDisplay);

// One line of parts end to end, each copied once, nColumns columns; the parts
// hold no '\n' and display text is already read.
[[nodiscard]] CPic LineOf(std::initializer_list<std::string_view> parts, int nColumns, bool bDisplay);

// A null picture stands for an empty one (no lines) where a picture must be drawn.
[[nodiscard]] CPic OrEmpty(const CPic& pic);

} // namespace picture_detail
