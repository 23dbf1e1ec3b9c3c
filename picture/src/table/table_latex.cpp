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

} // namespace

std::string CPic_Table::ToLatex() const
{
    picture_detail::CExportRows rows(m_store, m_settings);
    const std::size_t nColumns = rows.Columns();
    if (nColumns == 0)
        return {};
    const bool bBorders = rows.HasBorders();
    const bool bBars = rows.HasBars();
    // The bars of a cell's columns: before its first where it starts the
    // table, after its last where a bar stands there.
    const auto barsOf = [&](std::size_t nFirst, std::size_t nEnd, char chAlign)
    {
        std::string strSpec;
        if (nFirst == 0 && bBorders)
            strSpec.push_back('|');
        strSpec.push_back(chAlign);
        if (nEnd == nColumns ? bBorders : bBars)
            strSpec.push_back('|');
        return strSpec;
    };
    std::string strSpec;
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        strSpec.append(barsOf(nColumn, nColumn + 1, LetterOf(rows.Formats()[nColumn].eAlign)));
    std::string strOut = "\\begin{tabular}{" + strSpec + "}\n";
    if (bBorders)
        strOut.append("\\hline\n");
    for (std::size_t nRow = 0; nRow < rows.Rows(); ++nRow)
    {
        bool bFirst = true;
        for (const picture_detail::SExportCell& cell : rows.Next())
        {
            if (!bFirst)
                strOut.append(" & ");
            bFirst = false;
            const char chAlign = LetterOf(cell.eAlign);
            const bool bOwn = cell.nSpan > 1 || chAlign != LetterOf(rows.Formats()[cell.nColumn].eAlign);
            if (bOwn)
                strOut.append("\\multicolumn{")
                    .append(std::to_string(cell.nSpan))
                    .append("}{")
                    .append(barsOf(cell.nColumn, cell.nColumn + cell.nSpan, chAlign))
                    .append("}{");
            AppendText(strOut, cell.strText, cell.eAlign);
            if (bOwn)
                strOut.push_back('}');
        }
        strOut.append(" \\\\\n");
        // Below the last row the border's line is the one line.
        if (rows.RuleAfter(nRow) && !(bBorders && nRow + 1 == rows.Rows()))
            strOut.append("\\hline\n");
    }
    if (bBorders)
        strOut.append("\\hline\n");
    strOut.append("\\end{tabular}\n");
    return strOut;
}
