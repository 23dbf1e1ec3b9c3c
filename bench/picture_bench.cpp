// Whole programs and each shape's full cycle (build, ToString, drop) beside
// the same bytes written by a hand-written program, or in one call; then
// building, freeing, printing, describing and reading lines of pictures of
// several shapes, each beside diagnostics that measure the library against
// its own plan: building and freeing beside the same allocations alone (see
// build_floor.h), printing and describing beside a walk that reaches every
// node and copies each piece of output (see floor.h), and beside writing the
// same bytes, prepared beforehand, in one call. Reading every line one
// GetLine at a time is measured beside the parts of its search bound: a
// dependent load from memory the size of the picture's heap, one node visit of
// a walk, and printing's cost per byte (report.py puts them together).
#include "build_floor.h"
#include "floor.h"
#include "layout_bench.h"
#include "programs.h"
#include "shapes.h"
#include "table_data.h"
#include "text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <type_traits>

namespace
{
using namespace picture_bench;

struct SShape
{
    // cppcheck-suppress unusedStructMember ; read when the cases are registered
    const char* szName;
    std::function<CPic()> make;
    std::function<CFloorPic()> makeFloor;
    // cppcheck-suppress unusedStructMember ; read by the building and freeing cases
    int nBatch; // pictures built or freed in one sample, so that a sample lasts about a millisecond
};

const std::vector<SShape>& Shapes()
{
    static const std::vector<SShape> s_shapes{
        {"demo", [] { return DemoPicture(); }, [] { return DemoPicture<CFloorPic>(); }, 2048},
        {"demo_stacked_2000", [] { return DemoStacked(2000); }, [] { return DemoStacked<CFloorPic>(2000); }, 8},
        {"stack_left_100k", [] { return StackedLeftDeep(100000); }, [] { return StackedLeftDeep<CFloorPic>(100000); },
         1},
        {"stack_right_100k", [] { return StackedRightDeep(100000); },
         [] { return StackedRightDeep<CFloorPic>(100000); }, 1},
        {"stack_left_1m", [] { return StackedLeftDeep(1000000); }, [] { return StackedLeftDeep<CFloorPic>(1000000); },
         1},
        {"framed_side_by_side_10k", [] { return FramedSideBySide(10000); },
         [] { return FramedSideBySide<CFloorPic>(10000); }, 1},
        {"nested_frames_2000", [] { return NestedFrames(2000); }, [] { return NestedFrames<CFloorPic>(2000); }, 16},
        {"nested_frames_1000", [] { return NestedFrames(1000); }, [] { return NestedFrames<CFloorPic>(1000); }, 32},
        {"nested_frames_300", [] { return NestedFrames(300); }, [] { return NestedFrames<CFloorPic>(300); }, 128},
        {"balanced_2^16", [] { return BalancedTree(16); }, [] { return BalancedTree<CFloorPic>(16); }, 1},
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

// The rows of string pictures that a row crosses, summed over all rows: each
// string picture counted once per path to it.
double StringRowsCrossed(const CPic& pic)
{
    double nRows = 0;
    std::vector<const CPic_Base*> stack{&*pic};
    while (!stack.empty())
    {
        const CPic_Base* const pNode = stack.back();
        stack.pop_back();
        if (const auto* const pString = dynamic_cast<const CPic_String*>(pNode))
            nRows += pString->GetHeight();
        else if (const auto* const pFrame = dynamic_cast<const CPic_Frame*>(pNode))
            stack.push_back(&*pFrame->m_pic);
        else if (const auto* const pVCat = dynamic_cast<const CPic_VCat*>(pNode))
            stack.insert(stack.end(), {&*pVCat->m_pic1, &*pVCat->m_pic2});
        else if (const auto* const pHCat = dynamic_cast<const CPic_HCat*>(pNode))
            stack.insert(stack.end(), {&*pHCat->m_pic1, &*pHCat->m_pic2});
    }
    return nRows;
}

// Every line once, one GetLine at a time, in an order shuffled once. Its
// floor in units (report.py): 2 log2(height) + 8 a row, plus 2 for each
// string picture a row crosses.
void GetLinePicture(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const int nHeight = pic->GetHeight();
    std::vector<int> order(static_cast<std::size_t>(nHeight));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    for (auto _ : state)
        for (const int nLine : order)
            benchmark::DoNotOptimize(pic->GetLine(nLine));
    Finish(state, Printed(pic).size());
    state.counters["units"] = nHeight * (2 * std::log2(nHeight) + 8) + 2 * StringRowsCrossed(pic);
}

// Every line through Lines(), each looked at once; beside it, the reader's
// own cost of taking rows one at a time, timed on rows already in memory.
void LinesPicture(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    for (auto _ : state)
        for (const std::string_view line : pic.Lines())
            benchmark::DoNotOptimize(line.data());
    Finish(state, Printed(pic).size());
}

void LinesReader(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    const std::string strText = pic.ToString();
    std::vector<std::string_view> rows;
    const auto nStride = static_cast<std::size_t>(pic.GetWidth()) + 1;
    for (std::size_t nAt = 0; nAt < strText.size(); nAt += nStride)
        rows.emplace_back(strText.data() + nAt, nStride - 1);
    for (auto _ : state)
        for (const std::string_view line : rows)
            benchmark::DoNotOptimize(line.data());
    Finish(state, strText.size());
}

// The heap a picture takes, about: each distinct node's block and its texts.
std::size_t HeapBytes(const CPic& pic)
{
    std::set<const CPic_Base*> seen;
    std::vector<const CPic_Base*> stack{&*pic};
    std::size_t nBytes = 0;
    while (!stack.empty())
    {
        const CPic_Base* const pNode = stack.back();
        stack.pop_back();
        if (!seen.insert(pNode).second)
            continue;
        if (const auto* const pString = dynamic_cast<const CPic_String*>(pNode))
        {
            nBytes += sizeof(CPic_String) + static_cast<std::size_t>(pString->GetHeight()) * sizeof(std::string);
            for (int i = 0; i < pString->GetHeight(); ++i)
                nBytes += pString->GetText(i).size() > 15 ? pString->GetText(i).size() + 1 : 0;
        }
        else if (const auto* const pFrame = dynamic_cast<const CPic_Frame*>(pNode))
        {
            nBytes += sizeof(CPic_Frame);
            stack.push_back(&*pFrame->m_pic);
        }
        else if (const auto* const pVCat = dynamic_cast<const CPic_VCat*>(pNode))
        {
            nBytes += sizeof(CPic_VCat);
            stack.insert(stack.end(), {&*pVCat->m_pic1, &*pVCat->m_pic2});
        }
        else if (const auto* const pHCat = dynamic_cast<const CPic_HCat*>(pNode))
        {
            nBytes += sizeof(CPic_HCat);
            stack.insert(stack.end(), {&*pHCat->m_pic1, &*pHCat->m_pic2});
        }
    }
    return nBytes;
}

// One unit of GetLine's floor, the first way: a dependent load from memory
// the size of the picture's heap, a pointer chase through a random cycle of
// 64-byte slots.
void GetLineChase(benchmark::State& state, std::size_t nShape)
{
    struct alignas(64) SSlot
    {
        std::size_t nNext;
    };
    const std::size_t nSlots = std::max<std::size_t>(HeapBytes(Shape(nShape)) / sizeof(SSlot), 2);
    std::vector<SSlot> slots(nSlots);
    // Sattolo's shuffle makes one cycle through every slot.
    std::vector<std::size_t> cycle(nSlots);
    std::iota(cycle.begin(), cycle.end(), 0);
    std::mt19937 random(7);
    for (std::size_t i = nSlots - 1; i > 0; --i)
        std::swap(cycle[i], cycle[std::uniform_int_distribution<std::size_t>(0, i - 1)(random)]);
    for (std::size_t i = 0; i < nSlots; ++i)
        slots[cycle[i]].nNext = cycle[(i + 1) % nSlots];
    const std::size_t nSteps = std::min<std::size_t>(nSlots, std::size_t{1} << 20);
    std::size_t nAt = 0;
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < nSteps; ++i)
            nAt = slots[nAt].nNext;
        benchmark::DoNotOptimize(nAt);
    }
    state.counters["steps"] = static_cast<double>(nSteps);
    state.counters["bytes"] = 0;
}

// One unit of GetLine's floor, the other way: a node visit of a walk of the
// same tree, through the public interface, copying nothing.
void GetLineVisit(benchmark::State& state, std::size_t nShape)
{
    const CPic& pic = Shape(nShape);
    CFloor floor(CFloor::EPieces::None, nullptr);
    std::size_t nVisits = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nVisits = floor.Walk(pic));
    state.counters["steps"] = static_cast<double>(nVisits);
    state.counters["bytes"] = 0;
}

// Building a shape from scratch, or freeing it, a batch of pictures a sample:
// the library's handles, or the floor's, built by the same steps.
template <typename TPic>
void MakeBatch(const SShape& shape, std::vector<TPic>& built)
{
    for (TPic& pic : built)
        if constexpr (std::is_same_v<TPic, CPic>)
            pic = shape.make();
        else
            pic = shape.makeFloor();
}

template <typename TPic>
void Build(benchmark::State& state, std::size_t nShape)
{
    const SShape& shape = Shapes()[nShape];
    std::vector<TPic> built(static_cast<std::size_t>(shape.nBatch));
    for (auto _ : state)
    {
        MakeBatch(shape, built);
        state.PauseTiming();
        std::fill(built.begin(), built.end(), TPic());
        state.ResumeTiming();
    }
    state.counters["batch"] = shape.nBatch;
    state.counters["bytes"] = 0;
}

template <typename TPic>
void Free(benchmark::State& state, std::size_t nShape)
{
    const SShape& shape = Shapes()[nShape];
    std::vector<TPic> built(static_cast<std::size_t>(shape.nBatch));
    for (auto _ : state)
    {
        state.PauseTiming();
        MakeBatch(shape, built);
        state.ResumeTiming();
        std::fill(built.begin(), built.end(), TPic());
    }
    state.counters["batch"] = shape.nBatch;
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

// What each form of the handle's interface costs beside the operations it
// stands for, on the same small pictures.
void RegisterForms()
{
    static const CPic s_a{"Paris", " in the", " Spring"};
    static const CPic s_b = CPic{"Hello world"}.Framed();
    const auto form = [](const char* szName, auto make)
    {
        benchmark::RegisterBenchmark(szName,
                                     [make](benchmark::State& state)
                                     {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(make());
                                         state.counters["bytes"] = 0;
                                     });
    };
    form("form/braced_lines/new", [] { return CPic{"Paris", " in the", " Spring"}; });
    form("form/braced_lines/spelled_out",
         []
         {
             const char* const aszLines[] = {"Paris", " in the", " Spring"};
             return CPic(aszLines, 3);
         });
    form("form/framed/new", [] { return s_a.Framed(); });
    form("form/framed/spelled_out",
         []
         {
             CPic pic = s_a;
             pic.Frame();
             return pic;
         });
    form("form/above/new", [] { return Above(s_a, s_b); });
    form("form/above/spelled_out", [] { return CPic(s_a, s_b, true); });
    form("form/above_list_of_4/new", [] { return Above({s_a, s_b, s_a, s_b}); });
    form("form/above_list_of_4/spelled_out", [] { return CPic(CPic(s_a, s_b, true), CPic(s_a, s_b, true), true); });
    form("form/fill_bar_of_16/new", [] { return CPic::Fill('|', 1, 16); });
    form("form/fill_bar_of_16/spelled_out",
         []
         {
             const char* const aszBar[] = {"|", "|", "|", "|", "|", "|", "|", "|",
                                           "|", "|", "|", "|", "|", "|", "|", "|"};
             return CPic(aszBar, 16);
         });
    form("form/to_string/new", [] { return s_b.ToString(); });
    form("form/to_string/spelled_out", [] { return Printed(s_b); });
}

// The UTF-8 table in light borders, its cells read by eEncoding.
CPic EmojiTable(const std::vector<picture_test::TableRow>& rows, CPic_Encoding eEncoding)
{
    CPic_Table table(picture_test::TableHeader());
    table.SetEncoding(eEncoding).SetFrameStyle(CPic_FrameStyle::Light).SetAlign(0, CPic_Align::End);
    table.SetAlign(2, CPic_Align::End);
    for (const picture_test::TableRow& row : rows)
        table.AddRow(row);
    return table.Build();
}

// A table of 100,000 rows of five columns, full cycle (rows added, built,
// ToString, dropped): its names in UTF-8 with light borders, beside the same
// table of ASCII names with the classic border.
void RegisterDisplayTables()
{
    const auto ascii = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::TableRows(100000));
    const auto utf8 = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::Utf8TableRows(100000));
    const auto cycle = [](const std::shared_ptr<const std::vector<picture_test::TableRow>>& rows,
                          CPic (*pfnMake)(const std::vector<picture_test::TableRow>&))
    {
        return [rows, pfnMake](benchmark::State& state)
        {
            std::size_t nBytes = 0;
            for (auto _ : state)
            {
                const std::string text = pfnMake(*rows).ToString();
                nBytes = text.size();
                benchmark::DoNotOptimize(text.data());
            }
            Finish(state, nBytes);
        };
    };
    benchmark::RegisterBenchmark("cycle/table_ascii/100k", cycle(ascii, picture_test::BuilderTable))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cycle/table_utf8_light/100k", cycle(utf8, picture_test::DisplayBuilderTable))
        ->Unit(benchmark::kMillisecond);
    // The graphemes job: the UTF-8 table with emoji sequences among its
    // names, measured a code point at a time and a grapheme cluster at a
    // time; their ratio is the cost of the second rule.
    const auto emoji = [utf8]
    {
        static const char* const kEmoji[] = {"\U0001F1E8\U0001F1ED", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                                             "\U0001F44D\U0001F3FD", "\u2764\uFE0F",
                                             "\u2600\uFE0F",         "\U0001F1EF\U0001F1F5"};
        auto rows = std::make_shared<std::vector<picture_test::TableRow>>(*utf8);
        std::size_t nAt = 0;
        for (picture_test::TableRow& row : *rows)
            row[1] = std::string(kEmoji[nAt++ % std::size(kEmoji)]) + " " + row[1];
        return std::shared_ptr<const std::vector<picture_test::TableRow>>(std::move(rows));
    }();
    benchmark::RegisterBenchmark("cycle/table_emoji_utf8/100k",
                                 cycle(emoji, [](const std::vector<picture_test::TableRow>& rows)
                                       { return EmojiTable(rows, CPic_Encoding::Utf8); }))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cycle/table_emoji_graphemes/100k",
                                 cycle(emoji, [](const std::vector<picture_test::TableRow>& rows)
                                       { return EmojiTable(rows, CPic_Encoding::Utf8Graphemes); }))
        ->Unit(benchmark::kMillisecond);
    // The colour job: the same ASCII table with one column bold green, a
    // style of the column drawn as styled runs; its ratio to table_ascii is
    // the cost of the colour.
    benchmark::RegisterBenchmark("cycle/table_colour_column/100k",
                                 cycle(ascii,
                                       [](const std::vector<picture_test::TableRow>& rows)
                                       {
                                           CPic_Table table(picture_test::TableHeader());
                                           table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End);
                                           table.SetColumnStyle(3, CPic_Style().Fg(CPic_Color::Green).Bold());
                                           for (const picture_test::TableRow& row : rows)
                                               table.AddRow(row);
                                           return table.Build();
                                       }))
        ->Unit(benchmark::kMillisecond);
    // The same colour as it had to be written before columns had styles: a
    // styled picture for each cell of the column.
    benchmark::RegisterBenchmark(
        "cycle/table_colour_cells/100k",
        cycle(ascii,
              [](const std::vector<picture_test::TableRow>& rows)
              {
                  CPic_Table table(picture_test::TableHeader());
                  table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End);
                  const CPic_Style style = CPic_Style().Fg(CPic_Color::Green).Bold();
                  for (const picture_test::TableRow& row : rows)
                      table.AddRow({row[0], row[1], row[2], CPic(row[3]).Styled(style), row[4]});
                  return table.Build();
              }))
        ->Unit(benchmark::kMillisecond);
}

// A table of five one-line columns: its rows added, built and printed, beside
// the same text made by hand as one string picture per column; and a table
// whose every cell is a two-line picture.
// Rows added and the builder dropped, nothing built: each row as a list of
// cells, AddRow({a, b, c, d, e}), beside the same row as a range.
void RegisterAddingRows()
{
    const auto rows = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::TableRows(100000));
    for (const bool bList : {true, false})
        benchmark::RegisterBenchmark(bList ? "table/add_list/100k" : "table/add_range/100k",
                                     [rows, bList](benchmark::State& state)
                                     {
                                         for (auto _ : state)
                                         {
                                             CPic_Table table(picture_test::TableHeader());
                                             for (const picture_test::TableRow& row : *rows)
                                                 if (bList)
                                                     table.AddRow({row[0], row[1], row[2], row[3], row[4]});
                                                 else
                                                     table.AddRow(row);
                                             benchmark::DoNotOptimize(&table);
                                         }
                                         state.counters["bytes"] = 0;
                                     })
            ->Unit(benchmark::kMicrosecond);
}

void RegisterTables()
{
    for (const int nRows : {10000, 100000})
    {
        const std::string strRows = nRows == 10000 ? "10k" : "100k";
        const auto rows = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::TableRows(nRows));
        const auto table = [rows](CPic (*pfnMake)(const std::vector<picture_test::TableRow>&))
        {
            return [rows, pfnMake](benchmark::State& state)
            {
                CReusedStream stream;
                std::size_t nBytes = 0;
                for (auto _ : state)
                {
                    std::ostream& os = stream.Fresh();
                    os << pfnMake(*rows);
                    nBytes = static_cast<std::size_t>(os.tellp());
                }
                Finish(state, nBytes);
            };
        };
        benchmark::RegisterBenchmark(("table/builder/" + strRows).c_str(), table(picture_test::BuilderTable))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("table/hand_made/" + strRows).c_str(), table(picture_test::HandMadeTable))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("table/builder_ruled/" + strRows).c_str(), table(picture_test::RuledBuilderTable))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("table/builder/pictures_2_lines_10k",
                                 [](benchmark::State& state)
                                 {
                                     const CPic cell{"ab", "c"};
                                     CReusedStream stream;
                                     for (auto _ : state)
                                     {
                                         CPic_Table table{"a", "b", "c", "d", "e"};
                                         for (int i = 0; i < 10000; ++i)
                                             table.AddRow({cell, cell, cell, cell, cell});
                                         stream.Fresh() << table.Build();
                                     }
                                     state.counters["bytes"] = 0;
                                 })
        ->Unit(benchmark::kMicrosecond);
}

// Makes a picture of a text, measured by the bytes of the text.
void RegisterText(const char* szName, const std::shared_ptr<const std::string>& text,
                  CPic (*pfnMake)(const std::string&))
{
    benchmark::RegisterBenchmark(szName,
                                 [text, pfnMake](benchmark::State& state)
                                 {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(pfnMake(*text));
                                     state.SetBytesProcessed(state.iterations() *
                                                             static_cast<std::int64_t>(text->size()));
                                 })
        ->Unit(benchmark::kMicrosecond);
}

// Wrapping 10 MB of paragraphs at 72 columns beside taking the same text's
// lines as they are, and beside taking the wrapped picture's own lines as
// they are: the heap blocks of its lines are what wrapping must make too.
void RegisterText()
{
    const auto text = std::make_shared<const std::string>(Paragraphs(std::size_t{10} << 20));
    const auto wrapped = std::make_shared<const std::string>(CPic::Wrapped(*text, 72).ToString());
    RegisterText("text/wrapped/10mb", text, [](const std::string& strText) { return CPic::Wrapped(strText, 72); });
    RegisterText("text/from_text_of_the_lines/10mb", wrapped,
                 [](const std::string& strText) { return CPic::FromText(strText); });
    RegisterText("text/from_text/10mb", text, [](const std::string& strText) { return CPic::FromText(strText); });
}

// A whole program, input to returned text with everything dropped, written
// with the library and by hand; both must give the same bytes.
void RegisterProgram(const std::string& strName, const std::function<std::string()>& byLibrary,
                     const std::function<std::string()>& byHand)
{
    const auto program = [](std::function<std::string()> run, std::function<std::string()> other)
    {
        return [run = std::move(run), other = std::move(other)](benchmark::State& state)
        {
            const std::string strBytes = run();
            if (strBytes != other())
            {
                state.SkipWithError("the library and the hand-written program differ");
                return;
            }
            for (auto _ : state)
                benchmark::DoNotOptimize(run());
            Finish(state, strBytes.size());
        };
    };
    benchmark::RegisterBenchmark(("program/library/" + strName).c_str(), program(byLibrary, byHand))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("program/by_hand/" + strName).c_str(), program(byHand, byLibrary))
        ->Unit(benchmark::kMicrosecond);
}

// A whole program that writes a file, with the library and by hand, each to
// a file of its own; both files must hold the same bytes.
void RegisterFileProgram(const std::string& strName, const std::function<void(const std::string&)>& byLibrary,
                         const std::function<void(const std::string&)>& byHand)
{
    const auto pathOf = [strName](const char* szWho)
    { return (std::filesystem::temp_directory_path() / ("picture_bench_" + strName + "_" + szWho + ".txt")).string(); };
    const auto program = [pathOf](std::function<void(const std::string&)> run,
                                  std::function<void(const std::string&)> other, const char* szWho)
    {
        return [run = std::move(run), other = std::move(other), strPath = pathOf(szWho),
                strOther = pathOf("check")](benchmark::State& state)
        {
            const auto contents = [](const std::string& strFile)
            {
                std::ifstream file(strFile, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            };
            run(strPath);
            other(strOther);
            const std::string strBytes = contents(strPath);
            const bool bSame = strBytes == contents(strOther);
            std::filesystem::remove(strOther);
            if (!bSame)
            {
                state.SkipWithError("the library and the hand-written program differ");
                return;
            }
            for (auto _ : state)
                run(strPath);
            std::filesystem::remove(strPath);
            Finish(state, strBytes.size());
        };
    };
    benchmark::RegisterBenchmark(("program/library/" + strName).c_str(), program(byLibrary, byHand, "library"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("program/by_hand/" + strName).c_str(), program(byHand, byLibrary, "by_hand"))
        ->Unit(benchmark::kMillisecond);
}

// A program's floor (programs.h), in the same run as the program.
void RegisterFloor(const std::string& strName, std::function<std::string()> floor)
{
    benchmark::RegisterBenchmark(("program/floor/" + strName).c_str(),
                                 [floor = std::move(floor)](benchmark::State& state)
                                 {
                                     std::size_t nBytes = 0;
                                     for (auto _ : state)
                                     {
                                         const std::string strBytes = floor();
                                         nBytes = strBytes.size();
                                         benchmark::DoNotOptimize(strBytes.data());
                                     }
                                     Finish(state, nBytes);
                                 })
        ->Unit(benchmark::kMicrosecond);
}

void RegisterPrograms()
{
    const auto rows = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::TableRows(100000));
    for (const bool bRowRules : {false, true})
        RegisterProgram(
            bRowRules ? "table_ruled_100k" : "table_100k",
            [rows, bRowRules] { return TableByLibrary(*rows, bRowRules); },
            [rows, bRowRules] { return TableByHand(*rows, bRowRules); });
    const auto utf8 = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::Utf8TableRows(100000));
    RegisterProgram(
        "table_utf8_light_100k", [utf8] { return Utf8TableByLibrary(*utf8); },
        [utf8] { return Utf8TableByHand(*utf8); });
    const auto million = std::make_shared<const std::vector<picture_test::TableRow>>(picture_test::TableRows(1000000));
    RegisterFileProgram(
        "table_to_file_1m", [million](const std::string& strPath) { TableToFileByLibrary(*million, strPath); },
        [million](const std::string& strPath) { TableToFileByHand(*million, strPath); });
    const auto lines = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < 100000; ++i)
        lines->push_back(LineText(i));
    RegisterProgram(
        "stack_framed_100k", [lines] { return StackByLibrary(*lines); }, [lines] { return StackByHand(*lines); });
    RegisterFloor("stack_framed_100k", [lines, bytes = std::make_shared<const std::string>(StackByHand(*lines))]
                  { return StackFloor(*lines, *bytes); });
    const auto names = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < 10000; ++i)
        names->push_back("#" + std::to_string(i));
    RegisterProgram(
        "row_of_framed_10k", [names] { return RowByLibrary(*names); }, [names] { return RowByHand(*names); });
    RegisterFloor("row_of_framed_10k", [names, bytes = std::make_shared<const std::string>(RowByHand(*names))]
                  { return RowFloor(*names, *bytes); });
}

// Each shape's full cycle, built, turned into its text and dropped, beside
// writing the same bytes into a fresh string in one call.
void RegisterCycles()
{
    for (std::size_t i = 0; i < Shapes().size(); ++i)
    {
        const SShape& shape = Shapes()[i];
        benchmark::RegisterBenchmark((std::string("cycle/picture/") + shape.szName).c_str(),
                                     [&shape](benchmark::State& state)
                                     {
                                         for (auto _ : state)
                                             for (int n = 0; n < shape.nBatch; ++n)
                                                 benchmark::DoNotOptimize(shape.make().ToString());
                                         state.counters["batch"] = shape.nBatch;
                                         state.counters["bytes"] = 0;
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("cycle/bytes/") + shape.szName).c_str(),
                                     [&shape, i](benchmark::State& state)
                                     {
                                         const std::string strBytes = Shape(i).ToString();
                                         for (auto _ : state)
                                             for (int n = 0; n < shape.nBatch; ++n)
                                                 benchmark::DoNotOptimize(std::string(strBytes));
                                         state.counters["batch"] = shape.nBatch;
                                         state.counters["bytes"] = 0;
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

void RegisterAll()
{
    using Case = void (*)(benchmark::State&, std::size_t);
    const std::pair<const char*, Case> cases[] = {
        {"build/picture", Build<CPic>},        {"build/floor", Build<CFloorPic>},   {"free/picture", Free<CPic>},
        {"free/floor", Free<CFloorPic>},       {"print/bytes", PrintBytes},         {"print/floor", PrintFloor},
        {"print/picture", PrintPicture},       {"describe/bytes", DescribeBytes},   {"describe/floor", DescribeFloor},
        {"describe/picture", DescribePicture}, {"getline/picture", GetLinePicture}, {"getline/chase", GetLineChase},
        {"getline/visit", GetLineVisit},       {"lines/picture", LinesPicture},     {"lines/reader", LinesReader},
    };
    benchmark::RegisterBenchmark("compose/copy_and_drop/handle", CopyHandle);
    RegisterForms();
    RegisterTables();
    RegisterAddingRows();
    RegisterDisplayTables();
    RegisterLayoutBenchmarks();
    RegisterText();
    RegisterPrograms();
    RegisterCycles();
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
