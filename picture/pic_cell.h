#pragma once

#include "picture/detail/cell_number.h"
#include "picture/pic.h"
#include "picture/pic_align.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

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

} // namespace picture_detail

// CPic_Cell: one cell of a table row, made implicitly from what a row holds: a
// text (split into lines at '\n'), a picture, an integer (in full, 128-bit ones
// too) or a floating-point number (written as std::to_chars writes it in its
// shortest form: 2.5, -7, 0.1; a long double with a double's digits and its own
// exponent), or a braced list of lines, which is a picture of those lines:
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
    CPic_Cell(const char* szText) noexcept
        : m_content(std::string_view(szText != nullptr ? szText : "")) {} // NOLINT(*-explicit-*)
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(std::string_view text) noexcept : m_content(text) {} // NOLINT(*-explicit-*)
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(const std::string& text) noexcept : m_content(std::string_view(text)) {} // NOLINT(*-explicit-*)
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(CPic pic) noexcept : m_pic(std::move(pic)), m_eKind(EKind::Picture) {} // NOLINT(*-explicit-*)
    CPic_Cell(std::initializer_list<std::string_view> lines) : m_pic(lines), m_eKind(EKind::Picture) {}
    template <typename TNumber, std::enable_if_t<picture_detail::kIsCellNumber<TNumber>, int> = 0>
    // cppcheck-suppress noExplicitConstructor ; a cell is made from what a row holds
    CPic_Cell(TNumber number) noexcept : m_content(SNumber{}),
                                         m_eKind(EKind::Number) // NOLINT(*-explicit-*)
    {
        SNumber& written = *std::get_if<SNumber>(&m_content);
        char* const pOut = written.aDigits.data();
        if constexpr (std::is_floating_point_v<TNumber>)
            written.nDigits = picture_detail::WriteCellNumber(number, pOut);
        else if constexpr (sizeof(TNumber) > sizeof(long long))
            written.nDigits = picture_detail::WriteWideCellNumber(number, pOut);
        else if constexpr (std::is_signed_v<TNumber>)
            written.nDigits = picture_detail::WriteCellNumber(static_cast<long long>(number), pOut);
        else
            written.nDigits = picture_detail::WriteCellNumber(static_cast<unsigned long long>(number), pOut);
        if constexpr (std::is_floating_point_v<TNumber>)
        {
            written.value = static_cast<long double>(number);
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
    // The same cell covering nRows rows from its own (with Span, a block of
    // rows and columns), the rules between them broken around it; the rows
    // below give their cells to the columns it does not cover, as HTML
    // does, and a span past the last row ends there. nRows < 1 throws
    // std::invalid_argument, and a span of one row is the cell.
    //   t.AddRow({CPic_Cell("fruit").RowSpan(2), "apple"}).AddRow({"pear"})
    [[nodiscard]] CPic_Cell RowSpan(int nRows) const;
    // The same cell with an alignment of its own, over its row's and its column's.
    [[nodiscard]] CPic_Cell Aligned(CPic_Align eAlign) const noexcept
    {
        CPic_Cell cell = *this;
        cell.m_eAlign = eAlign;
        cell.m_nOwn = static_cast<std::uint8_t>(cell.m_nOwn | kOwnAlign);
        return cell;
    }
    // The same cell standing in its row as eAlign says (Start top, Center,
    // End bottom), over its column's SetVerticalAlign.
    [[nodiscard]] CPic_Cell VAligned(CPic_Align eAlign) const noexcept
    {
        CPic_Cell cell = *this;
        cell.m_eVAlign = eAlign;
        cell.m_nOwn = static_cast<std::uint8_t>(cell.m_nOwn | kOwnVAlign);
        return cell;
    }

    [[nodiscard]] int GetSpan() const noexcept { return m_nMoreColumns + 1; }
    [[nodiscard]] int GetRowSpan() const noexcept { return m_nMoreRows + 1; }
    [[nodiscard]] bool HasAlign() const noexcept { return (m_nOwn & kOwnAlign) != 0; }
    [[nodiscard]] CPic_Align GetAlign() const noexcept { return m_eAlign; }
    // The same cell written in a style, its padding with it, over its row's
    // and its column's (CPic_Table::SetRowStyle, SetColumnStyle).
    [[nodiscard]] CPic_Cell Styled(const CPic_Style& style) const noexcept
    {
        CPic_Cell cell = *this;
        cell.m_style = style;
        cell.m_nOwn = static_cast<std::uint8_t>(style.IsEmpty() ? cell.m_nOwn & ~kOwnStyle : cell.m_nOwn | kOwnStyle);
        return cell;
    }
    [[nodiscard]] const CPic_Style& GetStyle() const noexcept { return m_style; }
    [[nodiscard]] bool HasStyle() const noexcept { return (m_nOwn & kOwnStyle) != 0; }
    [[nodiscard]] bool HasVAlign() const noexcept { return (m_nOwn & kOwnVAlign) != 0; }
    // Whether the cell has settings of its own: an alignment, a style or a span.
    [[nodiscard]] bool HasSettings() const noexcept { return m_nOwn != 0 || m_nMoreColumns != 0; }
    [[nodiscard]] CPic_Align GetVAlign() const noexcept { return m_eVAlign; }
    [[nodiscard]] bool IsNumber() const noexcept { return m_eKind == EKind::Number; }
    // A floating-point number cell's value, which a column's precision
    // writes, and the bits of its type's significand (0 for an integer).
    [[nodiscard]] bool IsFloating() const noexcept { return m_nMantissa != 0; }
    [[nodiscard]] int GetMantissaBits() const noexcept { return m_nMantissa; }
    [[nodiscard]] long double GetValue() const noexcept
    {
        const SNumber* const pNumber = std::get_if<SNumber>(&m_content);
        return pNumber != nullptr ? pNumber->value : 0;
    }

    [[nodiscard]] bool IsPicture() const noexcept { return m_eKind == EKind::Picture; }
    // Whether the cell is a text and nothing more: no settings of its own.
    [[nodiscard]] bool IsPlainText() const noexcept { return m_eKind == EKind::Text && !HasSettings(); }
    // The picture of a picture cell; null for the others.
    [[nodiscard]] const CPic& GetPicture() const noexcept { return m_pic; }
    // The text of a text or number cell; empty for a picture cell.
    [[nodiscard]] std::string_view GetText() const noexcept
    {
        const SNumber* const pNumber = std::get_if<SNumber>(&m_content);
        return pNumber != nullptr ? std::string_view(pNumber->aDigits.data(), pNumber->nDigits)
                                  : *std::get_if<std::string_view>(&m_content);
    }

private:
    enum class EKind : std::uint8_t
    {
        Text,
        Picture,
        Number,
    };

    // A number as it is written, with room for any integer (a 128-bit one is
    // 40 bytes with its sign) and for the shortest form of any floating-point
    // number, and its value.
    struct SNumber
    {
        std::array<char, picture_detail::kNumberBytes> aDigits{};
        std::uint8_t nDigits = 0;
        long double value = 0;
    };
    // A text cell's text or a number, one of them, so that making a text
    // cell writes nothing of a number; a picture's is an empty text.
    std::variant<std::string_view, SNumber> m_content;
    CPic m_pic;
    EKind m_eKind = EKind::Text;
    std::uint8_t m_nMantissa = 0;
    // The settings a cell has of its own, a bit each.
    static constexpr std::uint8_t kOwnAlign = 1U;
    static constexpr std::uint8_t kOwnVAlign = 2U;
    static constexpr std::uint8_t kOwnStyle = 4U;
    static constexpr std::uint8_t kOwnRowSpan = 8U; // a row span of more than one row
    std::uint8_t m_nOwn = 0;
    CPic_Align m_eAlign = CPic_Align::Start;
    CPic_Align m_eVAlign = CPic_Align::Start;
    CPic_Style m_style;
    // The columns and rows spanned past the cell's own, so that a cell's
    // defaults are all zeros, which a row of cells is made with in a few stores.
    int m_nMoreColumns = 0;
    int m_nMoreRows = 0;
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
