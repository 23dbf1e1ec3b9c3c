// The number writers of table cells: integers of any width in full, and the
// floating-point types in their shortest form.
#include "picture/detail/cell_number.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace picture_detail
{
namespace
{

// The decimal digits of an integer, written at pOut; the end of them
// returned. TUnsigned is the unsigned type of its width, which the standard
// library names only for the standard types; an integer of another type is
// signed.
template <typename TInteger, typename TUnsigned>
char* WriteInteger(TInteger number, char* pOut) noexcept
{
    // The magnitude, computed in the unsigned type, so that the lowest value has one too.
    auto nMagnitude = static_cast<TUnsigned>(number);
    if constexpr (!std::is_same_v<TInteger, TUnsigned>)
        if (number < 0)
        {
            *pOut++ = '-';
            nMagnitude = static_cast<TUnsigned>(TUnsigned{0} - nMagnitude);
        }
    std::array<char, kNumberBytes> aDigits{};
    std::size_t nDigits = 0;
    do
    {
        aDigits[nDigits++] = static_cast<char>('0' + static_cast<int>(nMagnitude % 10));
        nMagnitude /= 10;
    } while (nMagnitude != 0);
    while (nDigits > 0)
        *pOut++ = aDigits[--nDigits];
    return pOut;
}

// The shortest form that reads back as the number, fixed or scientific,
// whichever is shorter; nothing where it does not fit.
template <typename TFloat>
char* WriteShortest(TFloat number, char* pFirst, char* pLast) noexcept
{
    const std::to_chars_result result = std::to_chars(pFirst, pLast, number);
    return result.ec == std::errc() ? result.ptr : pFirst;
}

std::uint8_t Written(const char* pFirst, const char* pEnd) noexcept { return static_cast<std::uint8_t>(pEnd - pFirst); }

} // namespace

std::uint8_t WriteCellNumber(long long nNumber, char* pOut) noexcept
{
    return Written(pOut, WriteInteger<long long, unsigned long long>(nNumber, pOut));
}

std::uint8_t WriteCellNumber(unsigned long long nNumber, char* pOut) noexcept
{
    return Written(pOut, WriteInteger<unsigned long long, unsigned long long>(nNumber, pOut));
}

std::uint8_t WriteCellNumber(float number, char* pOut) noexcept
{
    return Written(pOut, WriteShortest(number, pOut, pOut + kNumberBytes));
}

std::uint8_t WriteCellNumber(double number, char* pOut) noexcept
{
    return Written(pOut, WriteShortest(number, pOut, pOut + kNumberBytes));
}

std::uint8_t WriteCellNumber(long double number, char* pOut) noexcept
{
    char* const pLast = pOut + kNumberBytes;
    const long double magnitude = number < 0 ? -number : number;
    if (!(magnitude > std::numeric_limits<double>::max()) && !(magnitude > 0 && magnitude < DBL_MIN))
        return WriteCellNumber(static_cast<double>(number), pOut);
    auto nExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    auto significand = static_cast<double>(number / std::pow(10.0L, static_cast<long double>(nExponent)));
    if (significand >= 10 || significand <= -10)
    {
        significand /= 10;
        ++nExponent;
    }
    // The significand's digits as "d.ddde+00", then the exponent of the whole.
    const std::to_chars_result result = std::to_chars(pOut, pLast, significand, std::chars_format::scientific);
    if (result.ec != std::errc())
        return 0;
    char* const pEnd = result.ptr;
    char* pWrite = std::find(pOut, pEnd, 'e');
    *pWrite++ = 'e';
    *pWrite++ = nExponent < 0 ? '-' : '+';
    const int nDigits = nExponent < 0 ? -nExponent : nExponent;
    if (nDigits < 10)
        *pWrite++ = '0';
    return Written(pOut, WriteInteger<int, unsigned>(nDigits, pWrite));
}

#if defined(__SIZEOF_INT128__)
__extension__ using TInt128 = __int128;
__extension__ using TUInt128 = unsigned __int128;

// Both of 128 bits: their magnitudes are unsigned ones.
template <typename TInteger>
std::uint8_t WriteWideCellNumber(TInteger number, char* pOut) noexcept
{
    return Written(pOut, WriteInteger<TInteger, TUInt128>(number, pOut));
}

template std::uint8_t WriteWideCellNumber<TInt128>(TInt128 number, char* pOut) noexcept;
template std::uint8_t WriteWideCellNumber<TUInt128>(TUInt128 number, char* pOut) noexcept;
#endif

} // namespace picture_detail
