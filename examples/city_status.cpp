// Reads lines of "name<TAB>population<TAB>status" from standard input, city
// names in any script, and shows them as a table with light borders and the
// status in colour, beside a bar chart of the populations in a rounded,
// titled frame. With --plain, the same text without any escape, for a file
// or a pipe.
//   city_status < cities.tsv
#include <picture/picture.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

struct SCity
{
    std::string strName;
    long long nPopulation = 0;
    std::string strStatus;
};

// A status cell in the colour it calls for: green for "up", red for "down", yellow otherwise.
CPic StatusCell(const std::string& strStatus)
{
    const CPic_Color color = strStatus == "up"     ? CPic_Color::Green
                             : strStatus == "down" ? CPic_Color::Red
                                                   : CPic_Color::Yellow;
    return CPic::Utf8(strStatus).Styled(CPic_Style().Fg(color).Bold());
}

} // namespace

int main(int argc, char** argv)
{
    const bool bPlain = argc > 1 && std::string_view(argv[1]) == "--plain";
    std::vector<SCity> cities;
    for (std::string strLine; std::getline(std::cin, strLine);)
    {
        std::istringstream fields(strLine);
        SCity city;
        std::string strPopulation;
        if (std::getline(fields, city.strName, '\t') && std::getline(fields, strPopulation, '\t') &&
            std::getline(fields, city.strStatus))
        {
            city.nPopulation = std::stoll(strPopulation);
            cities.push_back(city);
        }
    }

    CPic_Table table{"city", "population", "status"};
    table.SetFrameStyle(CPic_FrameStyle::Light).SetAlign(1, CPic_Align::End).SetHeaderStyle(CPic_Style().Bold());
    long long nLargest = 1;
    for (const SCity& city : cities)
    {
        table.AddRow({city.strName, city.nPopulation, StatusCell(city.strStatus)});
        nLargest = std::max(nLargest, city.nPopulation);
    }

    // One bar a city, as many columns of "█" as its share of the largest, out of 20.
    std::vector<CPic> bars;
    for (const SCity& city : cities)
    {
        const auto nColumns = static_cast<int>(20 * city.nPopulation / nLargest);
        bars.push_back(Beside(CPic::Utf8(city.strName).Aligned(14, 1, CPic_Align::Start, CPic_Align::Start),
                              CPic::Fill("█", std::max(nColumns, 1), 1)));
    }
    const CPic chart = Above(bars).Framed("population", CPic_FrameStyle::Rounded);

    const CPic page = Beside({table.Build(), chart}, CPic_Align::Start, 2);
    if (bPlain)
        std::cout << page.Plain();
    else
        std::cout << page;
    return 0;
}
