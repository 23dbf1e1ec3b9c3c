#pragma once

#include "picture/detail/pic_layout.h"

class CPic_Base;

namespace picture_detail
{

// The size of a possibly null node, never negative; the library's own kinds
// are read without a virtual call.
[[nodiscard]] SSize SizeOf(const CPic_Base* pNode);

// The layout of a concatenation of the two nodes, stacked or side by side.
// A stack taller or a row wider than INT_MAX throws std::length_error.
[[nodiscard]] CPic_CatLayout LayOutCat(const CPic_Base* pFirst, const CPic_Base* pSecond, bool bVertical);

// The size of a frame around the node; past INT_MAX throws std::length_error.
[[nodiscard]] SSize FramedSize(const CPic_Base* pInner);

} // namespace picture_detail
