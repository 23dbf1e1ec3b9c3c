#pragma once

#include "draw/band.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPic_Base;

namespace picture_detail
{

// The display path: pictures that hold display text, a styled border or
// colour (CPic_NodeAccess::IsDisplay of the root) are drawn a row at a time,
// each row's bytes written left to right, since their rows differ in byte
// length. The root is held as DrawRows holds it.

// The bytes of the printed text, every row's "\n" included.
[[nodiscard]] std::size_t DisplayTextSize(const CPic_Base& root, EEscapes eEscapes);
// Writes the printed text at pOut, at most nSize bytes (the size measured:
// a node of a caller's own may answer differently the second time), and
// returns the end of what it wrote.
char* WriteDisplayText(const CPic_Base& root, char* pOut, std::size_t nSize, EEscapes eEscapes);
// Hands the printed text to write in bands of whole rows of about kBandBytes.
void WriteDisplayBands(const CPic_Base& root, const FBandSink& write, EEscapes eEscapes,
                       ETrailing eTrailing = ETrailing::Keep);
// Appends rows from nFirst, at most nRows of them and no more than a band
// (the rows within kBandBytes, one at the least), without their "\n" to
// strText, and where each ends (an offset in strText) to ends; the rows drawn.
int DrawDisplayRows(const CPic_Base& root, int nFirst, int nRows, std::string& strText, std::vector<std::size_t>& ends);

} // namespace picture_detail
