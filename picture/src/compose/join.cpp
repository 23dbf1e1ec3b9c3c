// Lists of pictures joined as balanced trees, plain or aligned and spaced.
#include "picture/pic.h"

#include "compose/interleave.h"
#include "model/visit_kind.h"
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

    // Room for the subtrees of nPictures, made before any is taken, so that
    // adding them allocates nothing but their joins.
    void Reserve(std::size_t nPictures);
    // Where an Add or Done of pictures taken has thrown: copies of the
    // pictures added, in order, from pOut on. Every picture added is in a
    // subtree still: one that failed to join its neighbour keeps it.
    void GiveBack(CPic* pOut) const noexcept;

private:
    // Whether a subtree more can be kept without an allocation.
    [[nodiscard]] bool HasRoom() const noexcept
    {
        return m_nTrees < kInPlace || m_nTrees - kInPlace < m_more.size() || m_more.size() < m_more.capacity();
    }
    // Keeps a subtree of 2^nLevel pictures at the end.
    void Keep(CPic&& tree, unsigned char nLevel)
    {
        if (m_nTrees >= kInPlace && m_more.size() <= m_nTrees - kInPlace)
            m_more.emplace_back();
        Tree(m_nTrees) = std::move(tree);
        m_levels[m_nTrees] = nLevel;
        ++m_nTrees;
    }
    [[nodiscard]] const CPic& Tree(std::size_t nTree) const noexcept
    {
        if (nTree < kInPlace)
            return m_inPlace[nTree];
        return m_more[nTree - kInPlace];
    }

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
    // Where Done has thrown: the last subtree kept is the trees from it to
    // this one joined from the right, else 0.
    std::size_t m_nFoldedTo = 0;
    bool m_bVertical;
};

// The 2^nLevel pictures a perfect subtree was joined of, copied out in order.
void CopyLeaves(const CPic_Ptr& tree, unsigned char nLevel, CPic*& pOut) noexcept
{
    if (nLevel == 0)
    {
        *pOut++ = CPic(tree);
        return;
    }
    const CPic_Cat& cat = *As<CPic_Cat>(NodeOf(tree));
    CopyLeaves(cat.m_pic1, static_cast<unsigned char>(nLevel - 1), pOut);
    CopyLeaves(cat.m_pic2, static_cast<unsigned char>(nLevel - 1), pOut);
}

// A new picture is a tree of one; two trees of the same size are joined into
// one of twice the size, as a carry.
void CJoin::Add(CPic pic)
{
    if (pic.IsNull())
        return;
    unsigned char nLevel = 0;
    try
    {
        while (m_nTrees > 0 && m_levels[m_nTrees - 1] == nLevel)
        {
            pic = CPic(std::move(Tree(m_nTrees - 1)), std::move(pic), m_bVertical);
            --m_nTrees;
            ++nLevel;
        }
    }
    catch (...)
    {
        // A join that throws leaves both parts as they were: the carry is kept with the rest.
        if (HasRoom())
            Keep(std::move(pic), nLevel);
        throw;
    }
    Keep(std::move(pic), nLevel);
}

void CJoin::Reserve(std::size_t nPictures)
{
    if (nPictures >= (std::size_t{1} << kInPlace))
        m_more.reserve(m_levels.size() - kInPlace);
}

void CJoin::GiveBack(CPic* pOut) const noexcept
{
    const std::size_t nPerfect = m_nFoldedTo > 0 ? m_nTrees - 1 : m_nTrees;
    for (std::size_t nTree = 0; nTree < nPerfect; ++nTree)
        CopyLeaves(Tree(nTree), m_levels[nTree], pOut);
    if (m_nFoldedTo == 0)
        return;
    // Trees joined from the right: each join's first part is a perfect tree, its second the rest.
    const CPic_Ptr* pRest = &Tree(nPerfect);
    for (std::size_t nTree = nPerfect; nTree + 1 < m_nFoldedTo; ++nTree)
    {
        const CPic_Cat& cat = *As<CPic_Cat>(NodeOf(*pRest));
        CopyLeaves(cat.m_pic1, m_levels[nTree], pOut);
        pRest = &cat.m_pic2;
    }
    CopyLeaves(*pRest, m_levels[m_nFoldedTo - 1], pOut);
}

// The trees left are joined from the right: the largest stands first, as
// pairing level by level leaves it.
CPic CJoin::Done()
{
    if (m_nTrees == 0)
        return {};
    const std::size_t nLast = m_nTrees;
    CPic joined = std::move(Tree(--m_nTrees));
    try
    {
        while (m_nTrees > 0)
        {
            joined = CPic(std::move(Tree(m_nTrees - 1)), std::move(joined), m_bVertical);
            --m_nTrees;
        }
    }
    catch (...)
    {
        // The trees joined so far go back to their first's place, which the move left free.
        Tree(m_nTrees) = std::move(joined);
        ++m_nTrees;
        m_nFoldedTo = nLast;
        throw;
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

// A list with a null among its pictures is joined of copies: where the join
// throws, the places its pictures were taken from could not be told from
// the nulls'.
CPic JoinTaken(std::vector<CPic>& pictures, bool bVertical)
{
    if (std::any_of(pictures.begin(), pictures.end(), [](const CPic& pic) { return pic.IsNull(); }))
    {
        CPic joined = JoinRange(pictures.cbegin(), pictures.cend(), bVertical);
        pictures.clear();
        return joined;
    }
    CJoin join(bVertical);
    join.Reserve(pictures.size());
    try
    {
        for (CPic& pic : pictures)
            join.Add(std::move(pic));
        CPic joined = join.Done();
        pictures.clear();
        return joined;
    }
    catch (...)
    {
        join.GiveBack(pictures.data());
        throw;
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
