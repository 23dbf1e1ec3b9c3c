#pragma once

#include <algorithm>
#include <cstddef>

namespace picture_detail
{

// Rows are drawn in bands of about kBandBytes, or of one row where a row is
// longer: memory stays bounded by a row and a constant, while each band is
// large enough that starting it afresh from the root costs little per byte.
inline constexpr std::size_t kBandBytes = std::size_t{512} * 1024;

// The rows of a band of rows nStride bytes apart, for a picture nHeight tall.
[[nodiscard]] inline int BandRows(std::size_t nStride, int nHeight)
{
    const std::size_t nRows = nStride == 0 ? kBandBytes : std::max<std::size_t>(kBandBytes / nStride, 1);
    return static_cast<int>(std::min(nRows, static_cast<std::size_t>(nHeight)));
}

} // namespace picture_detail
