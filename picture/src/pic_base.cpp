#include "picture/pic_base.h"

#include "band.h"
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

constexpr std::size_t kSmallBand = 2048;

} // namespace

void CPic_Base::Display(std::ostream& os) const
{
    // Writing runs the stream's buffer, which may drop the picture's last handle too.
    // cppcheck-suppress unreadVariable ; it holds the root for the call
    const picture_detail::CHold hold(*this, picture_detail::CHold::EWhere::Always);
    const int nHeight = picture_detail::NonNegative(GetHeight());
    if (nHeight == 0)
        return;
    const int nWidth = picture_detail::NonNegative(GetWidth());
    const std::size_t nStride = static_cast<std::size_t>(nWidth) + 1;
    const int nBandRows = picture_detail::BandRows(nStride, nHeight);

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
