#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace picture_detail
{

// Sizes never go negative and saturate instead of overflowing, so that any
// tree a caller builds has well-defined sizes.
inline int NonNegative(int n) noexcept { return n < 0 ? 0 : n; }

inline int SaturatingSum(int n1, int n2) noexcept
{
    const std::int64_t nSum = std::int64_t{NonNegative(n1)} + std::int64_t{NonNegative(n2)};
    return nSum > INT_MAX ? INT_MAX : static_cast<int>(nSum);
}

} // namespace picture_detail
