#pragma once

// Extended grapheme clusters (UAX #29): where one glyph a terminal draws
// ends, and how many columns it takes when emoji sequences are one glyph.

#include <cstddef>
#include <cstdint>

namespace picture_detail
{

// A code point's Grapheme Cluster Break property, in the generated table's order.
enum class EGraphemeBreak : std::uint8_t
{
    Other,
    CR,
    LF,
    Control,
    Extend,
    Zwj,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
};

// What the cluster rules know of a code point.
struct SGraphemeProps
{
    EGraphemeBreak eBreak = EGraphemeBreak::Other;
    bool bPictographic = false; // Extended_Pictographic
    bool bEmoji = false;        // Emoji: VS16 after it makes an emoji glyph
    bool bPresentation = false; // Emoji_Presentation: drawn as emoji unless VS15 follows
};

// A code point's properties as the generated table packs them: the break
// value in the low four bits, then the flags.
struct SGraphemeValue
{
    static constexpr std::uint8_t kBreakBits = 0x0F;
    static constexpr std::uint8_t kPictographic = 0x10;
    static constexpr std::uint8_t kEmoji = 0x20;
    static constexpr std::uint8_t kPresentation = 0x40;
    // The first two planes, where nearly all text and the emoji lie, are
    // read from a byte a code point; the planes above are searched.
    static constexpr std::uint32_t kCovered = 0x20000;

    [[nodiscard]] static const std::uint8_t* Planes() noexcept;
    [[nodiscard]] static std::uint8_t Search(std::uint32_t nCode) noexcept;
};

[[nodiscard]] inline SGraphemeProps GraphemePropsOf(std::uint32_t nCode) noexcept
{
    using V = SGraphemeValue;
    static const std::uint8_t* const s_pPlanes = V::Planes();
    const std::uint8_t nValue = nCode < V::kCovered ? s_pPlanes[nCode] : V::Search(nCode);
    return SGraphemeProps{static_cast<EGraphemeBreak>(nValue & V::kBreakBits), (nValue & V::kPictographic) != 0,
                          (nValue & V::kEmoji) != 0, (nValue & V::kPresentation) != 0};
}

// One cluster as it is read, a code point at a time: Extends says whether
// the next code point belongs to it (no boundary before it by the rules GB3
// to GB13) and takes it in, and Widen gives it that code point's columns. Its columns are the widest of its code
// points', except that an emoji sequence is one emoji glyph of two: a flag (a pair of regional indicators), a ZWJ
// sequence of pictographs, an emoji with VS16 or a keycap; and VS15 makes an emoji-presentation character text, one.
//   "👨‍👩‍👧" 2, "👍🏽" 2, "❤️" 2, "1️⃣" 2, "🇫🇷" 2, "e\u0301" 1, "⌚\uFE0E" 1
class CGraphemeCluster
{
public:
    CGraphemeCluster(std::uint32_t nFirst, const SGraphemeProps& first, std::size_t nWidth) noexcept;

    [[nodiscard]] bool Extends(std::uint32_t nCode, const SGraphemeProps& next) noexcept
    {
        // A character of no cluster property, most text, joins only what is prepended.
        if (next.eBreak == EGraphemeBreak::Other && !next.bPictographic && m_eLast != EGraphemeBreak::Prepend)
            return false;
        return Joins(nCode, next);
    }
    void Widen(std::size_t nWidth) noexcept { m_nWidest = nWidth > m_nWidest ? nWidth : m_nWidest; }
    [[nodiscard]] std::size_t Columns() const noexcept;
    // Whether a code point below the first combining mark (U+0300), all of
    // them Other or Control, can extend it: after a prepended character alone.
    [[nodiscard]] bool TakesLatin() const noexcept { return m_eLast == EGraphemeBreak::Prepend; }

private:
    // Whether no boundary stands before the next code point, by the rules in their order.
    [[nodiscard]] bool IsJoined(const SGraphemeProps& next) const noexcept;
    [[nodiscard]] bool Joins(std::uint32_t nCode, const SGraphemeProps& next) noexcept;

    SGraphemeProps m_base;  // the first code point's
    EGraphemeBreak m_eLast; // the last code point's break value
    std::uint32_t m_nFirst;
    std::size_t m_nWidest;
    std::uint8_t m_nRegional = 0; // regional indicators so far
    bool m_bPictographSeen;       // an Extended_Pictographic, then only Extend so far (for GB11)
    bool m_bAfterZwj = false;     // ... and then a ZWJ last
    bool m_bJoinedPictograph = false;
    bool m_bVs15 = false;
    bool m_bVs16 = false;
    bool m_bKeycap = false;
};

} // namespace picture_detail
