#include "draw/text_path.h"

#include "draw/display_renderer.h"
#include "draw/renderer.h"
#include "draw/trim.h"
#include "model/layout.h"
#include "model/node_access.h"

#include <algorithm>

namespace picture_detail
{

std::string_view SRowBand::Row(int nIndex) const noexcept
{
    const auto nRow = static_cast<std::size_t>(nIndex);
    if (bytes == nullptr)
    {
        const std::size_t nBegin = nRow == 0 ? 0 : ends[nRow - 1];
        return std::string_view(strRows).substr(nBegin, ends[nRow] - nBegin);
    }
    const auto nBytes = static_cast<std::size_t>(nWidth);
    return {bytes.get() + nRow * nBytes, nBytes};
}

CTextPath::CTextPath(const CPic_Base& root, EEscapes eEscapes) noexcept
    : m_root(root),
      m_eEscapes(eEscapes),
      m_bDisplay(CPic_NodeAccess::IsDisplay(root))
{
}

std::size_t CTextPath::TextSize() const
{
    if (m_bDisplay)
        return DisplayTextSize(m_root, m_eEscapes);
    const SSize size = SizeOf(&m_root);
    return static_cast<std::size_t>(size.nHeight) * (static_cast<std::size_t>(size.nWidth) + 1);
}

// Drawn a band of about kBandBytes at a time, as printing draws: in one band
// of the whole text, every frame's side bars would be columns of single bytes
// written across all of it, and no frame's jump could skip a frame's borders.
char* CTextPath::Write(char* pOut, std::size_t nSize, bool bBlanks) const
{
    if (m_bDisplay)
        return WriteDisplayText(m_root, pOut, nSize, m_eEscapes);
    const SSize size = SizeOf(&m_root);
    const int nBandRows = BandRows(static_cast<std::size_t>(size.nWidth) + 1, size.nHeight);
    DrawRows(m_root, 0, size.nHeight,
             CBand(pOut, size.nWidth, nBandRows, true, bBlanks ? CBand::EFlow::FlowOnBlanks : CBand::EFlow::FlowOn));
    return pOut + nSize;
}

void CTextPath::WriteBands(const FBandSink& write, ETrailing eTrailing) const
{
    if (m_bDisplay)
        WriteDisplayBands(m_root, write, m_eEscapes, eTrailing);
    else if (eTrailing == ETrailing::Drop)
        picture_detail::WriteBands(m_root, TrimmingSink(write));
    else
        picture_detail::WriteBands(m_root, write);
}

std::string CTextPath::Line(int nLineIndex) const
{
    if (m_bDisplay && nLineIndex >= 0 && nLineIndex < SizeOf(&m_root).nHeight)
    {
        std::string text;
        std::vector<std::size_t> ends;
        DrawDisplayRows(m_root, nLineIndex, 1, text, ends);
        return text;
    }
    return DrawLine(m_root, nLineIndex);
}

SRowBand CTextPath::Rows(int nFirst) const
{
    const SSize size = SizeOf(&m_root);
    SRowBand band;
    band.nWidth = size.nWidth;
    // A display band is sized by its rows' bytes as it is drawn.
    if (m_bDisplay)
    {
        band.nRows = DrawDisplayRows(m_root, nFirst, size.nHeight - nFirst, band.strRows, band.ends);
        return band;
    }
    const auto nWidth = static_cast<std::size_t>(size.nWidth);
    band.nRows = std::min(BandRows(nWidth, size.nHeight), size.nHeight - nFirst);
    // No need to zero what is drawn next.
    band.bytes.reset(
        new char[static_cast<std::size_t>(band.nRows) * nWidth]); // NOLINT(cppcoreguidelines-owning-memory)
    DrawRows(m_root, nFirst, band.nRows, CBand(band.bytes.get(), size.nWidth, band.nRows, false));
    return band;
}

} // namespace picture_detail
