// Reads lines of "job<TAB>status<TAB>note" from standard input and shows them
// as a table fitted to the terminal's width, the status in colour as the
// terminal shows colour: 24-bit where it can, the nearest of the 256 or of
// the 16 where it cannot, and none for a file, a pipe, NO_COLOR or TERM=dumb.
//   job_board < jobs.tsv
#include <picture/picture.h>

#include <iostream>
#include <sstream>
#include <string>

namespace
{

// A status in its colour: green for "passed", red for "failed", amber otherwise.
CPic StatusCell(const std::string& strStatus)
{
    const CPic_Color color = strStatus == "passed"   ? CPic_Color::Rgb(40, 200, 80)
                             : strStatus == "failed" ? CPic_Color::Rgb(230, 40, 40)
                                                     : CPic_Color::Rgb(255, 175, 0);
    return CPic(strStatus).Styled(CPic_Style().Fg(color).Bold());
}

} // namespace

int main()
{
    CPic_Table table{"job", "status", "note"};
    table.SetFrameStyle(CPic_FrameStyle::Rounded).SetHeaderStyle(CPic_Style().Bold());
    for (std::string strLine; std::getline(std::cin, strLine);)
    {
        std::istringstream fields(strLine);
        std::string strJob;
        std::string strStatus;
        std::string strNote;
        if (std::getline(fields, strJob, '\t') && std::getline(fields, strStatus, '\t') &&
            std::getline(fields, strNote))
            table.AddRow({strJob, StatusCell(strStatus), strNote});
    }
    table.SetWidth(CPic_Terminal::Width(1));
    std::cout << table.Build().ForColors(CPic_Terminal::Colors(1));
    return 0;
}
