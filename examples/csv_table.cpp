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
    std::string strLine;
    if (!std::getline(std::cin, strLine))
        return 0;
    CPic_Table table(SplitCsvLine(strLine));

    // A column whose cells are all numbers is aligned right.
    std::vector<bool> numeric;
    while (std::getline(std::cin, strLine))
    {
        if (strLine.empty())
            continue;
        const std::vector<std::string> cells = SplitCsvLine(strLine);
        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            if (numeric.size() <= i)
                numeric.push_back(true);
            numeric[i] = numeric[i] && (cells[i].empty() || IsNumber(cells[i]));
        }
        table.AddRow(cells);
    }
    for (std::size_t i = 0; i < numeric.size(); ++i)
        if (numeric[i])
            table.SetAlign(static_cast<int>(i), CPic_Align::End);

    std::cout << table.Build();
    return 0;
}
