// Writes the rows of the UTF-8 table benchmark (tests/table_data.h) as
// tab-separated lines, the header first, for a peer library to lay out the
// same table: bench/peer_tabulate.py.
#include "table_data.h"

#include <iostream>

int main()
{
    const auto write = [](const picture_test::TableRow& row)
    {
        for (std::size_t i = 0; i < row.size(); ++i)
            std::cout << row[i] << (i + 1 < row.size() ? '\t' : '\n');
    };
    write(picture_test::TableHeader());
    for (const picture_test::TableRow& row : picture_test::Utf8TableRows(100000))
        write(row);
    return 0;
}
