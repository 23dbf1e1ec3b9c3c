/*
 * Draws one row of a node as a band of height one, over a line already filled with blanks.
 */
#include "composite_line.h"

#include "assert_macro.h"
#include "renderer.h"
#include "size_math.h"

std::string picture_detail::RenderLine(const CPic_Base& node, int nLineIndex)
{
    const int nHeight = node.GetHeight();
    CPIC_ASSERT(nLineIndex < nHeight && nLineIndex >= 0);
    const int nWidth = NonNegative(node.GetWidth());
    std::string line(static_cast<std::size_t>(nWidth), ' ');
    // The assertion may only report, so the range is tested again.
    if (nLineIndex < nHeight && nLineIndex >= 0)
        CPic_Renderer(node, nWidth, nHeight).RenderBand(nLineIndex, 1, line.data(), line.size());
    return line;
}
