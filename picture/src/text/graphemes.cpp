// The cluster rules of UAX #29 over the generated property table.
#include "text/graphemes.h"

#include "text/grapheme_breaks.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace picture_detail
{
namespace
{

// A code point's break value and emoji flags come packed in one byte, read from a flat table built
// on first use or found by search above it. A cluster starts from its first code point; Joins asks
// IsJoined whether the next one belongs and, if so, records what later rules need. A refused code
// point leaves that record unchanged, so Columns still measures the cluster as it stood.
constexpr std::uint32_t kHangulFirst = 0xAC00;
constexpr std::uint32_t kHangulLast = 0xD7A3;
constexpr std::uint32_t kHangulFinals = 28; // a syllable and its 27 forms with a final consonant
constexpr std::uint32_t kVs15 = 0xFE0E;
constexpr std::uint32_t kVs16 = 0xFE0F;
constexpr std::uint32_t kKeycap = 0x20E3;

// A code point's value by the ranges, the Hangul syllables by their rule.
std::uint8_t SearchValue(std::uint32_t nCode) noexcept
{
    // Every 28th syllable has no final consonant: U+AC00 is at offset 0 and gives LV, U+AC01 at
    // offset 1 gives LVT, and U+AC1C at offset 28 gives LV again.
    if (nCode >= kHangulFirst && nCode <= kHangulLast)
        return static_cast<std::uint8_t>((nCode - kHangulFirst) % kHangulFinals == 0 ? EGraphemeBreak::LV
                                                                                     : EGraphemeBreak::LVT);
    const auto* const pEnd = std::end(kGraphemeRanges);
    // Only the range before the first one starting past nCode can hold it, which needs the ranges
    // sorted by nFirst and not overlapping. A code point in a gap gets 0, which is Other with no
    // flags.
    const auto* const pAt =
        std::upper_bound(std::begin(kGraphemeRanges), pEnd, nCode,
                         [](std::uint32_t nValue, const SGraphemeRange& range) { return nValue < range.nFirst; });
    return pAt != std::begin(kGraphemeRanges) && nCode <= std::prev(pAt)->nLast ? std::prev(pAt)->nValue : 0;
}

// The values of the first two planes, one byte a code point (128 KiB of
// static storage, of which only the pages of listed ranges are written),
// filled from the ranges on first use.
class CPlaneValues
{
public:
    CPlaneValues() noexcept
    {
        for (const SGraphemeRange& range : kGraphemeRanges)
            for (std::uint32_t nCode = range.nFirst; nCode <= range.nLast && nCode < SGraphemeValue::kCovered; ++nCode)
                m_anValues[nCode] = range.nValue;
        for (std::uint32_t nCode = kHangulFirst; nCode <= kHangulLast; ++nCode)
            m_anValues[nCode] = SearchValue(nCode);
    }

    [[nodiscard]] const std::uint8_t* Values() const noexcept { return m_anValues.data(); }

private:
    std::array<std::uint8_t, SGraphemeValue::kCovered> m_anValues{};
};

constexpr bool IsBreakOf(EGraphemeBreak eBreak, EGraphemeBreak eFirst, EGraphemeBreak eSecond) noexcept
{
    return eBreak == eFirst || eBreak == eSecond;
}

constexpr bool IsLineControl(EGraphemeBreak eBreak) noexcept
{
    return eBreak == EGraphemeBreak::Control || eBreak == EGraphemeBreak::CR || eBreak == EGraphemeBreak::LF;
}

constexpr bool IsKeycapBase(std::uint32_t nCode) noexcept
{
    return (nCode >= '0' && nCode <= '9') || nCode == '#' || nCode == '*';
}

} // namespace

const std::uint8_t* SGraphemeValue::Planes() noexcept
{
    static const CPlaneValues kValues;
    return kValues.Values();
}

std::uint8_t SGraphemeValue::Search(std::uint32_t nCode) noexcept { return SearchValue(nCode); }

// m_eLast and m_nRegional are read from m_base, so m_base has to stay declared before them in the
// class.
CGraphemeCluster::CGraphemeCluster(std::uint32_t nFirst, const SGraphemeProps& first, std::size_t nWidth) noexcept
    : m_base(first),
      m_eLast(m_base.eBreak),
      m_nFirst(nFirst),
      m_nWidest(nWidth),
      m_nRegional(m_base.eBreak == EGraphemeBreak::RegionalIndicator ? 1 : 0),
      m_bPictographSeen(m_base.bPictographic)
{
}

bool CGraphemeCluster::IsJoined(const SGraphemeProps& next) const noexcept
{
    using E = EGraphemeBreak;
    const E eNext = next.eBreak;
    if (m_eLast == E::CR) // GB3, GB4
        return eNext == E::LF;
    // Tested ahead of the joining rules, so that a combining mark after a line feed starts its own
    // cluster.
    if (IsLineControl(m_eLast) || IsLineControl(eNext)) // GB4, GB5
        return false;
    if (m_eLast == E::L && (eNext == E::L || eNext == E::V || eNext == E::LV || eNext == E::LVT)) // GB6
        return true;
    if (IsBreakOf(m_eLast, E::LV, E::V) && IsBreakOf(eNext, E::V, E::T)) // GB7
        return true;
    if (IsBreakOf(m_eLast, E::LVT, E::T) && eNext == E::T) // GB8
        return true;
    // An odd count lets an indicator complete a pair: of four in a row, the third meets a count of
    // 2 and starts the second flag.
    return eNext == E::Extend || eNext == E::Zwj || eNext == E::SpacingMark                               // GB9, GB9a
           || m_eLast == E::Prepend                                                                       // GB9b
           || (m_bAfterZwj && next.bPictographic)                                                         // GB11
           || (m_eLast == E::RegionalIndicator && eNext == E::RegionalIndicator && m_nRegional % 2 == 1); // GB12, GB13
}

bool CGraphemeCluster::Joins(std::uint32_t nCode, const SGraphemeProps& next) noexcept
{
    using E = EGraphemeBreak;
    const E eNext = next.eBreak;
    if (!IsJoined(next))
        return false;

    // Reads m_bAfterZwj before it is overwritten, and the new m_bPictographSeen waits in a local
    // because m_bAfterZwj needs the old one. For pictograph, Extend, ZWJ, pictograph: seen stays
    // true over the Extend, the ZWJ turns it into m_bAfterZwj, and the last pictograph sets
    // m_bJoinedPictograph.
    m_bJoinedPictograph = m_bJoinedPictograph || (m_bAfterZwj && next.bPictographic);
    const bool bPictographSeen = next.bPictographic || (m_bPictographSeen && eNext == E::Extend);
    m_bAfterZwj = m_bPictographSeen && eNext == E::Zwj;
    m_bPictographSeen = bPictographSeen;
    m_nRegional = static_cast<std::uint8_t>(m_nRegional + (eNext == E::RegionalIndicator ? 1 : 0));
    m_bVs15 = m_bVs15 || nCode == kVs15;
    m_bVs16 = m_bVs16 || nCode == kVs16;
    m_bKeycap = m_bKeycap || nCode == kKeycap;
    m_eLast = eNext;
    return true;
}

std::size_t CGraphemeCluster::Columns() const noexcept
{
    // VS16 counts only where the first code point is an emoji, and a keycap only on a digit, '#'
    // or '*'; 'a' with U+20E3 keeps its widest width.
    const bool bEmojiGlyph =
        m_nRegional >= 2 || m_bJoinedPictograph || (m_bVs16 && m_base.bEmoji) || (m_bKeycap && IsKeycapBase(m_nFirst));
    if (bEmojiGlyph)
        return 2;
    if (m_bVs15 && m_base.bPresentation)
        return 1;
    return m_nWidest;
}

} // namespace picture_detail
