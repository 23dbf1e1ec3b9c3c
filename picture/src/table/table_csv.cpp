// A table as CSV (RFC 4180).
#include "picture/table.h"
#include "table/table_export.h"

namespace
{

// A field as it stands, or quoted with its quotes doubled where it holds a
// comma, a quote or a line end.
void AppendField(std::string& strOut, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
    {
        strOut.append(text);
        return;
    }
    strOut.push_back('"');
    for (const char ch : text)
    {
        if (ch == '"')
            strOut.push_back('"');
        strOut.push_back(ch);
    }
    strOut.push_back('"');
}

} // namespace

std::string CPic_Table::ToCsv() const
{
    picture_detail::CExportRows rows(m_store, m_settings);
    std::string strOut;
    if (rows.Columns() == 0)
        return strOut;
    for (std::size_t nRow = 0; nRow < rows.Rows(); ++nRow)
    {
        bool bFirst = true;
        for (const picture_detail::SExportCell& cell : rows.Next())
        {
            if (!bFirst)
                strOut.push_back(',');
            bFirst = false;
            AppendField(strOut, cell.strText);
            strOut.append(cell.nSpan - 1, ',');
        }
        strOut.append("\r\n");
    }
    return strOut;
}
