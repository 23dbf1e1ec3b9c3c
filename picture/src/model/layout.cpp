#include "model/layout.h"

#include "model/jump.h"
#include "model/visit_kind.h"

#include <algorithm>

namespace picture_detail
{

SSize SizeOf(const CPic_Base* pNode)
{
    if (pNode == nullptr)
        return {0, 0};
    // The library's kinds report the sizes they recorded; a caller's kind may report anything.
    return VisitKind(*pNode,
                     SOverloads{
                         [](SCallerNode other) {
                             return SSize{NonNegative(other.node.GetWidth()), NonNegative(other.node.GetHeight())};
                         },
                         [](const auto& node) {
                             return SSize{node.GetWidth(), node.GetHeight()};
                         },
                     });
}

// Along the axis the sizes add up, across it the larger one counts. The chain
// continues into the taller child; the rows of a side-by-side neighbour that
// are not on the chain fork from it.
CPic_CatLayout LayOutCat(const CPic_Base* pFirst, const CPic_Base* pSecond, bool bVertical)
{
    const SSize first = SizeOf(pFirst);
    const SSize second = SizeOf(pSecond);
    CPic_CatLayout layout;
    layout.nWidth1 = first.nWidth;
    layout.nHeight1 = first.nHeight;
    layout.nWidth2 = second.nWidth;
    layout.nHeight2 = second.nHeight;
    // The sum along the axis must fit an int; Width and Height add it up again.
    static_cast<void>(bVertical ? CheckedSum(first.nHeight, second.nHeight) : CheckedSum(first.nWidth, second.nWidth));
    layout.jump = MakeCatJump(pFirst, first, pSecond, second, bVertical);
    return layout;
}

SSize FramedSize(const CPic_Base* pInner)
{
    const SSize inner = SizeOf(pInner);
    return {CheckedSum(inner.nWidth, 2), CheckedSum(inner.nHeight, 2)};
}

} // namespace picture_detail
