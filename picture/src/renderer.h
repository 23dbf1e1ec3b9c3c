#pragma once

#include <cstddef>
#include <string>

class CPic_Base;

namespace picture_detail
{

// Writes rows [nFirstRow, nFirstRow + nRowCount) of root, taken as nWidth
// columns by nHeight rows (the size the caller measured; the root is clipped
// to it), into pOut, whose rows are nStride bytes apart and must already hold
// blanks in the picture's columns. Nothing is kept from one band to the next.
// Where pnVisits is given, it is increased by the number of nodes visited.
void RenderBand(const CPic_Base& root, int nWidth, int nHeight, int nFirstRow, int nRowCount, char* pOut,
                std::size_t nStride, std::size_t* pnVisits = nullptr);

// One line of a frame or concatenation; an index out of range (after the
// failed precondition was reported) gives blanks.
[[nodiscard]] std::string RenderLine(const CPic_Base& node, int nLineIndex);

} // namespace picture_detail
