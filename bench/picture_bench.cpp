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

void BM_PrintBaseline(benchmark::State& state, std::size_t nShape)
{
    const std::string strBytes = Printed(Shape(nShape));
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh().write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    Finish(state, strBytes.size());
}

void BM_Print(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = Printed(pic).size();
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh() << pic;
    Finish(state, nBytes);
}

void BM_DescribeBaseline(benchmark::State& state, std::size_t nShape)
{
    const std::string strBytes = Shape(nShape).Describe();
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh().write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    Finish(state, strBytes.size());
}

void BM_Describe(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = pic.Describe().size();
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh() << pic.Describe();
    Finish(state, nBytes);
}

const int s_nRegistered = []
{
    for (std::size_t i = 0; i < Shapes().size(); ++i)
    {
        const std::string strName = Shapes()[i].szName;
        benchmark::RegisterBenchmark(("print/" + strName + "/baseline").c_str(), BM_PrintBaseline, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("print/" + strName + "/picture").c_str(), BM_Print, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("describe/" + strName + "/baseline").c_str(), BM_DescribeBaseline, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("describe/" + strName + "/picture").c_str(), BM_Describe, i)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
