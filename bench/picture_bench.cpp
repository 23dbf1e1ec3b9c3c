// Printing, describing and reading lines of pictures of several shapes. Each
// operation is measured beside its floor (the least work any implementation
// must do: reach every node and copy each piece of output, see floor.h) and
// beside writing the same bytes, prepared beforehand, in one call.
#include "floor.h"
#include "shapes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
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
        {"demo_stacked_2000", [] { return DemoStacked(2000); }},
        {"stack_left_100k", [] { return StackedLeftDeep(100000); }},
        {"stack_right_100k", [] { return StackedRightDeep(100000); }},
        {"stack_left_1m", [] { return StackedLeftDeep(1000000); }},
        {"framed_side_by_side_10k", [] { return FramedSideBySide(10000); }},
        {"nested_frames_2000", [] { return NestedFrames(2000); }},
        {"balanced_2^16", [] { return BalancedTree(16); }},
    };
    return s_shapes;
}

// Pictures are built once and kept, so only the operation is measured.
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

// The stream every print writes to: an in-memory stream whose buffer is kept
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
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(nBytes));
    state.counters["bytes"] = static_cast<double>(nBytes);
}

void PrintBytes(benchmark::State& state, std::size_t nShape)
{
    const std::string strBytes = Printed(Shape(nShape));
    CReusedStream stream;
    for (auto _ : state)
        stream.Fresh().write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    Finish(state, strBytes.size());
}

// The floor of printing, into a buffer as large as the result that is kept
// between iterations, as printing's stream keeps its own.
void PrintFloor(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = Printed(pic).size();
    std::vector<char> buffer(nBytes);
    CFloor floor(CFloor::EPieces::Print, buffer.data());
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.Walk(pic));
    Finish(state, nBytes);
}

// The floor of describing, which must return a new string: one fresh block of
// the result's size each time, the walk and the copies into it.
void DescribeFloor(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = pic.Describe().size();
    for (auto _ : state)
    {
        const std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(std::malloc(nBytes)), // NOLINT
                                                                &std::free);
        CFloor floor(CFloor::EPieces::Describe, block.get());
        benchmark::DoNotOptimize(floor.Walk(pic));
    }
    Finish(state, nBytes);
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

void DescribeBytes(benchmark::State& state, std::size_t nShape)
{
    const std::string strBytes = Shape(nShape).Describe();
    std::string strCopy;
    strCopy.reserve(strBytes.size());
    for (auto _ : state)
    {
        strCopy.assign(strBytes);
        benchmark::DoNotOptimize(strCopy.data());
    }
    Finish(state, strBytes.size());
}

void DescribePicture(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::size_t nBytes = pic.Describe().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(pic.Describe());
    Finish(state, nBytes);
}

// Every line once, one GetLine at a time, in an order shuffled once.
void GetLinePicture(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    std::vector<int> order(static_cast<std::size_t>(pic->GetHeight()));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    for (auto _ : state)
        for (const int nLine : order)
            benchmark::DoNotOptimize(pic->GetLine(nLine));
    Finish(state, Printed(pic).size());
}

// Building the shape from scratch, and copying and dropping a handle of it:
// the cost of the reference counts.
// cppcheck-suppress constParameterCallback ; the loop over state runs the iterations
void ComposePicture(benchmark::State& state, std::size_t nShape)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Shapes()[nShape].make());
    state.counters["bytes"] = 0;
}

// cppcheck-suppress constParameterCallback ; the loop over state runs the iterations
void CopyHandle(benchmark::State& state)
{
    const CPic& pic = Shape(0);
    for (auto _ : state)
    {
        CPic copy(pic);
        benchmark::DoNotOptimize(copy);
    }
    state.counters["bytes"] = 0;
}

void RegisterAll()
{
    using Case = void (*)(benchmark::State&, std::size_t);
    const std::pair<const char*, Case> cases[] = {
        {"print/bytes", PrintBytes},         {"print/floor", PrintFloor},       {"print/picture", PrintPicture},
        {"describe/bytes", DescribeBytes},   {"describe/floor", DescribeFloor}, {"describe/picture", DescribePicture},
        {"getline/picture", GetLinePicture},
    };
    benchmark::RegisterBenchmark("compose/copy_and_drop/handle", CopyHandle);
    for (std::size_t i = 0; i < Shapes().size(); ++i)
        benchmark::RegisterBenchmark((std::string("compose/build/") + Shapes()[i].szName).c_str(), ComposePicture, i)
            ->Unit(benchmark::kMicrosecond);
    for (std::size_t i = 0; i < Shapes().size(); ++i)
        for (const auto& [szCase, pfnCase] : cases)
            benchmark::RegisterBenchmark((std::string(szCase) + "/" + Shapes()[i].szName).c_str(), pfnCase, i)
                ->Unit(benchmark::kMicrosecond);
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
