/*
 * Turns a number cell's text into its column's form in two optional steps, fixed notation from the
 * value and then separators among the integer digits. Rounding comes first because grouping reads
 * its result: 1234.5 at 2 decimals with ',' becomes "1234.50", then "1,234.50". The returned view
 * points into the caller's text or into strOut, so it lasts only while that one is unchanged.
 */
#include "make/number_format.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <limits>
#include <system_error>

namespace picture_detail
{
namespace
{

// The most bytes a double takes in fixed notation: its 309 integer digits,
// sign and point, and the decimals a table allows.
constexpr std::size_t kFixedBytes = 320 + 100;

bool FitsDouble(long double value) noexcept
{
    const long double magnitude = value < 0 ? -value : value;
    // Negated so that a NaN, which compares false, counts as fitting; an infinity does not.
    return !(magnitude > std::numeric_limits<double>::max());
}

// The digits before the point (or the end) grouped in threes, written into strOut.
std::string_view Grouped(std::string_view text, char chGrouping, std::string& strOut)
{
    const std::size_t nFirst = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t nEnd = nFirst;
    while (nEnd < text.size() && text[nEnd] >= '0' && text[nEnd] <= '9')
        ++nEnd;
    const bool bPlain = nEnd > nFirst && (nEnd == text.size() || text[nEnd] == '.') &&
                        text.find_first_of("eE", nEnd) == std::string_view::npos;
    if (!bPlain || nEnd - nFirst <= 3)
        return text;
    // Built apart from strOut, since text may be a view of strOut itself.
    std::string strGrouped;
    strGrouped.reserve(text.size() + (nEnd - nFirst) / 3);
    strGrouped.append(text.substr(0, nFirst));
    for (std::size_t i = nFirst; i < nEnd; ++i)
    {
        // In "-123456" the count left is 6 at the '1', where i > nFirst prevents "-,123,456", and
        // 3 at the '4', which gets the separator.
        if (i > nFirst && (nEnd - i) % 3 == 0)
            strGrouped.push_back(chGrouping);
        strGrouped.push_back(text[i]);
    }
    strGrouped.append(text.substr(nEnd));
    strOut = std::move(strGrouped);
    return strOut;
}

} // namespace

std::string_view FormatNumber(std::string_view text, long double value, bool bFloating, int nPrecision,
                              char chGrouping, std::string& strOut)
{
    if (bFloating && nPrecision >= 0 && FitsDouble(value))
    {
        std::array<char, kFixedBytes> aFixed{};
        const std::to_chars_result result = std::to_chars(aFixed.data(), aFixed.data() + aFixed.size(),
                                                          static_cast<double>(value), std::chars_format::fixed,
                                                          nPrecision);
        // If the digits overflow the buffer, the text passed in stays.
        if (result.ec == std::errc())
        {
            strOut.assign(aFixed.data(), result.ptr);
            text = strOut;
        }
    }
    if (chGrouping == 0)
        return text;
    return Grouped(text, chGrouping, strOut);
}

bool IsGroupingSeparator(char ch) noexcept
{
    // A space may group; 0, which FormatNumber takes as no grouping, may not.
    return ch >= ' ' && ch <= '~' && !(ch >= '0' && ch <= '9') && ch != '-' && ch != '.' && ch != '+';
}

} // namespace picture_detail
