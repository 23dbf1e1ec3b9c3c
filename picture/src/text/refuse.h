#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace picture_detail
{

// The library's refusals: each throws the standard exception of its kind,
// whose text is "picture: " and what is refused, so that every error names
// this library and says why in one form.
[[noreturn]] void RefuseArgument(const char* szWhy); // std::invalid_argument
[[noreturn]] void RefuseLength(const char* szWhy);   // std::length_error
[[noreturn]] void RefuseIndex(const char* szWhy);    // std::out_of_range

// The one rule for sizes: a width, height or count a picture reports fits an
// int. A size computed wider is returned as an int where it fits, and
// refused with std::length_error, saying szWhy, where it passes INT_MAX.
[[nodiscard]] inline int CheckedSize(std::int64_t nSize, const char* szWhy)
{
    if (nSize > INT_MAX)
        RefuseLength(szWhy);
    return static_cast<int>(nSize);
}
[[nodiscard]] inline int CheckedSize(std::size_t nSize, const char* szWhy)
{
    if (nSize > static_cast<std::size_t>(INT_MAX))
        RefuseLength(szWhy);
    return static_cast<int>(nSize);
}

// Each refusal of text and sizes is one function with one message, called
// where the check is.

// A line's length: one past INT_MAX bytes is refused with std::length_error,
// "a line is longer than INT_MAX"; the length is returned.
std::size_t CheckLineLength(std::size_t nBytes);

// A line of either kind: its length (CheckLineLength) and no '\n' in it,
// which is refused with std::invalid_argument, "a line holds '\n'; FromText
// and Utf8FromText split text into lines". Checked before anything is made.
void CheckLine(std::string_view line);

// A text that stands on one row (a title, a column separator, a fill):
// '\n' in it is refused with std::invalid_argument, "<szWhat> holds '\n'".
void CheckOneRow(std::string_view text, const char* szWhat);

// A size a caller gives: below zero is refused with std::invalid_argument,
// "a negative <szWhat>".
void CheckNotNegative(int nSize, const char* szWhat);

// A wrapping width: below 1 is refused with std::invalid_argument, "a
// wrapping width below 1".
void CheckWrappingWidth(int nWidth);

} // namespace picture_detail
