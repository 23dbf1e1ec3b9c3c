#pragma once

#include <string>

class CPic_Base;

namespace picture_detail
{

// Appends the structure description of the tree under root to strOut: one
// pair of tags per node, nested as the nodes are, with each string picture's
// lines between its tags. No recursion at any depth: one pass gathers the
// text in a block of its own, grown by doubling, and appends it to strOut
// once. A caller's kind is described as what its Accept hands over, while
// the visit lasts.
void AppendDescription(const CPic_Base& root, std::string& strOut);

} // namespace picture_detail
