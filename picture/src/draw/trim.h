#pragma once

// Byte rows without their trailing blanks, as CPic_Trimmed writes them.

#include "draw/renderer.h"

#include <string>
#include <string_view>

namespace picture_detail
{

// The rows of a band of byte rows (each ending in '\n') with the blanks at
// the end of each left out; bytes that look like escapes are text like any
// other (display rows are trimmed as they are drawn). Written to strOut,
// which is cleared.
//   "ab  \n   \n" is "ab\n\n"
void TrimRows(std::string_view band, std::string& strOut);

// A sink that hands next each band trimmed, through the buffer it keeps.
[[nodiscard]] FBandSink TrimmingSink(FBandSink next);

} // namespace picture_detail
