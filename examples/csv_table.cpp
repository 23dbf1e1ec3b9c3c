// Reads comma-separated rows from standard input, the first a header, and
// prints them as a framed table: each column as wide as its widest cell,
// numbers aligned right, a rule under the header.
//   csv_table < people.csv
#include <picture/picture.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> SplitCsvLine(const std::string& strLine)
{
    std::vector<std::string> cells;
    std::istringstream in(strLine);
    for (std::string strCell; std::getline(in, strCell, ',');)
        cells.push_back(strCell);
    return cells;
}

bool IsNumber(const std::string& strCell)
{
    return !strCell.empty() && strCell.find_first_not_of("0123456789.-") == std::string::npos;
}

} // namespace

int main()
{
    std::vector<std::vector<std::string>> rows;
    for (std::string strLine; std::getline(std::cin, strLine);)
        if (!strLine.empty())
            rows.push_back(SplitCsvLine(strLine));
    if (rows.empty())
        return 0;

    std::size_t nColumns = 0;
    for (const auto& row : rows)
        nColumns = std::max(nColumns, row.size());

    // One picture per column: the header, a rule, then the cells, each padded
    // to the column's width and set off by a blank on both sides.
    std::vector<CPic> columns;
    for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        int nWidth = 0;
        for (const auto& row : rows)
            if (nColumn < row.size())
                nWidth = std::max(nWidth, static_cast<int>(row[nColumn].size()));
        std::vector<CPic> cells;
        for (std::size_t nRow = 0; nRow < rows.size(); ++nRow)
        {
            const std::string strCell = nColumn < rows[nRow].size() ? rows[nRow][nColumn] : "";
            const CPic_Align eAlign = nRow > 0 && IsNumber(strCell) ? CPic_Align::End : CPic_Align::Start;
            cells.push_back(CPic{" " + strCell + " "}.Aligned(nWidth + 2, 1, eAlign, CPic_Align::Start));
            if (nRow == 0)
                cells.push_back(CPic::Fill('-', nWidth + 2, 1));
        }
        columns.push_back(Above(cells));
    }

    const int nHeight = columns.front().GetHeight();
    std::vector<CPic> parts;
    for (std::size_t nColumn = 0; nColumn < columns.size(); ++nColumn)
    {
        if (nColumn > 0)
            parts.push_back(CPic::Fill('|', 1, nHeight));
        parts.push_back(columns[nColumn]);
    }
    std::cout << Beside(parts).Framed();
    return 0;
}
