// A status report laid out from several framed blocks: two side by side, a
// wide one below them, and a title centred over the whole.
#include <picture/picture.h>

#include <iostream>
#include <string>

namespace
{

// A block with its title on the first line, a rule below it, and a frame.
CPic Block(const std::string& strTitle, const CPic& body)
{
    const int nWidth = std::max(static_cast<int>(strTitle.size()), body.GetWidth());
    return Above({CPic{strTitle}, CPic::Fill('-', nWidth, 1), body}).Framed();
}

} // namespace

int main()
{
    const CPic builds = Block("Builds", CPic{"debug    ok", "release  ok", "sanitize ok"});
    const CPic queue = Block("Queue", CPic::FromText("waiting  3\nrunning  1\n"));
    const CPic notes = Block("Notes", CPic::FromText("The nightly run finished at 04:10.\n"
                                                     "Two flaky tests were retried and passed."));

    // The two small blocks side by side, as tall as each other, a column between.
    const int nHeight = std::max(builds.GetHeight(), queue.GetHeight());
    const CPic top = Beside({builds.Aligned(0, nHeight, CPic_Align::Start, CPic_Align::Start), CPic::Blank(2, 1),
                             queue.Aligned(0, nHeight, CPic_Align::Start, CPic_Align::Start)});
    const CPic body = Above({top, CPic::Blank(1, 1), notes});

    const CPic title = CPic{"Status report"}.Aligned(body.GetWidth(), 2, CPic_Align::Center, CPic_Align::Start);
    std::cout << Above(title, body).Framed();
    return 0;
}
