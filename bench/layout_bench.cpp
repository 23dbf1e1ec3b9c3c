#include "layout_bench.h"

#include "picture/picture.h"
#include "table_data.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace
{

// The rows of the table benchmarks with their amount a floating-point number
// and a rate beside it (the amount per 1,000) in place of the date.
struct SNumberRow
{
    long long nId;
    std::string strName;
    double amount;
    double rate;
    std::string strStatus;
};

std::vector<SNumberRow> NumberRows(int nRows)
{
    std::vector<SNumberRow> rows;
    for (const picture_test::TableRow& row : picture_test::TableRows(nRows))
    {
        const double amount = std::stod(row[2]);
        rows.push_back(SNumberRow{std::stoll(row[0]), row[1], amount, amount / 1000, row[4]});
    }
    return rows;
}

// Every 100 rows a total row: spanning the id and the name, right-aligned,
// with two decimals in the amount and the rate (bFormats), or the same
// cells each in its own column, in the numbers' shortest forms.
CPic NumberTable(const std::vector<SNumberRow>& rows, bool bFormats)
{
    CPic_Table table{"id", "name", "amount", "rate", "status"};
    table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End).SetAlign(3, CPic_Align::End);
    if (bFormats)
        table.SetPrecision(2, 2).SetPrecision(3, 2);
    double total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const SNumberRow& row = rows[i];
        table.AddRow({row.nId, row.strName, row.amount, row.rate, row.strStatus});
        total += row.amount;
        if ((i + 1) % 100 != 0)
            continue;
        if (bFormats)
            table.AddRow({CPic_Cell("total").Span(2).Aligned(CPic_Align::End), total, total / 1000, ""});
        else
            table.AddRow({"", "total", total, total / 1000, ""});
        total = 0;
    }
    return table.Build();
}

// Pictures of one to four columns and one or two rows, in turn.
std::vector<CPic> Pieces(int nCount)
{
    static const CPic kPieces[] = {CPic("a"), CPic{"bb", "b"}, CPic("ccc"), CPic{"dddd", "dd"}};
    std::vector<CPic> pieces;
    pieces.reserve(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        pieces.push_back(kPieces[i % 4]);
    return pieces;
}

// The rows of 100 pictures each joined by hand, then stacked: a grid's floor.
CPic RowsByHand(const std::vector<CPic>& pieces)
{
    std::vector<CPic> rows;
    for (std::size_t i = 0; i < pieces.size(); i += 100)
        rows.push_back(Beside(std::vector<CPic>(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                                                pieces.begin() + static_cast<std::ptrdiff_t>(i + 100))));
    return Above(rows);
}

int WidthOf(const std::vector<CPic>& pieces)
{
    return std::accumulate(pieces.begin(), pieces.end(), 0,
                           [](int nSum, const CPic& pic) { return nSum + pic.GetWidth(); });
}

// Made, printed to a string and dropped, as a program does.
template <typename FMake>
void Cycle(benchmark::State& state, FMake make)
{
    std::size_t nBytes = 0;
    for (auto _ : state)
    {
        const std::string text = make().ToString();
        nBytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(nBytes);
}

} // namespace

void RegisterLayoutBenchmarks()
{
    const auto rows = std::make_shared<const std::vector<SNumberRow>>(NumberRows(100000));
    benchmark::RegisterBenchmark("cycle/table_numbers/100k", [rows](benchmark::State& state)
                                 { Cycle(state, [&] { return NumberTable(*rows, false); }); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cycle/table_spans_precision/100k", [rows](benchmark::State& state)
                                 { Cycle(state, [&] { return NumberTable(*rows, true); }); })
        ->Unit(benchmark::kMillisecond);

    const auto pieces = std::make_shared<const std::vector<CPic>>(Pieces(10000));
    benchmark::RegisterBenchmark(
        "cycle/grid/10k", [pieces](benchmark::State& state)
        { Cycle(state, [&] { return Grid(*pieces, 100, 0, 0, CPic_Align::Start, CPic_Align::Start); }); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("cycle/grid_by_hand/10k", [pieces](benchmark::State& state)
                                 { Cycle(state, [&] { return RowsByHand(*pieces); }); })
        ->Unit(benchmark::kMicrosecond);
    const int nSpread = WidthOf(*pieces) + 3 * 10000;
    benchmark::RegisterBenchmark("cycle/spread/10k", [pieces, nSpread](benchmark::State& state)
                                 { Cycle(state, [&] { return Spread(*pieces, nSpread); }); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("cycle/beside_gap/10k", [pieces](benchmark::State& state)
                                 { Cycle(state, [&] { return Beside(*pieces, CPic_Align::Start, 3); }); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("cycle/beside/10k",
                                 [pieces](benchmark::State& state) { Cycle(state, [&] { return Beside(*pieces); }); })
        ->Unit(benchmark::kMicrosecond);
}
