// Lists of pictures joined as balanced trees, plain or aligned and spaced.
#include "picture/pic.h"

#include "compose/interleave.h"
#include "text/align.h"
#include "text/refuse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace picture_detail
{
namespace
{

// Joins pictures handed in one at a time, nulls left out, into the balanced
// tree that pairing neighbours level by level gives, keeping their order. It
// holds one finished subtree for each power of two, as a binary counter holds
// its digits, so it needs no list of the pictures and joins each pair while
// its parts are fresh:
//
//     Add a, b, c, d, e     after d: [((a b) (c d))]   after e: [((a b) (c d)), e]
//     Done                  (((a b) (c d)) e)
class CJoin
{
public:
    explicit CJoin(bool bVertical) noexcept : m_bVertical(bVertical) {}
    void Add(CPic pic);
    // The join of all pictures added, or null for none; the joiner is then empty.
    [[nodiscard]] CPic Done();

private:
    // Subtrees of 2^level pictures, largest first, each level at most once:
    // the first few in place, so that a short list costs no allocation, the
    // rest (lists of more than 255 pictures) on the heap.
    static constexpr std::size_t kInPlace = 8;
    CPic& Tree(std::size_t nTree) noexcept
    {
        if (nTree < kInPlace)
            return m_inPlace[nTree];
        return m_more[nTree - kInPlace];
    }

    std::array<CPic, kInPlace> m_inPlace;
    std::vector<CPic> m_more;
    std::array<unsigned char, 64> m_levels{};
    std::size_t m_nTrees = 0;
    bool m_bVertical;
};

// A new picture is a tree of one; two trees of the same size are joined into
// one of twice the size, as a carry.
void CJoin::Add(CPic pic)
{
    if (pic.IsNull())
        return;
    unsigned char nLevel = 0;
    while (m_nTrees > 0 && m_levels[m_nTrees - 1] == nLevel)
    {
        pic = CPic(std::move(Tree(m_nTrees - 1)), std::move(pic), m_bVertical);
        --m_nTrees;
        ++nLevel;
    }
    if (m_nTrees >= kInPlace && m_more.size() <= m_nTrees - kInPlace)
        m_more.emplace_back();
    Tree(m_nTrees) = std::move(pic);
    m_levels[m_nTrees] = nLevel;
    ++m_nTrees;
}

// The trees left are joined from the right: the largest stands first, as
// pairing level by level leaves it.
CPic CJoin::Done()
{
    if (m_nTrees == 0)
        return {};
    CPic joined = std::move(Tree(--m_nTrees));
    while (m_nTrees > 0)
    {
        joined = CPic(std::move(Tree(m_nTrees - 1)), std::move(joined), m_bVertical);
        --m_nTrees;
    }
    return joined;
}

} // namespace

CPic JoinEach(void* pSequence, FNextPicture pfnNext, bool bVertical)
{
    CJoin join(bVertical);
    for (;;)
    {
        CPic pic;
        if (!pfnNext(pSequence, pic))
            return join.Done();
        join.Add(std::move(pic));
    }
}

CPic JoinAll(std::vector<CPic> pictures, bool bVertical)
{
    CJoin join(bVertical);
    for (CPic& pic : pictures)
        join.Add(std::move(pic));
    return join.Done();
}

// A stack already fills its narrower pictures on the right and a row its
// shorter ones below, so Start needs no padding of its own: with no gap the
// result is the plain join, node for node.
CPic JoinAligned(std::vector<CPic> pictures, bool bVertical, CPic_Align eAlign, int nGap)
{
    CheckNotNegative(nGap, "gap");
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), [](const CPic& pic) { return pic.IsNull(); }),
                   pictures.end());
    int nExtent = 0;
    for (const CPic& pic : pictures)
        nExtent = std::max(nExtent, bVertical ? pic.GetWidth() : pic.GetHeight());
    if (eAlign != CPic_Align::Start)
        std::transform(pictures.begin(), pictures.end(), pictures.begin(),
                       [&](const CPic& pic)
                       {
                           return bVertical ? pic.Aligned(nExtent, pic.GetHeight(), eAlign, CPic_Align::Start)
                                            : pic.Aligned(pic.GetWidth(), nExtent, CPic_Align::Start, eAlign);
                       });
    if (nGap > 0 && pictures.size() > 1)
    {
        const CPic gap = bVertical ? CPic::Blank(nExtent, nGap) : CPic::Blank(nGap, nExtent);
        pictures = Interleaved(std::move(pictures), [&gap](std::size_t /*nPicture*/) -> const CPic& { return gap; });
    }
    return JoinAll(std::move(pictures), bVertical);
}

} // namespace picture_detail
