// What a table's settings say of it as a whole: a column's format, the
// border's glyphs, the separator, and whether its text is display text.
#include "picture/detail/table_store.h"

#include "text/utf8_text.h"

#include <algorithm>

namespace picture_detail
{

STableFormat STableSettings::FormatOf(std::size_t nColumn) const
{
    // The search needs formats in ascending order of column. It stops at the first entry not below
    // nColumn, hence the equality check: with entries for 1 and 4, column 2 lands on 4 and gets
    // the default format.
    const auto it = std::lower_bound(formats.begin(), formats.end(), nColumn,
                                     [](const std::pair<int, STableFormat>& entry, std::size_t n)
                                     { return static_cast<std::size_t>(entry.first) < n; });
    return it != formats.end() && static_cast<std::size_t>(it->first) == nColumn ? it->second : STableFormat{};
}

const CPic_FrameGlyphs& STableSettings::Glyphs() const
{
    static const CPic_FrameGlyphs kClassic{};
    return glyphs != nullptr ? *glyphs : kClassic;
}

std::string STableSettings::SeparatorText() const { return bSeparator ? strSeparator : Glyphs().strVertical; }

// A border of glyphs is display text. Under Auto, so is a separator of other
// than ASCII, and text of UTF-8 outside ASCII: an ASCII table pays one pass
// over its bytes, and only text with a byte outside ASCII is read further.
bool STableSettings::IsDisplay(const STableStore& store) const noexcept
{
    // Glyphs are tested before Bytes, so a table with glyphs is display text even under Bytes.
    if (eEncoding == CPic_Encoding::Utf8 || eEncoding == CPic_Encoding::Utf8Graphemes || glyphs != nullptr)
        return true;
    if (eEncoding == CPic_Encoding::Bytes)
        return false;
    if (HasByteAbove7F(strSeparator))
        return true;
    bool bOutside = false;
    bool bIllFormed = false;
    for (const STableColumn& column : store.columns)
        column.Text().ForEachBlock(
            [&](std::string_view texts, const std::vector<std::size_t>& ends)
            {
                if (bIllFormed || !HasByteAbove7F(texts))
                    return;
                // Cell by cell, so that two ill-formed halves do not pass for a character.
                std::size_t nBegin = 0;
                // Each end is the offset past a cell's last byte, where the next cell begins. Read
                // joined, a cell ending in C3 and one starting with A9 would pass for one two-byte
                // character.
                for (const std::size_t nEnd : ends)
                {
                    bIllFormed = bIllFormed || !IsWellFormedUtf8(texts.substr(nBegin, nEnd - nBegin));
                    nBegin = nEnd;
                }
                bOutside = true;
            });
    // One ill-formed cell in any column makes the whole table bytes, whatever the other cells
    // hold.
    if (bIllFormed)
        return false;
    for (const auto& [nColumn, format] : formats)
    {
        if (!HasByteAbove7F(format.strGrouping))
            continue;
        // A grouping counts only where its column exists and holds numbers, since a format may
        // name a column past the last.
        if (static_cast<std::size_t>(nColumn) < store.columns.size() &&
            !store.columns[static_cast<std::size_t>(nColumn)].numbers.empty())
            bOutside = true;
    }
    return bOutside;
}

CPic_Align STableSettings::AlignOf(const CPic_Align* pOwn, std::size_t nRow, bool bHeader,
                                   const STableFormat& format) const
{
    // The cell's own alignment wins, then its row's, then the header's in row 0, then the
    // column's.
    if (pOwn != nullptr)
        return *pOwn;
    if (!rowAligns.empty())
    {
        const auto it = std::lower_bound(rowAligns.begin(), rowAligns.end(), nRow,
                                         [](const std::pair<int, CPic_Align>& entry, std::size_t n)
                                         { return static_cast<std::size_t>(entry.first) < n; });
        if (it != rowAligns.end() && static_cast<std::size_t>(it->first) == nRow)
            return it->second;
    }
    return nRow == 0 && bHeader && format.bHeaderAlign ? format.eHeaderAlign : format.eAlign;
}

std::vector<char> STableSettings::RulesAfter(const STableStore& store) const
{
    std::vector<char> ruleAfter(store.nRows, 0);
    if (store.nRows == 0)
        return ruleAfter;
    if (store.bHeader && headerRule.value_or(bBorders))
        ruleAfter[0] = 1;
    // With a header, row 0 is skipped, so that a headerRule of false is not undone here. The last
    // row has none below it to part from: 4 rows with a header mark 1 and 2.
    for (std::size_t nRow = store.bHeader ? 1 : 0; bRowRules && nRow + 1 < store.nRows; ++nRow)
        ruleAfter[nRow] = 1;
    // A rule names the row it stands before and is kept under the row above: 3 marks ruleAfter[2].
    // Values of 0 or from nRows up are dropped.
    for (const std::size_t nBefore : store.rules)
        if (nBefore > 0 && nBefore < store.nRows)
            ruleAfter[nBefore - 1] = 1;
    return ruleAfter;
}

CPic_Style STableSettings::StyleOf(const CPic_Style* pOwn, std::size_t nRow, bool bHeader,
                                   const STableFormat& format) const
{
    // Styles are layered from column to header to row to cell, each put over the result so far, so
    // the order of these steps matters.
    CPic_Style style = nRow == 0 && bHeader ? format.style.Over(headerStyle) : format.style;
    if (!rowStyles.empty())
    {
        const auto it = std::lower_bound(rowStyles.begin(), rowStyles.end(), nRow,
                                         [](const std::pair<int, CPic_Style>& entry, std::size_t n)
                                         { return static_cast<std::size_t>(entry.first) < n; });
        if (it != rowStyles.end() && static_cast<std::size_t>(it->first) == nRow)
            style = it->second.Over(style);
    }
    return pOwn != nullptr ? pOwn->Over(style) : style;
}

bool STableSettings::MayStyle(const STableColumn& column, bool bHeader, const STableFormat& format) const noexcept
{
    // A cheap test that may say true for a column without a styled cell: a style on any row counts
    // for every column.
    return !column.styles.empty() || !rowStyles.empty() || !format.style.IsEmpty() ||
           (bHeader && !headerStyle.IsEmpty());
}

} // namespace picture_detail
