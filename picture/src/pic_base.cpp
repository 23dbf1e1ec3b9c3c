#include "picture/pic_base.h"

#include "hold.h"
#include "renderer.h"
#include "size_math.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <vector>

namespace
{

// Rows are rendered and written in bands of about kBandBytes, or of one row
// where a row is longer: memory stays bounded by a row and a constant, while
// each write is large enough to cost little per byte.
constexpr std::size_t kBandBytes = std::size_t{512} * 1024;
constexpr std::size_t kSmallBand = 2048;

} // namespace

void CPic_Base::Display(std::ostream& os) const
{
    const picture_detail::CHold hold(*this);
    const int nHeight = picture_detail::NonNegative(GetHeight());
    if (nHeight == 0)
        return;
    const int nWidth = picture_detail::NonNegative(GetWidth());
    const std::size_t nStride = static_cast<std::size_t>(nWidth) + 1;
    const int nBandRows =
        static_cast<int>(std::min(std::max<std::size_t>(kBandBytes / nStride, 1), static_cast<std::size_t>(nHeight)));

    // A small picture's band stays on the stack, so printing it allocates
    // little; every band is filled before it is rendered, so it starts uninitialized.
    const std::size_t nBandBytes = static_cast<std::size_t>(nBandRows) * nStride;
    std::array<char, kSmallBand> small; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::vector<char> large(nBandBytes > small.size() ? nBandBytes : 0);
    char* const pBand = nBandBytes > small.size() ? large.data() : small.data();
    int nRows = 0;
    for (int nFirst = 0; nFirst < nHeight && os.good(); nFirst += nRows)
    {
        nRows = std::min(nBandRows, nHeight - nFirst);
        const std::size_t nBytes = static_cast<std::size_t>(nRows) * nStride;
        std::memset(pBand, ' ', nBytes);
        for (std::size_t nEnd = nStride; nEnd <= nBytes; nEnd += nStride)
            pBand[nEnd - 1] = '\n';
        picture_detail::RenderBand(*this, nWidth, nHeight, nFirst, nRows, pBand, nStride);
        os.write(pBand, static_cast<std::streamsize>(nBytes));
    }
}
