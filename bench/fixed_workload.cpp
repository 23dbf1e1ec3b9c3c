// A fixed workload of the byte path for instruction counts under
// valgrind --tool=callgrind, which repeat exactly where timings on a shared
// machine do not: each benchmark shape built, printed, written with
// ToString, described, read line by line and every 97th line alone, then
// the classic table built and printed, a fixed number of times. It uses the
// classic interface alone, so that the same source builds against an
// earlier library to set the two side by side (see README.md).
#include "shapes.h"
#include "table_data.h"

#include <cstdio>
#include <numeric>
#include <ostream>
#include <streambuf>
#include <string>

namespace
{

// A stream that keeps nothing of what it is given.
class CDiscard final : public std::streambuf
{
protected:
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    std::streamsize xsputn(const char* /*pText*/, std::streamsize nCount) override { return nCount; }
};

std::size_t Exercise(const CPic& pic, std::ostream& os)
{
    os << pic;
    std::size_t nBytes = pic.ToString().size() + pic.Describe().size();
    const CPic_Lines lines = pic.Lines();
    nBytes = std::accumulate(lines.begin(), lines.end(), nBytes,
                             [](std::size_t nSum, std::string_view line) { return nSum + line.size(); });
    for (int i = 0; i < pic.GetHeight(); i += 97)
        nBytes += pic.GetLine(i).size();
    return nBytes;
}

} // namespace

int main()
{
    using namespace picture_bench;
    CDiscard discard;
    std::ostream os(&discard);
    std::size_t nBytes = 0;
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        for (int i = 0; i < 200; ++i)
            nBytes += Exercise(DemoPicture(), os);
        nBytes += Exercise(DemoStacked(2000), os);
        nBytes += Exercise(StackedLeftDeep(100000), os);
        nBytes += Exercise(StackedRightDeep(100000), os);
        nBytes += Exercise(FramedSideBySide(3000), os);
        nBytes += Exercise(NestedFrames(2000), os);
        nBytes += Exercise(BalancedTree(14), os);
        const std::vector<picture_test::TableRow> rows = picture_test::TableRows(20000);
        nBytes += Exercise(picture_test::BuilderTable(rows), os);
        nBytes += Exercise(picture_test::BuilderTable(rows, true), os);
        nBytes += Exercise(CPic::Wrapped(std::string(20000, 'w') + " a bc def", 13).Framed("wrapped"), os);
    }
    std::printf("%zu bytes\n", nBytes);
    return 0;
}
