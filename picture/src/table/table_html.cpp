// A table as an HTML table.
#include "picture/table.h"
#include "table/table_export.h"

#include <string>

namespace
{

// A cell's text as HTML text: the characters of markup as entities, lines joined by <br>.
void AppendText(std::string& strOut, std::string_view text)
{
    for (const char ch : text)
    {
        switch (ch)
        {
        case '&':
            strOut.append("&amp;");
            break;
        case '<':
            strOut.append("&lt;");
            break;
        case '>':
            strOut.append("&gt;");
            break;
        case '"':
            strOut.append("&quot;");
            break;
        case '\'':
            strOut.append("&#39;");
            break;
        case '\n':
            strOut.append("<br>");
            break;
        default:
            strOut.push_back(ch);
        }
    }
}

// A row's cells. A cell spanning rows has its rowspan, and the places it
// covers below are left out; but the header row is a group of its own, so
// a header cell spans only that row and leaves empty cells below it.
void AppendRow(std::string& strOut, const std::vector<picture_detail::SExportCell>& cells, const char* szTag,
               bool bHeaderAbove)
{
    const bool bHeader = std::string_view(szTag) == "th";
    strOut.append("<tr>");
    for (const picture_detail::SExportCell& cell : cells)
    {
        if (cell.bCovered && !(bHeaderAbove && cell.nOrigin == 0))
            continue;
        strOut.append("<").append(szTag);
        if (cell.nSpan > 1)
            strOut.append(" colspan=\"").append(std::to_string(cell.nSpan)).append("\"");
        if (cell.nRows > 1 && !bHeader)
            strOut.append(" rowspan=\"").append(std::to_string(cell.nRows)).append("\"");
        if (cell.eAlign == CPic_Align::Center)
            strOut.append(" style=\"text-align:center\"");
        else if (cell.eAlign == CPic_Align::End)
            strOut.append(" style=\"text-align:right\"");
        strOut.push_back('>');
        AppendText(strOut, cell.strText);
        strOut.append("</").append(szTag).append(">");
    }
    strOut.append("</tr>\n");
}

} // namespace

std::string CPic_Table::ToHtml() const
{
    picture_detail::CExportRows rows(m_store, m_settings);
    std::string strOut = "<table>\n";
    std::size_t nRow = 0;
    if (rows.HasHeader() && rows.Rows() > 0)
    {
        strOut.append("<thead>\n");
        AppendRow(strOut, rows.Next(), "th", false);
        strOut.append("</thead>\n");
        nRow = 1;
    }
    if (nRow < rows.Rows())
    {
        strOut.append("<tbody>\n");
        for (; nRow < rows.Rows(); ++nRow)
            AppendRow(strOut, rows.Next(), "td", rows.HasHeader());
        strOut.append("</tbody>\n");
    }
    strOut.append("</table>\n");
    return strOut;
}
