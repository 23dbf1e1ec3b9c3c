#pragma once

#include "draw/band.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CPic_Base;

namespace picture_detail
{

// The one way rows of a byte picture are drawn (a picture that holds display
// text, a styled border or colour is drawn by the display renderer, in
// draw/display_renderer.h, whose rows differ in byte length; draw/text_path.h
// chooses between them). Draws rows [nFirst, nFirst + nRows) of root, clipped
// to its height and to the band's width, into band, a capacity of rows at a
// time, each row's blanks and line end as well as its text; after each band,
// hands its text to sink where one is given. Nothing is kept from one band to
// the next. The root is held for the call: always where there is a sink, since
// it runs the caller's code, and otherwise where the tree holds a node of a
// caller's kind. Where pnVisits is given, it is increased by the number of
// nodes visited.
void DrawRows(const CPic_Base& root, int nFirst, int nRows, const CBand& band, const FBandSink& sink = {},
              std::size_t* pnVisits = nullptr);

// The printed text of a byte picture, a band of whole rows with their "\n"
// at a time, each handed to write; a small picture's band stays on the stack.
void WriteBands(const CPic_Base& root, const FBandSink& write);

// One line of a byte picture; an index out of range (after the failed
// precondition was reported) gives blanks.
[[nodiscard]] std::string DrawLine(const CPic_Base& node, int nLineIndex);

} // namespace picture_detail
