#pragma once

#include "band.h"
#include "hold.h"
#include "renderer.h"
#include "size_math.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace picture_detail
{

// Draws the printed text of root a band of whole rows at a time, each row
// followed by "\n", and hands each band to write(text), which answers whether
// to go on. A small picture's band stays on the stack. The root is held for
// the call, since write runs the caller's code, which may drop its last handle.
template <typename FWrite>
void WriteBands(const CPic_Base& root, FWrite&& write)
{
    // cppcheck-suppress unreadVariable ; it holds the root for the call
    const CHold hold(root, CHold::EWhere::Always);
    const int nHeight = NonNegative(root.GetHeight());
    if (nHeight == 0)
        return;
    const int nWidth = NonNegative(root.GetWidth());
    const std::size_t nStride = static_cast<std::size_t>(nWidth) + 1;
    const int nBandRows = BandRows(nStride, nHeight);

    // Every band is filled before it is rendered, so it starts uninitialized.
    constexpr std::size_t kSmallBand = 2048;
    const std::size_t nBandBytes = static_cast<std::size_t>(nBandRows) * nStride;
    std::array<char, kSmallBand> small; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::vector<char> large(nBandBytes > small.size() ? nBandBytes : 0);
    char* const pBand = nBandBytes > small.size() ? large.data() : small.data();
    int nRows = 0;
    for (int nFirst = 0; nFirst < nHeight; nFirst += nRows)
    {
        nRows = std::min(nBandRows, nHeight - nFirst);
        const std::size_t nBytes = static_cast<std::size_t>(nRows) * nStride;
        std::memset(pBand, ' ', nBytes);
        for (std::size_t nEnd = nStride; nEnd <= nBytes; nEnd += nStride)
            pBand[nEnd - 1] = '\n';
        RenderBand(root, nWidth, nHeight, nFirst, nRows, pBand, nStride);
        if (!write(std::string_view(pBand, nBytes)))
            return;
    }
}

} // namespace picture_detail
