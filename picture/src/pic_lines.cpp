/*
 * Walks a picture's rows as string views, drawing them a band at a time. Constructing an iterator
 * draws its first band, dereferencing gives a slice of that band, and stepping past its last row
 * draws the next. Copies of an iterator share a band until one of them has to draw.
 */
#include "picture/pic_lines.h"

#include "band.h"
#include "renderer.h"

#include <cstring>
#include <vector>

// A band of rows drawn for the iterators that share it; an iterator that
// moves past it draws the next band in place, or into a band of its own while
// a copy still reads this one.
struct CPic_Lines::CIterator::SBand
{
    int nFirst = 0;
    int nRows = 0;
    std::vector<char> text;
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
        Draw();
}

std::string_view CPic_Lines::CIterator::operator*() const noexcept
{
    if (m_band == nullptr)
        return {};
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    // Rows lie end to end without line breaks: at width 10, row 23 of a band that starts at row 20
    // begins at byte 30.
    return {m_band->text.data() + static_cast<std::size_t>(m_nRow - m_band->nFirst) * nWidth, nWidth};
}

CPic_Lines::CIterator& CPic_Lines::CIterator::operator++()
{
    ++m_nRow;
    if (m_band != nullptr && m_nRow < m_nHeight && m_nRow >= m_band->nFirst + m_band->nRows)
        Draw();
    return *this;
}

CPic_Lines::CIterator CPic_Lines::CIterator::operator++(int)
{
    CIterator before = *this;
    ++*this;
    return before;
}

void CPic_Lines::CIterator::Draw()
{
    // A picture of no width gets no band: its rows are still counted, each read as an empty view.
    if (m_nWidth <= 0)
        return;
    if (m_band == nullptr || m_band.use_count() > 1)
        m_band = std::make_shared<SBand>();
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    // The last band holds only the rows that are left: from row 90 of 100, at most 10.
    const int nRows = std::min(picture_detail::BandRows(nWidth, m_nHeight), m_nHeight - m_nRow);
    m_band->nFirst = m_nRow;
    m_band->nRows = nRows;
    m_band->text.assign(static_cast<std::size_t>(nRows) * nWidth, ' ');
    picture_detail::RenderBand(*m_pNode, m_nWidth, m_nHeight, m_nRow, nRows, m_band->text.data(), nWidth);
}
