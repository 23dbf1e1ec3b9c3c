// Printing and describing pictures of several shapes, each beside the time of
// writing the same bytes, prepared beforehand, to the same kind of stream.
#include "shapes.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <sstream>

namespace
{
using namespace picture_bench;

struct SShape
{
    // cppcheck-suppress unusedStructMember ; read when the cases are registered
    const char* szName;
    std::function<CPic()> make;
};

const std::vector<SShape>& Shapes()
{
    static const std::vector<SShape> s_shapes{
        {"demo", DemoPicture},
        {"stack_left_100k", [] { return StackedLeftDeep(100000); }},
        {"stack_right_100k", [] { return StackedRightDeep(100000); }},
        {"stack_left_1m", [] { return StackedLeftDeep(1000000); }},
        {"framed_side_by_side_10k", [] { return FramedSideBySide(10000); }},
        {"nested_frames_2000", [] { return NestedFrames(2000); }},
        {"balanced_2^16", [] { return BalancedTree(16); }},
    };
    return s_shapes;
}

// Pictures are built once and kept, so only printing is measured.
const CPic& Shape(std::size_t nShape)
{
    static std::map<std::size_t, CPic> s_built;
    auto it = s_built.find(nShape);
    if (it == s_built.end())
        it = s_built.emplace(nShape, Shapes()[nShape].make()).first;
    return it->second;
}

std::string Printed(const CPic& pic)
{
    std::ostringstream os;
    os << pic;
    return os.str();
}

// The stream every case writes to: an in-memory stream whose buffer is kept
// between iterations, so each iteration pays for the bytes and not for growth.
class CReusedStream
{
public:
    std::ostream& Fresh()
    {
        m_os.seekp(0);
        return m_os;
    }

private:
    std::ostringstream m_os;
};

void Finish(benchmark::State& state, std::size_t nBytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * nBytes));
    state.counters["bytes"] = static_cast<double>(nBytes);
}

void PrintBaseline(benchmark::State& state, std::size_t nShape)
{
    const std::string strBytes = Printed(Shape(nShape));
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh().write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    Finish(state, strBytes.size());
}

void PrintPicture(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = Printed(pic).size();
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh() << pic;
    Finish(state, nBytes);
}

void DescribeBaseline(benchmark::State& state, std::size_t nShape)
{
    const std::string strBytes = Shape(nShape).Describe();
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh().write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    Finish(state, strBytes.size());
}

void DescribePicture(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = pic.Describe().size();
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh() << pic.Describe();
    Finish(state, nBytes);
}

void RegisterAll()
{
    for (std::size_t i = 0; i < Shapes().size(); ++i)
    {
        const std::string strName = Shapes()[i].szName;
        benchmark::RegisterBenchmark(("print/" + strName + "/baseline").c_str(), PrintBaseline, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("print/" + strName + "/picture").c_str(), PrintPicture, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("describe/" + strName + "/baseline").c_str(), DescribeBaseline, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("describe/" + strName + "/picture").c_str(), DescribePicture, i)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
