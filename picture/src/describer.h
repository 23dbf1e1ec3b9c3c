#pragma once

#include <string>

class CPic_Base;

namespace picture_detail
{

// Appends the structure description of the tree under root to strOut: one
// pair of tags per node, nested as the nodes are, with each string picture's
// lines between its tags. No recursion at any depth; the result is sized in a
// first pass, so it is allocated once.
void AppendDescription(const CPic_Base& root, std::string& strOut);

} // namespace picture_detail
