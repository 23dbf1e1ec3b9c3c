// Composition in the words a caller uses: framed copies, joins that take
// null pictures as no picture, lists joined as balanced trees, blanks, fills
// and alignment, all made of the four node kinds.
#include "picture/pic.h"

#include "align.h"
#include "picture/pic_string.h"

#include <stdexcept>

namespace
{

void CheckSize(int nWidth, int nHeight)
{
    if (nWidth < 0 || nHeight < 0)
        throw std::invalid_argument("picture: a negative width or height");
}

// A small rectangle is one string picture, a large one is built by doubling.
constexpr std::size_t kOneStringBytes = 4096;

// nCount copies of a one-line text as one string picture.
CPic Copies(const std::string& strLine, int nCount)
{
    return CPic(std::vector<std::string>(static_cast<std::size_t>(nCount), strLine));
}

bool IsSmall(int nWidth, int nHeight)
{
    return (static_cast<std::size_t>(nWidth) + 1) * static_cast<std::size_t>(nHeight) <= kOneStringBytes;
}

// n copies of a picture stacked, by doubling: about 2 log2(n) nodes.
CPic Repeated(CPic unit, int nCount)
{
    CPic result;
    for (;;)
    {
        if ((nCount & 1) != 0)
            result = Above(std::move(result), unit);
        nCount >>= 1;
        if (nCount == 0)
            return result;
        unit = CPic(unit, unit, true);
    }
}

CPic NoLines() { return CPic(std::vector<std::string>()); }

// nHeight rows of no width.
CPic Column(int nHeight)
{
    if (IsSmall(0, nHeight))
        return Copies("", nHeight);
    return Repeated(CPic{""}, nHeight);
}

} // namespace

CPic CPic::Framed() const
{
    CPic framed(*this);
    framed.Frame();
    return framed;
}

namespace
{

// A null operand is no picture at all.
CPic Join(CPic first, CPic second, bool bVertical)
{
    if (first.IsNull())
        return second;
    if (second.IsNull())
        return first;
    return {std::move(first), std::move(second), bVertical};
}

} // namespace

CPic Above(CPic upper, CPic lower) { return Join(std::move(upper), std::move(lower), true); }

CPic Beside(CPic left, CPic right) { return Join(std::move(left), std::move(right), false); }

CPic Above(std::initializer_list<CPic> pictures) { return picture_detail::JoinAll(pictures, true); }

CPic Beside(std::initializer_list<CPic> pictures) { return picture_detail::JoinAll(pictures, false); }

// Neighbours are joined in pairs, level by level, keeping their order.
CPic picture_detail::JoinAll(std::vector<CPic> pictures, bool bVertical)
{
    std::size_t nCount = 0;
    for (CPic& pic : pictures)
        if (!pic.IsNull())
            pictures[nCount++] = std::move(pic);
    pictures.resize(nCount);
    while (pictures.size() > 1)
    {
        std::size_t nJoined = 0;
        for (std::size_t i = 0; i < pictures.size(); i += 2)
            pictures[nJoined++] = i + 1 < pictures.size()
                                      ? CPic(std::move(pictures[i]), std::move(pictures[i + 1]), bVertical)
                                      : std::move(pictures[i]);
        pictures.resize(nJoined);
    }
    return pictures.empty() ? CPic() : std::move(pictures.front());
}

// A large blank is one row of blanks beside a column of the height: the rows
// below the first are blank by the join's own rule.
CPic CPic::Blank(int nWidth, int nHeight)
{
    CheckSize(nWidth, nHeight);
    if (nHeight == 0)
        return NoLines();
    if (nWidth == 0)
        return Column(nHeight);
    if (IsSmall(nWidth, nHeight))
        return Copies(std::string(static_cast<std::size_t>(nWidth), ' '), nHeight);
    const CPic row{std::string(static_cast<std::size_t>(nWidth), ' ')};
    return nHeight == 1 ? row : CPic(row, Column(nHeight), false);
}

CPic CPic::Fill(char ch, int nWidth, int nHeight)
{
    if (ch == '\n')
        throw std::invalid_argument("picture: a fill of '\\n' would break the rows");
    CheckSize(nWidth, nHeight);
    if (nHeight == 0)
        return NoLines();
    if (nWidth == 0)
        return Column(nHeight);
    const std::string strRow(static_cast<std::size_t>(nWidth), ch);
    return IsSmall(nWidth, nHeight) ? Copies(strRow, nHeight) : Repeated(CPic{strRow}, nHeight);
}

// Rows are added first, since a picture without rows has no width to widen.
CPic CPic::Aligned(int nWidth, int nHeight, CPic_Align eHorizontal, CPic_Align eVertical) const
{
    CheckSize(nWidth, nHeight);
    CPic pic = IsNull() ? NoLines() : *this;
    const int nOwnWidth = pic.GetWidth();
    const int nRowGap = std::max(nHeight - pic.GetHeight(), 0);
    if (nRowGap > 0)
    {
        const int nAbove = picture_detail::GapBefore(eVertical, nRowGap);
        pic = Above({nAbove > 0 ? Blank(nOwnWidth, nAbove) : CPic(), std::move(pic),
                     nRowGap > nAbove ? Blank(nOwnWidth, nRowGap - nAbove) : CPic()});
    }
    const int nColumnGap = std::max(nWidth - nOwnWidth, 0);
    if (nColumnGap > 0 && pic.GetHeight() > 0)
    {
        const int nRows = pic.GetHeight();
        const int nLeft = picture_detail::GapBefore(eHorizontal, nColumnGap);
        pic = Beside({nLeft > 0 ? Blank(nLeft, nRows) : CPic(), std::move(pic),
                      nColumnGap > nLeft ? Blank(nColumnGap - nLeft, nRows) : CPic()});
    }
    return pic;
}
