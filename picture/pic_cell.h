#pragma once

#include "picture/pic.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

} // namespace picture_detail

// CPic_Cell: one cell of a table row, made implicitly from what a row holds:
// a text (split into lines at '\n'), a picture, an integer or a floating-point
// number (written as std::to_chars writes it in its shortest form: 2.5, -7,
// 0.1), or a braced list of lines, which is a picture of those lines:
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
        // The shortest form of a long double is that of the double nearest to it.
        using TWritten = std::conditional_t<std::is_same_v<TNumber, long double>, double, TNumber>;
        const std::to_chars_result result =
            std::to_chars(m_aNumber.data(), m_aNumber.data() + m_aNumber.size(), static_cast<TWritten>(number));
        m_nNumber = static_cast<std::uint8_t>(result.ptr - m_aNumber.data());
    }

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
    // Room for any integer and for the shortest form of any double.
    std::array<char, 32> m_aNumber{};
    std::uint8_t m_nNumber = 0;
    EKind m_eKind = EKind::Text;
};

namespace picture_detail
{

// A range whose elements make cells: texts, pictures, numbers or cells.
template <typename TRange, typename = void>
struct IsCellRange : std::false_type // NOLINT(readability-identifier-naming)
{
};
template <typename TRange>
struct IsCellRange<TRange, std::void_t<ElementOf<TRange>, decltype(std::end(std::declval<const TRange&>()))>> // NOLINT
    : std::bool_constant<std::is_convertible_v<ElementOf<TRange>, CPic_Cell> &&
                         !std::is_base_of_v<CPic_Ptr, RemoveCvRef<TRange>>>
{
};

} // namespace picture_detail
