// Formatting a picture of 5 MB with {fmt} beside ToString of the same
// picture, and beside {fmt}'s own copy of a string of the same text. Built
// where {fmt} is found.
#include "picture/fmt.h"
#include "text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace
{

const CPic& FiveMegabytes()
{
    static const CPic s_pic = CPic::FromText(picture_bench::Paragraphs(std::size_t{5} << 20)).Framed();
    return s_pic;
}

void FmtPicture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fmt::format("{}", FiveMegabytes()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FiveMegabytes().GetTextSize()));
}

void ToStringPicture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FiveMegabytes().ToString());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FiveMegabytes().GetTextSize()));
}

void FmtString(benchmark::State& state)
{
    const std::string text = FiveMegabytes().ToString();
    for (auto _ : state)
        benchmark::DoNotOptimize(fmt::format("{}", text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(FmtPicture)->Name("text/fmt/5mb")->Unit(benchmark::kMicrosecond);
BENCHMARK(ToStringPicture)->Name("text/to_string/5mb")->Unit(benchmark::kMicrosecond);
BENCHMARK(FmtString)->Name("text/fmt_of_a_string/5mb")->Unit(benchmark::kMicrosecond);
