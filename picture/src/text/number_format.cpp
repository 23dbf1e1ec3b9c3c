#include "text/number_format.h"

#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace picture_detail
{
namespace
{

// The most bytes a double takes in fixed notation: its 309 integer digits,
// sign and point, and the decimals a table allows.
constexpr int kMaxDecimals = 100;
constexpr std::size_t kFixedBytes = 320 + kMaxDecimals;

bool FitsDouble(long double value) noexcept
{
    const long double magnitude = value < 0 ? -value : value;
    return !(magnitude > std::numeric_limits<double>::max());
}

// 10^n for the decimals a table allows, made once.
long double PowerOfTen(int n) noexcept
{
    static const std::array<long double, kMaxDecimals + 1> kPowers = []
    {
        std::array<long double, kMaxDecimals + 1> powers{};
        long double power = 1;
        for (long double& entry : powers)
        {
            entry = power;
            power *= 10;
        }
        return powers;
    }();
    return kPowers[static_cast<std::size_t>(std::min(n, kMaxDecimals))];
}

bool IsDigit(char ch) noexcept { return ch >= '0' && ch <= '9'; }

// Where the point of a plain decimal ([-]digits[.digits]) is, or would be
// after its digits; 0 for a text of another form.
std::size_t PointOf(std::string_view text, std::size_t nSign) noexcept
{
    std::size_t nPoint = nSign;
    while (nPoint < text.size() && IsDigit(text[nPoint]))
        ++nPoint;
    std::size_t nEnd = nPoint < text.size() && text[nPoint] == '.' ? nPoint + 1 : nPoint;
    while (nEnd < text.size() && IsDigit(text[nEnd]))
        ++nEnd;
    return nPoint == nSign || nEnd != text.size() ? 0 : nPoint;
}

// Adds one to the last of the digits [pDigits, pEnd), carrying to the left;
// a carry out of the first is a '1' written just before pDigits, which is
// then where the digits start. The digits' first digit is returned.
//   "199" is "200", "99" is "100" from pDigits - 1.
char* RoundUp(char* pDigits, char* pEnd) noexcept
{
    char* pCarry = pEnd;
    while (pCarry > pDigits && pCarry[-1] == '9')
        *--pCarry = '0';
    if (pCarry != pDigits)
    {
        ++pCarry[-1];
        return pDigits;
    }
    pDigits[-1] = '1';
    return pDigits - 1;
}

// The fixed form at nDecimals decimals of a value whose shortest form is
// text ("-ddd.ddd", no exponent), where the shortest form decides it,
// written at pOut (room for the text and the decimals); its length, or 0
// where only the exact value can decide. The shortest form is the shortest
// decimal that reads back as the value, the nearest to it among those, so no
// point halfway between two numbers of nDecimals decimals lies between it
// and the value unless it is one: with more decimals than nDecimals it
// rounds as the value does, but for a halfway form ("2.675" at 2). With as
// many or fewer, it is the nearest of nDecimals decimals where the value's
// spacing is far below 10^-nDecimals.
//   "99.8" at 2 is "99.80", "0.30000000000000004" at 2 "0.30", "9.999" at 2 "10.00"
std::size_t FixedFromShortest(std::string_view text, long double value, int nMantissa, std::size_t nDecimals,
                              char* pOut) noexcept
{
    const std::size_t nSign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t nPoint = PointOf(text, nSign);
    if (nPoint == 0)
        return 0;
    const std::size_t nHas = nPoint < text.size() ? text.size() - nPoint - 1 : 0; // decimals written
    if (nHas <= nDecimals)
    {
        if (!(std::fabs(value) * PowerOfTen(static_cast<int>(nDecimals)) <
              static_cast<long double>(1ULL << (nMantissa - 3))))
            return 0;
        char* p = std::copy(text.begin(), text.end(), pOut);
        if (nHas == 0 && nDecimals > 0)
            *p++ = '.';
        return static_cast<std::size_t>(std::fill_n(p, nDecimals - nHas, '0') - pOut);
    }
    const char chNext = text[nPoint + 1 + nDecimals];
    if (nHas == nDecimals + 1 && chNext == '5')
        return 0;
    // The digits kept, written one place to the right so that a carry out of the first has room.
    char* const pDigits = pOut + nSign + 1;
    char* p = std::copy(text.begin() + static_cast<std::ptrdiff_t>(nSign),
                        text.begin() + static_cast<std::ptrdiff_t>(nPoint), pDigits);
    p = std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(nPoint + 1), nDecimals, p);
    char* const pFirst = chNext >= '5' ? RoundUp(pDigits, p) : pDigits;
    // Sign, the whole digits, the point and the decimals, moved into place from pOut.
    const auto nWhole = static_cast<std::size_t>(p - pFirst) - nDecimals;
    char* pWrite = pOut;
    if (nSign != 0)
        *pWrite++ = '-';
    pWrite = std::copy(pFirst, pFirst + nWhole, pWrite);
    if (nDecimals > 0)
    {
        // The decimals move right by one where the point goes in before them.
        std::copy_backward(pFirst + nWhole, p, p + (pWrite + 1 + nDecimals - p));
        *pWrite++ = '.';
        pWrite += nDecimals;
    }
    return static_cast<std::size_t>(pWrite - pOut);
}

// The text with the digits before its point (or its end) grouped in threes, appended to strOut.
void AppendGrouped(std::string_view text, std::string_view grouping, std::string& strOut)
{
    const std::size_t nFirst = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t nEnd = nFirst;
    while (nEnd < text.size() && IsDigit(text[nEnd]))
        ++nEnd;
    const bool bPlain = nEnd > nFirst && (nEnd == text.size() || text[nEnd] == '.') &&
                        text.find_first_of("eE", nEnd) == std::string_view::npos;
    if (!bPlain || nEnd - nFirst <= 3)
    {
        strOut.append(text);
        return;
    }
    strOut.append(text.substr(0, nFirst));
    for (std::size_t i = nFirst; i < nEnd; ++i)
    {
        if (i > nFirst && (nEnd - i) % 3 == 0)
            strOut.append(grouping);
        strOut.push_back(text[i]);
    }
    strOut.append(text.substr(nEnd));
}

} // namespace

void AppendNumber(std::string_view text, long double value, int nMantissa, int nPrecision, std::string_view grouping,
                  std::string& strOut)
{
    // Written before it is read: zeroing it would cost each number more than writing its digits.
    // cppcheck-suppress variableScope ; text views it after the block that writes it
    std::array<char, kFixedBytes> aFixed; // NOLINT(cppcoreguidelines-pro-type-member-init)
    if (nMantissa > 0 && nPrecision >= 0 && FitsDouble(value))
    {
        const auto nDecimals = static_cast<std::size_t>(std::min(nPrecision, kMaxDecimals));
        std::size_t nFixed = text.size() + nDecimals + 2 < aFixed.size()
                                 ? FixedFromShortest(text, value, nMantissa, nDecimals, aFixed.data())
                                 : 0;
        if (nFixed == 0)
        {
            const std::to_chars_result result =
                std::to_chars(aFixed.data(), aFixed.data() + aFixed.size(), static_cast<double>(value),
                              std::chars_format::fixed, static_cast<int>(nDecimals));
            nFixed = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - aFixed.data()) : 0;
        }
        if (nFixed > 0)
            text = std::string_view(aFixed.data(), nFixed);
    }
    if (grouping.empty())
        strOut.append(text);
    else
        AppendGrouped(text, grouping, strOut);
}

std::string_view FormatNumber(std::string_view text, long double value, int nMantissa, int nPrecision,
                              std::string_view grouping, std::string& strOut)
{
    strOut.clear();
    AppendNumber(text, value, nMantissa, nPrecision, grouping, strOut);
    return strOut;
}

bool IsGroupingSeparator(char ch) noexcept
{
    return ch >= ' ' && ch <= '~' && !IsDigit(ch) && ch != '-' && ch != '.' && ch != '+';
}

// Characters outside ASCII are taken where display reading leaves them as they stand.
bool IsGroupingText(std::string_view text)
{
    if (text.find('\n') != std::string_view::npos)
        return false;
    if (std::any_of(text.begin(), text.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 0x80 && !IsGroupingSeparator(ch); }))
        return false;
    std::string strRead;
    static_cast<void>(ReadDisplayLine(text, &strRead));
    return strRead == text;
}

} // namespace picture_detail
