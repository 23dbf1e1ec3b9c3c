// A table as a GitHub pipe table: its cells' texts as the columns write
// them, one row a line, with no layout of its own.
#include "picture/table.h"
#include "table/table_export.h"

namespace
{

// Whether text starts an entity, "&amp;", "&#38;" or "&#x26;", which a
// GitHub parser would show as the character it names.
bool StartsEntity(std::string_view text) noexcept
{
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const auto isHex = [&](char ch) { return isDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); };
    const auto isAlpha = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); };
    std::size_t i = 1;
    const auto run = [&](auto&& pred)
    {
        const std::size_t nStart = i;
        while (i < text.size() && pred(text[i]))
            ++i;
        return i > nStart;
    };
    if (i < text.size() && text[i] == '#')
    {
        ++i;
        const bool bHex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (bHex)
            ++i;
        if (!(bHex ? run(isHex) : run(isDigit)))
            return false;
    }
    else if (!(i < text.size() && isAlpha(text[i]) && run([&](char ch) { return isAlpha(ch) || isDigit(ch); })))
        return false;
    return i < text.size() && text[i] == ';';
}

// A cell's text in a pipe table, as literal text: each character that a
// GitHub parser would read as markup escaped with '\', and its lines joined
// by "<br>".
//   "a*b*c" is "a\*b\*c", "<vector>" is "\<vector>", "(all)" stays
void AppendCell(std::string& strOut, std::string_view text)
{
    bool bFirst = true;
    picture_detail::ForEachParagraph(text,
                                     [&](std::string_view line)
                                     {
                                         if (!bFirst)
                                             strOut.append("<br>");
                                         bFirst = false;
                                         for (std::size_t i = 0; i < line.size(); ++i)
                                         {
                                             const char ch = line[i];
                                             if (std::string_view("\\|`*_~[]<").find(ch) != std::string_view::npos ||
                                                 (ch == '&' && StartsEntity(line.substr(i))))
                                                 strOut.push_back('\\');
                                             strOut.push_back(ch);
                                         }
                                     });
}

const char* Delimiter(CPic_Align eAlign)
{
    switch (eAlign)
    {
    case CPic_Align::Center:
        return ":-:";
    case CPic_Align::End:
        return "--:";
    case CPic_Align::Start:
        break;
    }
    return "---";
}

} // namespace

std::string CPic_Table::ToMarkdown() const
{
    picture_detail::CExportRows rows(m_store, m_settings);
    const std::size_t nColumns = rows.Columns();
    if (nColumns == 0)
        return {};
    std::string strOut;
    // A spanning cell is written in its first column; the columns it covers are empty.
    const auto row = [&]()
    {
        strOut.push_back('|');
        for (const picture_detail::SExportCell& cell : rows.Next())
        {
            strOut.push_back(' ');
            AppendCell(strOut, cell.strText);
            strOut.append(" |");
            for (std::size_t i = 1; i < cell.nSpan; ++i)
                strOut.append("  |");
        }
        strOut.push_back('\n');
    };
    if (rows.HasHeader())
        row();
    else
    {
        strOut.push_back('|');
        for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
            strOut.append("  |");
        strOut.push_back('\n');
    }
    strOut.push_back('|');
    for (const SFormat& format : rows.Formats())
        strOut.append(Delimiter(format.eAlign)).push_back('|');
    strOut.push_back('\n');
    for (std::size_t nRow = rows.HasHeader() ? 1 : 0; nRow < rows.Rows(); ++nRow)
        row();
    return strOut;
}
