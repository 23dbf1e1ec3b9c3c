// Reads talks as "day<TAB>time<TAB>room<TAB>title" lines from standard input,
// in order, and prints a conference timetable: each day once, spanning the
// rows of its talks, and each time once for the talks that share it; the
// titles may hold emoji, measured as the one glyph a terminal draws. With
// --html it writes the same table as HTML.
//   timetable < talks.tsv
#include <picture/picture.h>

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

struct STalk
{
    std::string strDay;
    std::string strTime;
    std::string strRoom;
    std::string strTitle;
};

std::vector<STalk> ReadTalks(std::istream& in)
{
    std::vector<STalk> talks;
    for (std::string strLine; std::getline(in, strLine);)
    {
        std::istringstream fields(strLine);
        STalk talk;
        if (std::getline(fields, talk.strDay, '\t') && std::getline(fields, talk.strTime, '\t') &&
            std::getline(fields, talk.strRoom, '\t') && std::getline(fields, talk.strTitle))
            talks.push_back(std::move(talk));
    }
    return talks;
}

// How many talks from the one at nFrom share the field it has, as read.
template <typename FField>
int RunFrom(const std::vector<STalk>& talks, std::size_t nFrom, FField field)
{
    std::size_t nEnd = nFrom + 1;
    while (nEnd < talks.size() && field(talks[nEnd]) == field(talks[nFrom]) &&
           talks[nEnd].strDay == talks[nFrom].strDay)
        ++nEnd;
    return static_cast<int>(nEnd - nFrom);
}

CPic_Table Timetable(const std::vector<STalk>& talks)
{
    CPic_Table table{"day", "time", "room", "talk"};
    table.SetEncoding(CPic_Encoding::Utf8Graphemes).SetFrameStyle(CPic_FrameStyle::Rounded).SetRowRules(true);
    table.SetHeaderStyle(CPic_Style().Bold()).SetAlign(1, CPic_Align::End);
    for (std::size_t i = 0; i < talks.size(); ++i)
    {
        // A day, or a time, is written in the first of its rows and spans the rest.
        std::vector<CPic_Cell> row;
        const bool bNewDay = i == 0 || talks[i].strDay != talks[i - 1].strDay;
        const bool bNewTime = bNewDay || talks[i].strTime != talks[i - 1].strTime;
        if (bNewDay)
            row.push_back(CPic_Cell(talks[i].strDay)
                              .RowSpan(RunFrom(talks, i, [](const STalk& talk) { return talk.strDay; }))
                              .VAligned(CPic_Align::Center));
        if (bNewTime)
            row.push_back(
                CPic_Cell(talks[i].strTime).RowSpan(RunFrom(talks, i, [](const STalk& talk) { return talk.strTime; })));
        row.emplace_back(talks[i].strRoom);
        row.emplace_back(talks[i].strTitle);
        table.AddRow(row);
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<STalk> talks = ReadTalks(std::cin);
    const CPic_Table table = Timetable(talks);
    if (argc > 1 && std::string_view(argv[1]) == "--html")
        std::cout << table.ToHtml();
    else
        std::cout << table.Build().ForColors(CPic_Terminal::Colors(1));
    return 0;
}
