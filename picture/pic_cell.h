#pragma once

#include "picture/pic.h"
#include "picture/pic_align.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

class CPic_Table;

namespace picture_detail
{

// Characters and truth values are not numbers of a table, though C++ counts them as integers.
template <typename T>
inline constexpr bool kIsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t> ||
    std::is_same_v<T, decltype(u8'a')>; // char8_t where the standard has it

template <typename T>
inline constexpr bool kIsCellNumber =
    (std::is_integral_v<T> && !std::is_same_v<T, bool> && !kIsCharacter<T>) || std::is_floating_point_v<T>;

// The most bytes a number cell's text takes: a 128-bit integer's 39 digits
// and its sign, or the shortest form of a long double.
inline constexpr std::size_t kNumberBytes = 48;

// The decimal digits of any integer the cell takes, 128-bit ones among them,
// written at pOut; the end of them returned.
template <typename TInteger>
char* WriteInteger(TInteger number, char* pOut) noexcept
{
    using TUnsigned = std::make_unsigned_t<TInteger>;
    // The magnitude, computed in the unsigned type, so that the lowest value has one too.
    auto nMagnitude = static_cast<TUnsigned>(number);
    if constexpr (std::is_signed_v<TInteger>)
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

// A long double is written with a double's digits: the shortest form of the
// double nearest to it, and where no double holds it (beyond a double's
// range, or below its normal numbers), the digits of its significand scaled
// into a double's range, with its own exponent. Standard libraries differ in
// how they write a long double, so this one rule holds with all of them.
//   1e400L is "1e+400", -2.5e-4000L is "-2.5e-4000", 2.5L is "2.5"
inline char* WriteLongDouble(long double number, char* pFirst, char* pLast) noexcept
{
    const long double magnitude = number < 0 ? -number : number;
    const bool bDouble = !(magnitude > std::numeric_limits<double>::max()) && !(magnitude > 0 && magnitude < DBL_MIN);
    if (bDouble)
    {
        const std::to_chars_result result = std::to_chars(pFirst, pLast, static_cast<double>(number));
        return result.ec == std::errc() ? result.ptr : pFirst;
    }
    auto nExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    auto significand = static_cast<double>(number / std::pow(10.0L, static_cast<long double>(nExponent)));
    if (significand >= 10 || significand <= -10)
    {
        significand /= 10;
        ++nExponent;
    }
    // The significand's digits as "d.ddde+00", then the exponent of the whole.
    const std::to_chars_result result = std::to_chars(pFirst, pLast, significand, std::chars_format::scientific);
    if (result.ec != std::errc())
        return pFirst;
    char* pOut = std::find(pFirst, result.ptr, 'e');
    *pOut++ = 'e';
    *pOut++ = nExponent < 0 ? '-' : '+';
    const int nDigits = nExponent < 0 ? -nExponent : nExponent;
    if (nDigits < 10)
        *pOut++ = '0';
    return WriteInteger(nDigits, pOut);
}

// A number as a cell writes it, at [pFirst, pLast); the end of it returned.
template <typename TNumber>
char* WriteNumber(TNumber number, char* pFirst, char* pLast) noexcept
{
    if constexpr (std::is_integral_v<TNumber>)
        return WriteInteger(number, pFirst);
    else if constexpr (std::is_same_v<TNumber, long double>)
        return WriteLongDouble(number, pFirst, pLast);
    else
    {
        const std::to_chars_result result = std::to_chars(pFirst, pLast, number);
        return result.ec == std::errc() ? result.ptr : pFirst;
    }
}

} // namespace picture_detail

// CPic_Cell: one cell of a table row, made implicitly from what a row holds:
// a text (split into lines at '\n'), a picture, an integer (in full, 128-bit
// ones too) or a floating-point number (written as std::to_chars writes it
// in its shortest form: 2.5, -7, 0.1; a long double with a double's digits
// and its own exponent, see WriteLongDouble), or a braced list of lines,
// which is a picture of those lines:
//   table.AddRow({"tea", 2, CPic{"p", "q"}, 2.5});
//   table.AddRow({"total", 0});        // the number 0, not a null text
//   table.AddRow({"x", {"p", "q"}});   // a picture cell of two lines
// bool and character types are not cells. A text cell refers to the caller's
// text, so a cell is for the call it is made for, as a std::string_view is.
class CPic_Cell
{
public:
    // A null text is an empty one.
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(const char* szText) noexcept : m_text(szText != nullptr ? szText : "") {} // NOLINT(*-explicit-*)
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(std::string_view text) noexcept : m_text(text) {} // NOLINT(*-explicit-*)
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(const std::string& text) noexcept : m_text(text) {} // NOLINT(*-explicit-*)
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(CPic pic) noexcept : m_pic(std::move(pic)), m_eKind(EKind::Picture) {} // NOLINT(*-explicit-*)
    CPic_Cell(std::initializer_list<std::string_view> lines) : m_pic(lines), m_eKind(EKind::Picture) {}
    template <typename TNumber, std::enable_if_t<picture_detail::kIsCellNumber<TNumber>, int> = 0>
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(TNumber number) noexcept : m_eKind(EKind::Number) // NOLINT(*-explicit-*)
    {
        char* const pFirst = m_aNumber.data();
        char* const pEnd = picture_detail::WriteNumber(number, pFirst, pFirst + m_aNumber.size());
        m_nNumber = static_cast<std::uint8_t>(pEnd - pFirst);
        if constexpr (std::is_floating_point_v<TNumber>)
        {
            m_value = static_cast<long double>(number);
            // A long double is written with a double's digits.
            m_nMantissa =
                static_cast<std::uint8_t>(std::is_same_v<TNumber, float> ? std::numeric_limits<float>::digits
                                                                         : std::numeric_limits<double>::digits);
        }
    }
    // A table as a cell: the picture it builds.
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(const CPic_Table& table); // NOLINT(*-explicit-*)

    // The same cell spanning nColumns columns from its own and the separators
    // between them; nColumns < 1 throws std::invalid_argument, and a span of
    // one is the cell.
    //   CPic_Cell("total").Span(2).Aligned(CPic_Align::End)
    [[nodiscard]] CPic_Cell Span(int nColumns) const;
    // The same cell with an alignment of its own, over its row's and its column's.
    [[nodiscard]] CPic_Cell Aligned(CPic_Align eAlign) const noexcept
    {
        CPic_Cell cell = *this;
        cell.m_eAlign = eAlign;
        cell.m_bAlign = true;
        return cell;
    }

    [[nodiscard]] int GetSpan() const noexcept { return m_nSpan; }
    [[nodiscard]] bool HasAlign() const noexcept { return m_bAlign; }
    [[nodiscard]] CPic_Align GetAlign() const noexcept { return m_eAlign; }
    [[nodiscard]] bool IsNumber() const noexcept { return m_eKind == EKind::Number; }
    // A floating-point number cell's value, which a column's precision
    // writes, and the bits of its type's significand (0 for an integer).
    [[nodiscard]] bool IsFloating() const noexcept { return m_nMantissa != 0; }
    [[nodiscard]] int GetMantissaBits() const noexcept { return m_nMantissa; }
    [[nodiscard]] long double GetValue() const noexcept { return m_value; }

    [[nodiscard]] bool IsPicture() const noexcept { return m_eKind == EKind::Picture; }
    // The picture of a picture cell; null for the others.
    [[nodiscard]] const CPic& GetPicture() const noexcept { return m_pic; }
    // The text of a text or number cell; empty for a picture cell.
    [[nodiscard]] std::string_view GetText() const noexcept
    {
        return m_eKind == EKind::Number ? std::string_view(m_aNumber.data(), m_nNumber) : m_text;
    }

private:
    enum class EKind : std::uint8_t
    {
        Text,
        Picture,
        Number,
    };

    std::string_view m_text;
    CPic m_pic;
    // Room for any integer (a 128-bit one is 40 bytes with its sign) and for
    // the shortest form of any floating-point number.
    std::array<char, picture_detail::kNumberBytes> m_aNumber{};
    std::uint8_t m_nNumber = 0;
    EKind m_eKind = EKind::Text;
    std::uint8_t m_nMantissa = 0;
    bool m_bAlign = false;
    CPic_Align m_eAlign = CPic_Align::Start;
    int m_nSpan = 1;
    long double m_value = 0;
};

namespace picture_detail
{

// A range whose elements make cells: texts, pictures, numbers or cells.
template <typename TRange, typename = void>
struct IsCellRange : std::false_type
{
};
template <typename TRange>
struct IsCellRange<TRange, std::void_t<ElementOf<TRange>, decltype(std::end(std::declval<const TRange&>()))>> // NOLINT
    : std::bool_constant<std::is_convertible_v<ElementOf<TRange>, CPic_Cell> &&
                         !std::is_base_of_v<CPic_Ptr, RemoveCvRef<TRange>>>
{
};

} // namespace picture_detail
