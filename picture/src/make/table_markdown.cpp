// A table as a GitHub pipe table: its cells' texts as the columns write
// them, one row a line, with no layout of its own.
#include "make/table_cells.h"
#include "picture/pic_plain.h"
#include "picture/table.h"

namespace
{

// A cell's text in a pipe table: "|" escaped, and its lines joined by "<br>".
void AppendCell(std::string& strOut, std::string_view text)
{
    // Marks whether a line has been written, so "<br>" goes between lines and never at an end:
    // "a\nb" gives "a<br>b", and "a\n" gives "a", since a final '\n' adds no line.
    bool bFirst = true;
    picture_detail::ForEachParagraph(text,
                                     [&](std::string_view line)
                                     {
                                         if (!bFirst)
                                             strOut.append("<br>");
                                         bFirst = false;
                                         for (const char ch : line)
                                         {
                                             // A bare bar would end the cell early and shift the
                                             // ones after it, so "a|b" is written as "a\|b".
                                             if (ch == '|')
                                                 strOut.push_back('\\');
                                             strOut.push_back(ch);
                                         }
                                     });
}

const char* Delimiter(CPic_Align eAlign)
{
    // Start leaves the switch for the plain dashes below, as would a value that is none of the
    // enumerators.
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
    const std::size_t nColumns = m_columns.size();
    if (nColumns == 0)
        return {};
    std::vector<SFormat> formats;
    std::vector<picture_detail::CCellCursor> cursors;
    formats.reserve(nColumns);
    cursors.reserve(nColumns);
    // All the formats are made before the first cursor is given one, so the vector no longer grows
    // once its elements are handed out.
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        formats.push_back(FormatOf(nColumn));
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        cursors.emplace_back(m_columns[nColumn], formats[nColumn], 0);
    std::string strOut;
    // Writes the next row: each call moves every column's cursor on by one cell, so the calls must
    // follow the table's rows from the top.
    const auto row = [&]()
    {
        strOut.push_back('|');
        for (picture_detail::CCellCursor& cursor : cursors)
        {
            const picture_detail::STableCell cell = cursor.Next();
            strOut.push_back(' ');
            // A picture is flattened to its trimmed plain text and then takes the same path as
            // text, so its lines are joined and its bars escaped too.
            if (cell.pPicture != nullptr)
                AppendCell(strOut, cell.pPicture->Plain().Trimmed().ToString());
            else
                AppendCell(strOut, cell.text);
            strOut.append(" |");
        }
        strOut.push_back('\n');
    };
    // A pipe table needs a header line above its delimiters, so a table without one gets blank
    // cells: two columns give "|  |  |".
    if (m_bHeader)
        row();
    else
    {
        strOut.push_back('|');
        for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
            strOut.append("  |");
        strOut.push_back('\n');
    }
    strOut.push_back('|');
    for (const SFormat& format : formats)
        strOut.append(Delimiter(format.eAlign)).push_back('|');
    strOut.push_back('\n');
    // The header call has already taken row 0 from the cursors, so the count starts at 1 there.
    for (std::size_t nRow = m_bHeader ? 1 : 0; nRow < m_nRows; ++nRow)
        row();
    return strOut;
}
