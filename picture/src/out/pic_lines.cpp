#include "picture/pic_lines.h"

#include "model/node_access.h"
#include "out/band.h"
#include "out/display_renderer.h"
#include "out/renderer.h"

// A band of rows, drawn once and never changed, so that the iterators that
// share it may read it from any thread. An iterator that moves past it draws
// the next band aside and takes it only once it is whole.
struct CPic_Lines::CIterator::SBand
{
    int nFirst = 0;
    int nRows = 0;
    std::unique_ptr<char[]> text; // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays): filled at once
    // A display picture's rows differ in byte length: their text, and where each ends.
    std::string strRows;
    std::vector<std::size_t> ends;
};

CPic_Lines::CPic_Lines(CPic pic) : m_pic(std::move(pic)), m_nWidth(m_pic.GetWidth()), m_nHeight(m_pic.GetHeight()) {}

CPic_Lines::CIterator CPic_Lines::begin() const { return {m_pic.IsNull() ? nullptr : &*m_pic, m_nWidth, m_nHeight, 0}; }

CPic_Lines::CIterator CPic_Lines::end() const { return {nullptr, m_nWidth, m_nHeight, m_nHeight}; }

CPic_Lines::CIterator::CIterator(const CPic_Base* pNode, int nWidth, int nHeight, int nRow)
    : m_pNode(pNode),
      m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_nRow(nRow)
{
    if (m_pNode != nullptr && m_nRow < m_nHeight)
        m_band = DrawBand(m_nRow);
}

std::string_view CPic_Lines::CIterator::operator*() const noexcept
{
    if (m_band == nullptr)
        return {};
    if (m_band->text == nullptr)
    {
        const auto nIndex = static_cast<std::size_t>(m_nRow - m_band->nFirst);
        const std::size_t nBegin = nIndex == 0 ? 0 : m_band->ends[nIndex - 1];
        return std::string_view(m_band->strRows).substr(nBegin, m_band->ends[nIndex] - nBegin);
    }
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    return {m_band->text.get() + static_cast<std::size_t>(m_nRow - m_band->nFirst) * nWidth, nWidth};
}

// Nothing changes before the next band is whole, so a step that throws
// leaves the iterator on the row it was on, to be tried again.
CPic_Lines::CIterator& CPic_Lines::CIterator::operator++()
{
    const int nNext = m_nRow + 1;
    if (m_band != nullptr && nNext < m_nHeight && nNext >= m_band->nFirst + m_band->nRows)
        m_band = DrawBand(nNext);
    m_nRow = nNext;
    return *this;
}

CPic_Lines::CIterator CPic_Lines::CIterator::operator++(int)
{
    CIterator before = *this;
    ++*this;
    return before;
}

std::shared_ptr<const CPic_Lines::CIterator::SBand> CPic_Lines::CIterator::DrawBand(int nFirst) const
{
    if (m_nWidth <= 0 && !picture_detail::CPic_NodeAccess::IsDisplay(*m_pNode))
        return nullptr;
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    auto band = std::make_shared<SBand>();
    band->nFirst = nFirst;
    // A display band is sized by its rows' bytes as it is drawn.
    if (picture_detail::CPic_NodeAccess::IsDisplay(*m_pNode))
    {
        band->nRows = picture_detail::DrawDisplayRows(*m_pNode, nFirst, m_nHeight - nFirst, band->strRows, band->ends);
        return band;
    }
    band->nRows = std::min(picture_detail::BandRows(nWidth, m_nHeight), m_nHeight - nFirst);
    // No need to zero what is drawn next.
    band->text.reset(
        new char[static_cast<std::size_t>(band->nRows) * nWidth]); // NOLINT(cppcoreguidelines-owning-memory)
    picture_detail::DrawRows(*m_pNode, nFirst, band->nRows,
                             picture_detail::CBand(band->text.get(), m_nWidth, band->nRows, false));
    return band;
}
