#pragma once

#include "picture/pic_ptr.h"
#include "size_math.h"

namespace picture_detail
{

// The node of a child handle, or null.
inline const CPic_Base* NodeOf(const CPic_Ptr& pic) noexcept { return pic.IsNull() ? nullptr : pic.operator->(); }

// Width and height of a possibly null child, never negative.
inline int WidthOf(const CPic_Base* pNode) { return pNode != nullptr ? NonNegative(pNode->GetWidth()) : 0; }
inline int HeightOf(const CPic_Base* pNode) { return pNode != nullptr ? NonNegative(pNode->GetHeight()) : 0; }

// Which child of a concatenation continues its chain: the taller one; of two
// equally tall ones, the wider, so that a picture grown one part at a time
// keeps its growing side as the chain; the first when both sizes are equal.
inline bool ChainsFirst(int nWidth1, int nHeight1, int nWidth2, int nHeight2) noexcept
{
    return nHeight1 != nHeight2 ? nHeight1 > nHeight2 : nWidth1 >= nWidth2;
}

} // namespace picture_detail
