#pragma once

#include "text/refuse.h"

#include <cstdint>

namespace picture_detail
{

// A size a node of the caller's own reports below zero counts as zero.
inline int NonNegative(int n) noexcept { return n < 0 ? 0 : n; }

// The sum of two sizes, which must fit the int that reports it: a picture is
// never made with a width or height past INT_MAX.
[[nodiscard]] inline int CheckedSum(int n1, int n2)
{
    return CheckedSize(std::int64_t{n1} + std::int64_t{n2}, "a width or height would pass INT_MAX");
}

} // namespace picture_detail
