// Shows the lines of a log, read from standard input, in a frame with a title
// bar; lines longer than the width given are cut, and the last lines kept.
//   log_frame "build log" 40 12 < build.log
#include <picture/picture.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    const std::string strTitle = argc > 1 ? argv[1] : "log";
    const int nWidth = argc > 2 ? std::atoi(argv[2]) : 60;
    const auto nKeep = static_cast<std::size_t>(argc > 3 ? std::atoi(argv[3]) : 10);

    std::deque<std::string> lines;
    for (std::string strLine; std::getline(std::cin, strLine);)
    {
        lines.push_back(strLine.substr(0, static_cast<std::size_t>(nWidth)));
        if (lines.size() > nKeep)
            lines.pop_front();
    }

    const CPic title = CPic{strTitle}.Aligned(nWidth, 1, CPic_Align::Center, CPic_Align::Start).Framed();
    const CPic body = CPic(lines).Aligned(nWidth, 0, CPic_Align::Start, CPic_Align::Start).Framed();
    std::cout << Above(title, body);
    return 0;
}
