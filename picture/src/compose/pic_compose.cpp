// Composition in the words a caller uses: framed copies, joins that take
// null pictures as no picture, lists joined as balanced trees, aligned and
// spaced joins, blanks, fills and alignment, all made of the four node kinds.
#include "picture/pic.h"

#include "compose/runs.h"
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
    if (nWidth < 0 || nHeight < 0)
        picture_detail::RefuseArgument("a negative width or height");
}

CPic NoLines() { return CPic(std::vector<std::string>()); }

// Lists of pictures made here are lists of pictures already made: where a part
// made inside a braced list throws, Clang before 16 leaks the parts before it.

// A null picture stands for an empty one where a picture must be drawn.
CPic OrEmpty(const CPic& pic) { return pic.IsNull() ? NoLines() : pic; }

// A picture of one line made of parts, each copied once, into the string the
// picture keeps. The parts hold no '\n'.
template <typename TParts>
CPic LineOf(const TParts& parts)
{
    const std::size_t nSize =
        std::accumulate(std::begin(parts), std::end(parts), std::size_t{0},
                        [](std::size_t nSum, std::string_view part) { return nSum + part.size(); });
    std::vector<std::string> lines;
    lines.reserve(1);
    std::string& strLine = lines.emplace_back();
    strLine.reserve(nSize);
    for (const std::string_view part : parts)
        strLine.append(part);
    return CPic::Make<CPic_String>(std::move(lines));
}

} // namespace

CPic CPic::Framed() const
{
    CPic framed = OrEmpty(*this);
    framed.Frame();
    return framed;
}

// The title row stands above the sides and the bottom border, so the result
// is a stack: Unframe finds no frame at its root and leaves it as it is.
CPic CPic::Framed(std::string_view title) const
{
    if (title.empty())
        return Framed();
    if (title.find('\n') != std::string_view::npos)
        picture_detail::RefuseArgument("a title holds '\\n'");
    const CPic pic = OrEmpty(*this);
    const int nHeight = pic.GetHeight();
    const std::int64_t nInner =
        std::max<std::int64_t>(pic.GetWidth(), static_cast<std::int64_t>(picture_detail::ColumnsOf(title)) + 4);
    const int nWidth = picture_detail::CheckedSize(nInner + 2, "a titled frame would be wider than INT_MAX") - 2;
    const int nTitle = static_cast<int>(picture_detail::ColumnsOf(title));
    // Made of pieces, the runs shared with every other border, so that
    // titled frames nested many deep cost a few nodes each.
    CPic sides;
    if (nHeight > 0)
    {
        const CPic bar = picture_detail::SharedBar(nHeight);
        const CPic filled = pic.Aligned(nWidth, nHeight, CPic_Align::Start, CPic_Align::Start);
        sides = Beside({bar, filled, bar});
    }
    const CPic corner = LineOf(std::initializer_list<std::string_view>{"+"});
    const CPic top = Beside({LineOf(std::initializer_list<std::string_view>{"+- ", title, " "}),
                             picture_detail::SharedRule(nWidth - nTitle - 3), corner});
    const CPic bottom = Beside({corner, picture_detail::SharedRule(nWidth), corner});
    return Above({top, sides, bottom});
}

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
    if (ch == '\n')
        picture_detail::RefuseArgument("a fill of '\\n' would break the rows");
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
    if (nLeft < 0 || nRight < 0 || nTop < 0 || nBottom < 0)
        picture_detail::RefuseArgument("a negative padding");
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
