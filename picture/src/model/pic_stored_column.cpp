#include "model/pic_stored_column.h"

#include "picture/pic_string.h"
#include "picture/pic_visitor.h"
#include "text/align.h"

#include <utility>

namespace picture_detail
{

CPic_StoredColumn::CPic_StoredColumn(std::shared_ptr<const CTableText> pText, std::size_t nFirst, std::size_t nRows,
                                     std::shared_ptr<const std::vector<int>> pRules, const SPlace& place)
    : CPic_Base(kStoredColumnKind, false),
      m_pText(std::move(pText)),
      m_pRules(std::move(pRules)),
      m_nFirst(nFirst),
      m_place(place),
      m_nWidth(place.nLeft + place.nInner + place.nRight),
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
        if (RuleLine(nMiddle) < nLine)
            nLow = nMiddle + 1;
        else
            nHigh = nMiddle;
    }
    return nLow;
}

CPic_StoredColumn::SLine CPic_StoredColumn::RowLine(std::size_t nRow) const noexcept
{
    const std::string_view text = m_pText->At(m_nFirst + nRow);
    const CPic_Align eAlign = nRow == 0 ? m_place.eFirst : m_place.eAlign;
    return SLine{text, m_place.nLeft + GapBefore(eAlign, m_place.nInner - static_cast<int>(text.size())), false};
}

std::string CPic_StoredColumn::GetLine(int nLineIndex) const
{
    std::string strLine(static_cast<std::size_t>(m_nWidth), ' ');
    if (nLineIndex < 0 || nLineIndex >= m_nHeight)
        return strLine;
    ForEachLine(nLineIndex, 1,
                [&](const SLine& line)
                {
                    if (line.bRule)
                        strLine.assign(strLine.size(), m_place.chRule);
                    else
                        line.text.copy(strLine.data() + line.nBefore, line.text.size());
                });
    return strLine;
}

const CPic_String& CPic_StoredColumn::AsString() const
{
    std::call_once(m_made,
                   [this]()
                   {
                       std::vector<std::string> lines;
                       lines.reserve(static_cast<std::size_t>(m_nHeight));
                       for (int nLine = 0; nLine < m_nHeight; ++nLine)
                           lines.push_back(GetLine(nLine));
                       m_string = CPic::Make<CPic_String>(std::move(lines));
                   });
    return static_cast<const CPic_String&>(*m_string);
}

void CPic_StoredColumn::Accept(CPic_Visitor& visitor) const { visitor.VisitString(AsString()); }

} // namespace picture_detail
