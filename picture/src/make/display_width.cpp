// The columns of a text read as UTF-8.
#include "picture/pic_display_width.h"

#include "make/display_widths.h"
#include "model/refuse.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace picture_detail
{
namespace
{

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::size_t kTabStop = 8;

// Whether a code point lies in one of the ranges, which are in order.
template <std::size_t nCount>
bool IsIn(std::uint32_t nCode, const SCodeRange (&aRanges)[nCount]) noexcept
{
    const auto* const pEnd = std::end(aRanges);
    const auto* const pAt =
        std::upper_bound(std::begin(aRanges), pEnd, nCode,
                         [](std::uint32_t nValue, const SCodeRange& range) { return nValue < range.nFirst; });
    return pAt != std::begin(aRanges) && nCode <= std::prev(pAt)->nLast;
}

// The next code point of text from nAt, or U+FFFD for the maximal ill-formed
// subpart there (the bytes of a sequence that could still begin a well-formed
// one, at least one byte); nAt moves past what was read.
std::uint32_t NextCode(std::string_view text, std::size_t& nAt) noexcept
{
    const auto byte = [&text](std::size_t n) { return static_cast<std::uint8_t>(text[n]); };
    const std::uint8_t nLead = byte(nAt++);
    if (nLead < 0x80)
        return nLead;
    std::size_t nMore = 0;
    std::uint32_t nCode = 0;
    std::uint8_t nLow = 0x80; // the second byte's bounds, which rule out overlong forms and surrogates
    std::uint8_t nHigh = 0xBF;
    if (nLead >= 0xC2 && nLead <= 0xDF)
    {
        nMore = 1;
        nCode = nLead & 0x1FU;
    }
    else if (nLead >= 0xE0 && nLead <= 0xEF)
    {
        nMore = 2;
        nCode = nLead & 0x0FU;
        nLow = nLead == 0xE0 ? 0xA0 : 0x80;
        nHigh = nLead == 0xED ? 0x9F : 0xBF;
    }
    else if (nLead >= 0xF0 && nLead <= 0xF4)
    {
        nMore = 3;
        nCode = nLead & 0x07U;
        nLow = nLead == 0xF0 ? 0x90 : 0x80;
        nHigh = nLead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return kReplacement;
    for (std::size_t i = 0; i < nMore; ++i, nLow = 0x80, nHigh = 0xBF)
    {
        if (nAt >= text.size() || byte(nAt) < nLow || byte(nAt) > nHigh)
            return kReplacement;
        nCode = (nCode << 6U) | (byte(nAt++) & 0x3FU);
    }
    return nCode;
}

// The columns of one code point, controls standing for U+FFFD.
std::size_t ColumnsOfCode(std::uint32_t nCode) noexcept
{
    if (nCode < 0x20 || (nCode >= 0x7F && nCode < 0xA0))
        return 1;
    if (IsIn(nCode, kNoColumn))
        return 0;
    return IsIn(nCode, kTwoColumns) ? 2 : 1;
}

} // namespace
} // namespace picture_detail

std::size_t CPic_DisplayWidth(std::string_view text)
{
    if (text.find('\n') != std::string_view::npos)
        picture_detail::RefuseArgument("a line holds '\\n'; CPic::FromText splits text into lines");
    std::size_t nColumns = 0;
    for (std::size_t nAt = 0; nAt < text.size();)
    {
        const std::uint32_t nCode = picture_detail::NextCode(text, nAt);
        if (nCode == '\t')
            nColumns += picture_detail::kTabStop - nColumns % picture_detail::kTabStop;
        else
        {
            const std::size_t nWidth = picture_detail::ColumnsOfCode(nCode);
            // A mark with nothing before it stands on a blank of its own.
            nColumns += nWidth == 0 && nColumns == 0 ? 1 : nWidth;
        }
    }
    return nColumns;
}
