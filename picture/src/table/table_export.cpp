/*
 * Reads a stored table row by row into the cells that the HTML and LaTeX writers turn into markup.
 * One cursor per column moves down in step with the others, and Next takes a cell from each, drops
 * places under a column span and puts empty covered cells under a row span. What a row span covers
 * is kept by column from one call to the next, so rows come only in order, at most Rows() of them.
 * The row returned is a shared buffer that the next call overwrites.
 */
#include "table/table_export.h"

#include "picture/pic_plain.h"
#include "picture/pic_trimmed.h"

namespace picture_detail
{

CExportRows::CExportRows(const STableStore& store, const STableSettings& settings)
    : m_store(store),
      m_settings(settings),
      m_ruleAfter(settings.RulesAfter(store)),
      m_reader(picture_detail::CCellText::Of(settings, store))
{
    const std::size_t nColumns = store.columns.size();
    m_formats.reserve(nColumns);
    m_cursors.reserve(nColumns);
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        m_formats.push_back(settings.FormatOf(nColumn));
    // The cursors refer to the formats, which no longer move.
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        m_cursors.emplace_back(store.columns[nColumn], m_formats[nColumn], 0);
    m_coveredUntil.assign(nColumns, 0);
    m_coverSpan.assign(nColumns, 1);
    m_coverOrigin.assign(nColumns, 0);
}

bool CExportRows::HasBars() const
{
    return m_settings.SeparatorText().find(m_settings.Glyphs().strVertical) != std::string::npos;
}

// A text's lines as the table reads them, joined by '\n'; a final '\n'
// ends the last line and adds none, as the table splits text.
void CExportRows::Read(std::string_view text, std::string& strOut)
{
    if (!m_reader.IsDisplay())
    {
        strOut.assign(text);
        // Only one newline goes: "a\n\n" becomes "a\n", which is still two lines, the second
        // blank.
        if (!strOut.empty() && strOut.back() == '\n')
            strOut.pop_back();
        return;
    }
    strOut.clear();
    // A flag, since strOut is still empty after an empty first line and its newline would be lost.
    bool bFirst = true;
    ForEachParagraph(text,
                     [&](std::string_view line)
                     {
                         if (!bFirst)
                             strOut.push_back('\n');
                         bFirst = false;
                         std::size_t nColumns = 0;
                         strOut.append(m_reader.Read(line, m_strClean, nColumns));
                     });
}

const std::vector<SExportCell>& CExportRows::Next()
{
    m_row.clear();
    const std::size_t nColumns = m_cursors.size();
    std::size_t nCovered = 0; // the columns a span still covers
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        // Read even where the place is covered, or this column's cursor would fall behind the row.
        const STableCell cell = m_cursors[nColumn].Next();
        if (nCovered > 0)
        {
            --nCovered;
            continue;
        }
        SExportCell& out = m_row.emplace_back();
        out.nColumn = nColumn;
        if (m_coveredUntil[nColumn] > m_nRow)
        {
            out.bCovered = true;
            out.eAlign = m_settings.AlignOf(nullptr, m_nRow, m_store.bHeader, m_formats[nColumn]);
            out.nSpan = m_coverSpan[nColumn];
            out.nOrigin = m_coverOrigin[nColumn];
            nCovered = out.nSpan - 1;
            continue;
        }
        // Clipped to the table: a span of 5 at column 2 of 4 becomes 2.
        out.nSpan = std::min(static_cast<std::size_t>(cell.nSpan), nColumns - nColumn);
        out.nRows = std::min(static_cast<std::size_t>(cell.nRowSpan), m_store.nRows - m_nRow);
        out.nOrigin = m_nRow;
        if (out.nRows > 1)
        {
            // A cell in row 1 spanning 3 rows stores 4, so rows 2 and 3 are covered and row 4 is
            // not.
            std::fill_n(m_coveredUntil.begin() + static_cast<std::ptrdiff_t>(nColumn), out.nSpan, m_nRow + out.nRows);
            m_coverSpan[nColumn] = out.nSpan;
            m_coverOrigin[nColumn] = m_nRow;
        }
        out.eAlign = m_settings.AlignOf(cell.pAlign, m_nRow, m_store.bHeader, m_formats[nColumn]);
        if (cell.pPicture != nullptr)
        {
            out.strText = cell.pPicture->Plain().Trimmed().ToString();
            if (!out.strText.empty())
                out.strText.pop_back();
        }
        else
            Read(cell.text, out.strText);
        nCovered = out.nSpan - 1;
    }
    // From here m_nRow is the row below those read, which ContinuesBelow compares against.
    ++m_nRow;
    return m_row;
}

} // namespace picture_detail
