// Reads lines of "size path" from standard input, as du prints them, and
// shows them as a table, the largest first, with a rule above the total,
// beside a titled frame of notes wrapped to a width.
//   du -s /srv/* | disk_usage
#include <picture/picture.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

int main()
{
    std::vector<std::pair<long long, std::string>> entries;
    for (std::string strLine; std::getline(std::cin, strLine);)
    {
        std::istringstream fields(strLine);
        long long nSize = 0;
        std::string strPath;
        if (fields >> nSize >> strPath)
            entries.emplace_back(nSize, strPath);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    CPic_Table table{"path", "KiB", "share"};
    table.SetAlign(1, CPic_Align::End).SetAlign(2, CPic_Align::End).SetMaxWidth(0, 18);
    const long long nTotal = std::accumulate(entries.begin(), entries.end(), 0LL,
                                             [](long long nSum, const auto& entry) { return nSum + entry.first; });
    for (const auto& [nSize, strPath] : entries)
        table.AddRow({strPath, nSize, std::to_string(nTotal > 0 ? 100 * nSize / nTotal : 0) + "%"});
    table.AddRule().AddRow({"total", nTotal, "100%"});

    const CPic notes = CPic::Wrapped("Sizes are in KiB as du -s gives them. Paths longer than 18 bytes wrap within "
                                     "their cell; the largest come first.",
                                     24)
                           .Framed("notes");
    std::cout << Beside({table.Build(), notes}, CPic_Align::Start, 2);
    return 0;
}
