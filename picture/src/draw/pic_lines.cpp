#include "picture/pic_lines.h"

#include "draw/text_path.h"

// A band of rows, drawn once and never changed, so that the iterators that
// share it may read it from any thread. An iterator that moves past it draws
// the next band aside and takes it only once it is whole.
struct CPic_Lines::CIterator::SBand
{
    int nFirst = 0;
    picture_detail::SRowBand rows;
};

CPic_Lines::CPic_Lines(CPic pic) : m_pic(std::move(pic)), m_nHeight(m_pic.GetHeight()) {}

CPic_Lines::CIterator CPic_Lines::begin() const { return {m_pic.IsNull() ? nullptr : &*m_pic, m_nHeight, 0}; }

CPic_Lines::CIterator CPic_Lines::end() const { return {nullptr, m_nHeight, m_nHeight}; }

CPic_Lines::CIterator::CIterator(const CPic_Base* pNode, int nHeight, int nRow)
    : m_pNode(pNode),
      m_nHeight(nHeight),
      m_nRow(nRow)
{
    if (m_pNode != nullptr && m_nRow < m_nHeight)
        m_band = DrawBand(m_nRow);
}

std::string_view CPic_Lines::CIterator::operator*() const noexcept
{
    return m_band == nullptr ? std::string_view() : m_band->rows.Row(m_nRow - m_band->nFirst);
}

// Nothing changes before the next band is whole, so a step that throws
// leaves the iterator on the row it was on, to be tried again.
CPic_Lines::CIterator& CPic_Lines::CIterator::operator++()
{
    const int nNext = m_nRow + 1;
    if (m_band != nullptr && nNext < m_nHeight && nNext >= m_band->nFirst + m_band->rows.nRows)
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
    auto band = std::make_shared<SBand>();
    band->nFirst = nFirst;
    band->rows = picture_detail::CTextPath(*m_pNode, picture_detail::EEscapes::Keep).Rows(nFirst);
    return band;
}
