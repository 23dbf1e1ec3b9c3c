/*
 * Turns rows of shared table texts, with rule lines between them, into the lines of one column. A
 * line number is first split into the rules above it and a row; the row's text is then placed by
 * its alignment and padded to the full width. Visitors never meet the column itself: the first
 * visit renders its lines through GetLine into an ordinary string picture, which is kept and
 * handed out from then on.
 */
#include "model/pic_stored_column.h"

#include "picture/pic_string.h"
#include "picture/pic_utf8.h"
#include "picture/pic_visitor.h"
#include "text/align.h"

#include <utility>

namespace picture_detail
{

CPic_StoredColumn::CPic_StoredColumn(std::shared_ptr<const CTableText> pText, TColumns pColumns, std::size_t nFirst,
                                     std::size_t nRows, std::shared_ptr<const std::vector<int>> pRules, SPlace place)
    : CPic_Base(kStoredColumnKind, false, pColumns != nullptr),
      m_pText(std::move(pText)),
      m_pColumns(std::move(pColumns)),
      m_pRules(std::move(pRules)),
      m_nFirst(nFirst),
      m_place(std::move(place)),
      m_nWidth(m_place.nLeft + m_place.nInner + m_place.nRight),
      m_nHeight(static_cast<int>(nRows + m_pRules->size()))
{
}

std::size_t CPic_StoredColumn::RulesBefore(int nLine) const noexcept
{
    // The rules' lines rise with their index, so the first at or below nLine is found by halving.
    std::size_t nLow = 0;
    std::size_t nHigh = m_pRules->size();
    while (nLow < nHigh)
    {
        const std::size_t nMiddle = nLow + (nHigh - nLow) / 2;
        if (LineOfRule(nMiddle) < nLine)
            nLow = nMiddle + 1;
        else
            nHigh = nMiddle;
    }
    return nLow;
}

CPic_StoredColumn::SLine CPic_StoredColumn::RowLine(std::size_t nRow) const noexcept
{
    // The texts and their column counts are indexed from the start of the table, not of this
    // column.
    const std::size_t nAt = m_nFirst + nRow;
    const std::string_view text = m_pText->At(nAt);
    const int nColumns = static_cast<int>(m_pColumns != nullptr ? (*m_pColumns)[nAt] : text.size());
    // For "a" centred in 3 columns after a left padding of 2, the gap is 2 - half of it goes
    // before, so 3 blanks precede the text.
    const CPic_Align eAlign = nRow == 0 ? m_place.eFirst : m_place.eAlign;
    return SLine{text, nColumns, m_place.nLeft + GapBefore(eAlign, m_place.nInner - nColumns), false};
}

std::string CPic_StoredColumn::RuleLine() const
{
    std::string strLine;
    strLine.reserve(static_cast<std::size_t>(m_nWidth) * m_place.strRule.size());
    for (int i = 0; i < m_nWidth; ++i)
        strLine.append(m_place.strRule);
    return strLine;
}

std::string CPic_StoredColumn::GetLine(int nLineIndex) const
{
    // A line outside the height comes back as blanks of the full width.
    std::string strLine(static_cast<std::size_t>(m_nWidth), ' ');
    if (nLineIndex < 0 || nLineIndex >= m_nHeight)
        return strLine;
    ForEachLine(nLineIndex, 1,
                [&](const SLine& line)
                {
                    if (line.bRule)
                    {
                        strLine = RuleLine();
                        return;
                    }
                    strLine.reserve(static_cast<std::size_t>(m_nWidth) + line.text.size());
                    strLine.assign(static_cast<std::size_t>(line.nBefore), ' ');
                    strLine.append(line.text);
                    // The fill is counted in columns, not bytes, as display text may take more
                    // bytes than columns.
                    strLine.append(static_cast<std::size_t>(m_nWidth - line.nBefore - line.nColumns), ' ');
                });
    return strLine;
}

const CPic_Base& CPic_StoredColumn::Picture() const
{
    // Threads that arrive together wait for the one building. If building throws, the flag stays
    // unset and the next call tries again.
    std::call_once(m_made,
                   [this]()
                   {
                       std::vector<std::string> lines;
                       lines.reserve(static_cast<std::size_t>(m_nHeight));
                       for (int nLine = 0; nLine < m_nHeight; ++nLine)
                           lines.push_back(GetLine(nLine));
                       if (m_pColumns == nullptr)
                       {
                           m_picture = CPic::Make<CPic_String>(std::move(lines));
                           return;
                       }
                       // Each line as it prints, in the column's width.
                       SUtf8Lines read;
                       read.lines = std::move(lines);
                       // GetLine has already padded each line, so every one counts as the full
                       // width.
                       read.columns.assign(static_cast<std::size_t>(m_nHeight), m_nWidth);
                       read.nWidth = m_nWidth;
                       m_picture = CPic::Make<CPic_Utf8>(std::move(read));
                   });
    // The column keeps the handle, so the reference is good for as long as the column lives.
    return *m_picture;
}

void CPic_StoredColumn::Accept(CPic_Visitor& visitor) const { Picture().Accept(visitor); }

} // namespace picture_detail
