#pragma once

// Rows without their trailing blanks, as CPic_Trimmed writes them.

#include "out/renderer.h"

#include <string>
#include <string_view>

namespace picture_detail
{

// The rows of a band of whole rows (each ending in '\n') with the blanks at
// the end of each left out: the blanks before its closing style escapes
// ("\x1b[...m") too, the escapes kept. Written to strOut, which is cleared.
//   "ab  \n   \n" is "ab\n\n"; "\x1b[1mok \x1b[0m\n" is "\x1b[1mok\x1b[0m\n"
void TrimRows(std::string_view band, std::string& strOut);

// A sink that hands next each band trimmed, through the buffer it keeps.
[[nodiscard]] FBandSink TrimmingSink(FBandSink next);

} // namespace picture_detail
