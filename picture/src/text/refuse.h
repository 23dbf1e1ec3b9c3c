#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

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

} // namespace picture_detail
