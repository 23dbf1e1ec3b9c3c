// Composition in the words a caller uses: joins that take null pictures as
// no picture, lists joined as balanced trees, aligned and
// spaced joins, blanks, fills and alignment, all made of the four node kinds.
#include "picture/pic.h"

#include "compose/runs.h"
#include "compose/string_picture.h"
#include "picture/pic_string.h"
#include "text/align.h"
#include "text/refuse.h"
#include "text/size_math.h"
#include "text/text_block.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace
{

void CheckSize(int nWidth, int nHeight)
{
    picture_detail::CheckNotNegative(nWidth, "width");
    picture_detail::CheckNotNegative(nHeight, "height");
}

// Lists of pictures made here are lists of pictures already made: where a part
// made inside a braced list throws, Clang before 16 leaks the parts before it.

} // namespace

using picture_detail::OrEmpty;

namespace
{

// A null operand is no picture at all. The operands are taken only once the
// join is made, so one that throws leaves them as they were.
CPic Join(CPic&& first, CPic&& second, bool bVertical)
{
    if (first.IsNull())
        return std::move(second);
    if (second.IsNull())
        return std::move(first);
    return {std::move(first), std::move(second), bVertical};
}

} // namespace

CPic Above(const CPic& upper, const CPic& lower) { return Join(CPic(upper), CPic(lower), true); }

CPic Above(CPic&& upper, CPic&& lower) { return Join(std::move(upper), std::move(lower), true); }

CPic Beside(const CPic& left, const CPic& right) { return Join(CPic(left), CPic(right), false); }

CPic Beside(CPic&& left, CPic&& right) { return Join(std::move(left), std::move(right), false); }

CPic Above(std::initializer_list<CPic> pictures)
{
    return picture_detail::JoinRange(pictures.begin(), pictures.end(), true);
}

CPic Beside(std::initializer_list<CPic> pictures)
{
    return picture_detail::JoinRange(pictures.begin(), pictures.end(), false);
}

CPic Above(std::vector<CPic>&& pictures) { return picture_detail::JoinTaken(pictures, true); }

CPic Beside(std::vector<CPic>&& pictures) { return picture_detail::JoinTaken(pictures, false); }

CPic Above(std::initializer_list<CPic> pictures, CPic_Align eHorizontal, int nGap)
{
    return picture_detail::JoinAligned(pictures, true, eHorizontal, nGap);
}

CPic Beside(std::initializer_list<CPic> pictures, CPic_Align eVertical, int nGap)
{
    return picture_detail::JoinAligned(pictures, false, eVertical, nGap);
}

CPic CPic::Blank(int nWidth, int nHeight) { return Fill(' ', nWidth, nHeight); }

CPic CPic::Fill(char ch, int nWidth, int nHeight)
{
    picture_detail::CheckOneRow(std::string_view(&ch, 1), "a fill");
    CheckSize(nWidth, nHeight);
    return picture_detail::BlockOf(ch, nWidth, nHeight);
}

// Rows are added first, since a picture without rows has no width to widen.
CPic CPic::Aligned(int nWidth, int nHeight, CPic_Align eHorizontal, CPic_Align eVertical) const
{
    CheckSize(nWidth, nHeight);
    CPic pic = OrEmpty(*this);
    const int nOwnWidth = pic.GetWidth();
    const int nRowGap = std::max(nHeight - pic.GetHeight(), 0);
    if (nRowGap > 0)
    {
        const int nAbove = picture_detail::GapBefore(eVertical, nRowGap);
        const CPic above = nAbove > 0 ? Blank(nOwnWidth, nAbove) : CPic();
        const CPic below = nRowGap > nAbove ? Blank(nOwnWidth, nRowGap - nAbove) : CPic();
        pic = Above({above, pic, below});
    }
    const int nColumnGap = std::max(nWidth - nOwnWidth, 0);
    if (nColumnGap > 0 && pic.GetHeight() > 0)
    {
        const int nRows = pic.GetHeight();
        const int nLeft = picture_detail::GapBefore(eHorizontal, nColumnGap);
        const CPic left = nLeft > 0 ? Blank(nLeft, nRows) : CPic();
        const CPic right = nColumnGap > nLeft ? Blank(nColumnGap - nLeft, nRows) : CPic();
        pic = Beside({left, pic, right});
    }
    return pic;
}

CPic CPic::Padded(int nLeft, int nRight, int nTop, int nBottom) const
{
    for (const int nPadding : {nLeft, nRight, nTop, nBottom})
        picture_detail::CheckNotNegative(nPadding, "padding");
    if (nLeft == 0 && nRight == 0 && nTop == 0 && nBottom == 0)
        return *this;
    const CPic pic = OrEmpty(*this);
    const int nHeight = picture_detail::CheckedSize(std::int64_t{pic.GetHeight()} + nTop + nBottom,
                                                    "a padded picture would be taller than INT_MAX");
    // A picture with no rows has no width either.
    int nWidth = 0;
    if (nHeight > 0)
        nWidth = picture_detail::CheckedSize(std::int64_t{pic.GetWidth()} + nLeft + nRight,
                                             "a padded picture would be wider than INT_MAX");
    const int nRows = pic.GetHeight();
    const CPic left = nLeft > 0 && nRows > 0 ? Blank(nLeft, nRows) : CPic();
    const CPic right = nRight > 0 && nRows > 0 ? Blank(nRight, nRows) : CPic();
    const CPic above = nTop > 0 ? Blank(nWidth, nTop) : CPic();
    const CPic below = nBottom > 0 ? Blank(nWidth, nBottom) : CPic();
    const CPic middle = nRows > 0 ? Beside({left, pic, right}) : CPic();
    // Side padding of a picture without rows leaves it as it is, 0 x 0, not null.
    CPic padded = Above({above, middle, below});
    return padded.IsNull() ? pic : padded;
}

CPic CPic::Padded(int nPadding) const { return Padded(nPadding, nPadding, nPadding, nPadding); }
