#pragma once

#include "node_kind.h"

#include <string>

namespace picture_detail
{

// Appends the structure description of a node of the given kind to strOut,
// walking the tree with an explicit stack instead of recursion.
void AppendDescription(const SNodeKind& kind, std::string& strOut);

} // namespace picture_detail
