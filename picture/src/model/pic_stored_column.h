#pragma once

#include "picture/detail/table_store.h"
#include "picture/pic.h"
#include "picture/pic_align.h"
#include "picture/pic_base.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace picture_detail
{

// The kinds of the library's inner forms of a kind are numbered past the
// last kind named; callers see each as the kind it stands for.
inline constexpr auto kStoredColumnKind = static_cast<CPic_Kind>(static_cast<std::uint8_t>(CPic_Kind::Styled) + 1);

// A column of a table drawn straight from the builder's texts, which it
// shares: row by row, each text placed in the column's width (the left
// padding, the gap its alignment leaves, the text, blanks to the full
// width), and a line of the rule's glyph after each row a rule follows.
// Made only where every cell of the rows is a text of one line that prints
// as it stands, no wider than the column; for display text with each
// cell's columns, measured once. To callers it is the string picture of
// those lines, a CPic_String or, of display text, a CPic_Utf8: GetKind says
// so, a visitor is handed that picture, built on first use, and a
// description shows it; the renderers draw it without making it.
//   rows "a", "bcd" in 2 + 3 + 1 columns, centred, a rule after the first:
//   "   a  ", "------", "  bcd "
class CPic_StoredColumn final : public CPic_Base
{
public:
    // Each cell's columns, by row, for display text; null for bytes, a column a byte.
    using TColumns = std::shared_ptr<const std::vector<std::uint32_t>>;

    // Where the texts stand in a line: the padding on either side, the
    // width between, the alignment of the first row and of the others, and
    // the glyph of one column a rule is drawn of.
    struct SPlace
    {
        int nLeft = 0;
        int nInner = 0;
        int nRight = 0;
        CPic_Align eFirst = CPic_Align::Start;
        CPic_Align eAlign = CPic_Align::Start;
        std::string strRule = "-";
    };

    // A line: a row's text, its columns and the blanks before it, or a rule.
    struct SLine
    {
        std::string_view text;
        int nColumns = 0;
        int nBefore = 0;
        bool bRule = false;
    };

    // Rows [nFirst, nFirst + nRows) of the texts; pRules, sorted, are the
    // rows (counted from nFirst) that a rule follows, shared by the
    // columns beside; pColumns, where given, the cells' columns, the text
    // then display text.
    CPic_StoredColumn(std::shared_ptr<const CTableText> pText, TColumns pColumns, std::size_t nFirst, std::size_t nRows,
                      std::shared_ptr<const std::vector<int>> pRules, SPlace place);

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    // The glyph of a rule, a column, and a rule's line across the column.
    [[nodiscard]] std::string_view RuleGlyph() const noexcept { return m_place.strRule; }
    [[nodiscard]] std::string RuleLine() const;

    // Calls line(SLine) for each of lines [nFrom, nFrom + nCount), which lie within the height.
    template <typename FLine>
    void ForEachLine(int nFrom, int nCount, FLine&& line) const
    {
        const std::vector<int>& rules = *m_pRules;
        std::size_t nRule = RulesBefore(nFrom);
        for (int nLine = nFrom; nLine < nFrom + nCount; ++nLine)
        {
            if (nRule < rules.size() && LineOfRule(nRule) == nLine)
            {
                line(SLine{std::string_view(), 0, 0, true});
                ++nRule;
                continue;
            }
            const auto nRow = static_cast<std::size_t>(nLine) - nRule;
            line(RowLine(nRow));
        }
    }

    // The string picture this column reads as (a CPic_String, or a CPic_Utf8
    // of display text), made once, by whichever thread asks first.
    [[nodiscard]] const CPic_Base& Picture() const;

private:
    // The line of rule nRule, which stands after its row and the rules before it.
    [[nodiscard]] int LineOfRule(std::size_t nRule) const noexcept
    {
        return (*m_pRules)[nRule] + static_cast<int>(nRule) + 1;
    }
    // How many rules stand above line nLine.
    [[nodiscard]] std::size_t RulesBefore(int nLine) const noexcept;
    [[nodiscard]] SLine RowLine(std::size_t nRow) const noexcept;

    std::shared_ptr<const CTableText> m_pText;
    TColumns m_pColumns;
    std::shared_ptr<const std::vector<int>> m_pRules;
    std::size_t m_nFirst;
    SPlace m_place;
    int m_nWidth;
    int m_nHeight;
    mutable std::once_flag m_made;
    mutable CPic m_picture;
};

} // namespace picture_detail
