// A table as a LaTeX tabular.
#include "picture/table.h"
#include "table/table_export.h"

namespace
{

char LetterOf(CPic_Align eAlign) noexcept
{
    return eAlign == CPic_Align::Center ? 'c' : eAlign == CPic_Align::End ? 'r' : 'l';
}

// Text as LaTeX sets it as it stands: each special character as a command.
//   "50% of $x_1" is "50\% of \$x\_1"
void AppendLine(std::string& strOut, std::string_view line)
{
    for (const char ch : line)
    {
        switch (ch)
        {
        case '\\':
            strOut.append("\\textbackslash{}");
            break;
        case '~':
            strOut.append("\\textasciitilde{}");
            break;
        case '^':
            strOut.append("\\textasciicircum{}");
            break;
        // Not special, but other glyphs in LaTeX's first font encoding.
        case '<':
            strOut.append("\\textless{}");
            break;
        case '>':
            strOut.append("\\textgreater{}");
            break;
        case '|':
            strOut.append("\\textbar{}");
            break;
        case '{':
        case '}':
        case '&':
        case '%':
        case '$':
        case '#':
        case '_':
            strOut.push_back('\\');
            strOut.push_back(ch);
            break;
        default:
            strOut.push_back(ch);
        }
    }
}

// A cell's text: one line as it is, lines as a \shortstack aligned as the cell.
void AppendText(std::string& strOut, std::string_view text, CPic_Align eAlign)
{
    if (text.find('\n') == std::string_view::npos)
    {
        AppendLine(strOut, text);
        return;
    }
    strOut.append("\\shortstack[").append(1, LetterOf(eAlign)).append("]{");
    for (bool bFirst = true; !text.empty() || bFirst; bFirst = false)
    {
        const std::size_t nEnd = text.find('\n');
        if (!bFirst)
            strOut.append("\\\\");
        AppendLine(strOut, text.substr(0, nEnd));
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
    }
    strOut.push_back('}');
}

// Where a tabular's bars stand: before the first column where the table has
// borders, after the last likewise, and between columns where the separator
// holds the border's bar.
struct SBars
{
    std::size_t nColumns;
    bool bBorders;
    bool bBars;

    // The letter and bars of the columns [nFirst, nEnd) aligned as chAlign.
    [[nodiscard]] std::string Layout(std::size_t nFirst, std::size_t nEnd, char chAlign) const
    {
        std::string strLayout;
        if (nFirst == 0 && bBorders)
            strLayout.push_back('|');
        strLayout.push_back(chAlign);
        if (nEnd == nColumns ? bBorders : bBars)
            strLayout.push_back('|');
        return strLayout;
    }
};

// A row's cells joined by " & ": a cell that spans, or is aligned otherwise
// than its column, a \multicolumn of its own.
void AppendRow(std::string& strOut, const std::vector<picture_detail::SExportCell>& cells,
               const std::vector<picture_detail::STableFormat>& formats, const SBars& bars)
{
    bool bFirst = true;
    for (const picture_detail::SExportCell& cell : cells)
    {
        if (!bFirst)
            strOut.append(" & ");
        bFirst = false;
        const char chAlign = LetterOf(cell.eAlign);
        const bool bOwn = cell.nSpan > 1 || chAlign != LetterOf(formats[cell.nColumn].eAlign);
        if (bOwn)
            strOut.append("\\multicolumn{")
                .append(std::to_string(cell.nSpan))
                .append("}{")
                .append(bars.Layout(cell.nColumn, cell.nColumn + cell.nSpan, chAlign))
                .append("}{");
        AppendText(strOut, cell.strText, cell.eAlign);
        if (bOwn)
            strOut.push_back('}');
    }
    strOut.append(" \\\\\n");
}

// A rule after the rows read: \hline, or where a cell spanning rows goes on
// below, a \cline for each run of columns it leaves (none where it leaves
// none).
void AppendRule(std::string& strOut, const picture_detail::CExportRows& rows)
{
    const std::size_t nColumns = rows.Columns();
    std::size_t nCovered = 0;
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        nCovered += rows.ContinuesBelow(nColumn) ? 1U : 0U;
    if (nCovered == 0)
    {
        strOut.append("\\hline\n");
        return;
    }
    if (nCovered == nColumns)
        return;
    for (std::size_t nColumn = 0; nColumn < nColumns;)
    {
        if (rows.ContinuesBelow(nColumn))
        {
            ++nColumn;
            continue;
        }
        std::size_t nEnd = nColumn;
        while (nEnd < nColumns && !rows.ContinuesBelow(nEnd))
            ++nEnd;
        strOut.append("\\cline{")
            .append(std::to_string(nColumn + 1))
            .append("-")
            .append(std::to_string(nEnd))
            .append("}");
        nColumn = nEnd;
    }
    strOut.push_back('\n');
}

} // namespace

std::string CPic_Table::ToLatex() const
{
    picture_detail::CExportRows rows(m_store, m_settings);
    const std::size_t nColumns = rows.Columns();
    if (nColumns == 0)
        return {};
    const SBars bars{nColumns, rows.HasBorders(), rows.HasBars()};
    std::string strLayout;
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        strLayout.append(bars.Layout(nColumn, nColumn + 1, LetterOf(rows.Formats()[nColumn].eAlign)));
    std::string strOut = "\\begin{tabular}{" + strLayout + "}\n";
    if (bars.bBorders)
        strOut.append("\\hline\n");
    for (std::size_t nRow = 0; nRow < rows.Rows(); ++nRow)
    {
        AppendRow(strOut, rows.Next(), rows.Formats(), bars);
        // Below the last row the border's line is the one line.
        if (rows.RuleAfter(nRow) && !(bars.bBorders && nRow + 1 == rows.Rows()))
            AppendRule(strOut, rows);
    }
    if (bars.bBorders)
        strOut.append("\\hline\n");
    strOut.append("\\end{tabular}\n");
    return strOut;
}
