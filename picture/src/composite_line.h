#pragma once

#include "picture/pic_base.h"

#include <string>

namespace picture_detail
{

// One line of a frame or concatenation, rendered without recursion; an index
// out of range (after the failed precondition was reported) gives blanks.
std::string RenderLine(const CPic_Base& node, int nLineIndex);

} // namespace picture_detail
