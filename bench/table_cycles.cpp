// Fixed table programs for instruction counts under valgrind --tool=callgrind,
// which repeat exactly where timings on a shared machine do not. It uses
// the interface of tables alone, so that the same source builds against an
// earlier library to set the two side by side (see README.md):
//   builder  three tables of 20,000 rows x 5 built (the builder's passes)
//   plain    a 100,000 x 5 table's full cycle: rows added, built, ToString, dropped
//   utf8     the same of display text in light borders
#include "picture/picture.h"

#include <cstdio>
#include <string>

namespace
{

// A row of five cells: an id, a name, a quantity, a price and a note.
template <typename FAdd>
void AddRows(int nRows, bool bUtf8, FAdd&& add)
{
    for (int i = 0; i < nRows; ++i)
        add(std::to_string(i), (bUtf8 ? "Curaçao" : "name") + std::to_string(i % 97), std::to_string(i % 13),
            std::to_string(i * 7 % 1000));
}

CPic_Table Header()
{
    CPic_Table table{"id", "name", "qty", "price", "note"};
    table.SetAlign(2, CPic_Align::End).SetAlign(3, CPic_Align::End);
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string strMode = argc > 1 ? argv[1] : "builder";
    std::size_t nSize = 0;
    if (strMode == "builder")
        for (int nTable = 0; nTable < 3; ++nTable)
        {
            CPic_Table table = Header();
            AddRows(20000, false,
                    [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
                        table.AddRow({a, b, c, d, "x"});
                    });
            nSize += static_cast<std::size_t>(table.Build().GetHeight());
        }
    else
    {
        const bool bUtf8 = strMode == "utf8";
        CPic_Table table = Header();
        if (bUtf8)
            table.SetFrameStyle(CPic_FrameStyle::Light);
        AddRows(100000, bUtf8,
                [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
                    table.AddRow({a, b, c, d, "x"});
                });
        nSize += table.Build().ToString().size();
    }
    std::printf("%zu\n", nSize);
    return 0;
}
