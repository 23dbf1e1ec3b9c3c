// The heap that printing needs beyond the picture's own, counted by a
// replacement operator new: the band of rows it renders at a time (512 KiB of
// whole rows, or one row where a row is longer), plus a part (32 bytes; the
// bounds allow 64, as the renderer's stack may hold twice its count) for each
// part that waits while another is drawn, whatever the length of the output. Each
// shape is held to its own figure, so that doubling any of it fails. This
// program has a test binary of its own so that the replacement counts nothing else.
#include "counting_heap.h"
#include "table_data.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <ostream>
#include <streambuf>

namespace
{

using Heap = picture_test::CCountingHeap;

// A stream that keeps nothing of what it is given.
class CDiscard final : public std::streambuf
{
protected:
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    std::streamsize xsputn(const char* /*pText*/, std::streamsize nCount) override { return nCount; }
};

struct SShape : picture_test::SNamedCase
{
    CPic (*make)();
    int nWaiting; // parts that may wait at once: about the depth of the tree's forks
};

using picture_test::OneLine;

CPic Doubled(CPic pic, int nTimes, bool bVertical)
{
    for (int i = 0; i < nTimes; ++i)
        pic = CPic(pic, pic, bVertical);
    return pic;
}

CPic FramedX() { return picture_test::Framed(OneLine("x")); }

const SShape kShapes[] = {
    {"a framed x stacked on itself by doubling 20 times", [] { return Doubled(FramedX(), 20, true); }, 22},
    {"one line side by side with itself by doubling 22 times", [] { return Doubled(OneLine("x"), 22, false); }, 23},
    {"16 lines of 4 MiB each",
     [] { return picture_test::MakePic(std::vector<std::string>(16, std::string(4 << 20, 'w'))); }, 0},
    {"a framed 3-line picture doubled side by side 16 times, that stacked 6 times",
     []
     {
         CPic pic = picture_test::MakePic({"abc", "d", "ef"});
         pic.Frame();
         return Doubled(Doubled(pic, 16, false), 6, true);
     },
     24},
    {"1,000,000 lines stacked one at a time",
     []
     {
         CPic pic = OneLine("line 0");
         for (int i = 1; i < 1000000; ++i)
             pic = CPic(pic, OneLine("line " + std::to_string(i)), true);
         return pic;
     },
     2},
    {"100,000 lines side by side, each new one on the left",
     []
     {
         CPic pic = OneLine("x 0");
         for (int i = 1; i < 100000; ++i)
             pic = CPic(OneLine("x " + std::to_string(i)), pic, false);
         return pic;
     },
     2},
};

class CPrintMemoryTest : public testing::TestWithParam<SShape>
{
};

// The bytes of a band of whole rows nStride bytes apart: 512 KiB of them, or one row.
std::size_t BandBytes(const CPic& pic, std::size_t nStride)
{
    const auto nHeight = static_cast<std::size_t>(pic->GetHeight());
    return std::min(std::max<std::size_t>((std::size_t{512} << 10) / nStride, 1), nHeight) * nStride;
}

TEST_P(CPrintMemoryTest, ExtraHeapIsTheBandNotTheOutput)
{
    const SShape& shape = GetParam();
    const CPic pic = shape.make();
    const auto nRowBytes = static_cast<std::size_t>(pic->GetWidth()) + 1;
    // A band of up to 2 KiB is kept on the call stack.
    const std::size_t nBand = BandBytes(pic, nRowBytes) > 2048 ? BandBytes(pic, nRowBytes) : 0;
    const std::size_t nBound = nBand + 64 * static_cast<std::size_t>(shape.nWaiting);

    CDiscard discard;
    std::ostream os(&discard);
    const std::size_t nBefore = Heap::ResetPeak();
    os << pic;
    const std::size_t nExtra = Heap::Peak() - nBefore;

    EXPECT_TRUE(os.good());
    EXPECT_EQ(Heap::InUse(), nBefore) << "printing keeps nothing";
    // cppcheck-suppress unsignedPositive ; a comparison of two sizes, not a sign test
    EXPECT_LE(nExtra, nBound) << shape.szName << ": output " << nRowBytes * static_cast<std::size_t>(pic->GetHeight())
                              << " bytes";
    RecordProperty("peak_extra_bytes", std::to_string(nExtra));
}

// Reading every line through Lines() holds a band, as printing does, and two
// while a step draws the next aside.
TEST_P(CPrintMemoryTest, ReadingLinesHoldsTheBandNotThePicture)
{
    const SShape& shape = GetParam();
    const CPic pic = shape.make();
    const auto nWidth = static_cast<std::size_t>(pic->GetWidth());
    const auto nHeight = static_cast<std::size_t>(pic->GetHeight());
    // Two bands and the blocks that share them between iterators.
    const std::size_t nBound = 2 * (BandBytes(pic, nWidth) + 128) + 64 * static_cast<std::size_t>(shape.nWaiting);

    const std::size_t nBefore = Heap::ResetPeak();
    std::size_t nRows = 0;
    std::size_t nBytes = 0;
    for (const std::string_view line : pic.Lines())
    {
        ++nRows;
        nBytes += line.size();
    }
    const std::size_t nExtra = Heap::Peak() - nBefore;
    EXPECT_EQ(nRows, nHeight);
    EXPECT_EQ(nBytes, nRows * nWidth);
    EXPECT_EQ(Heap::InUse(), nBefore) << "reading keeps nothing";
    // cppcheck-suppress unsignedPositive ; a comparison of two sizes, not a sign test
    EXPECT_LE(nExtra, nBound) << shape.szName;
    RecordProperty("peak_extra_bytes", std::to_string(nExtra));
}

// ToString allocates its result once, at its exact size (as the standard
// library rounds a string's capacity), and nothing else.
TEST_P(CPrintMemoryTest, ToStringIsOneAllocationOfTheTextsSize)
{
    const CPic pic = GetParam().make();
    const std::size_t nBefore = Heap::ResetPeak();
    const std::size_t nAllocationsBefore = Heap::Allocations();
    const std::string text = pic.ToString();
    EXPECT_EQ(Heap::Allocations() - nAllocationsBefore, 1U);
    // cppcheck-suppress unsignedLessThanZero ; a comparison of two sizes, not a sign test
    EXPECT_GE(Heap::Peak() - nBefore, text.size() + 1);
    // cppcheck-suppress unsignedPositive ; a comparison of two sizes, not a sign test
    EXPECT_LE(Heap::Peak() - nBefore, text.size() + 32);
    EXPECT_EQ(text.size(),
              static_cast<std::size_t>(pic->GetHeight()) * (static_cast<std::size_t>(pic->GetWidth()) + 1));
}

// Past 32 parts waiting at once the renderer's stack spills to the heap, once
// for up to 288: a row of frames each added on the left keeps one part a frame waiting.
TEST(ToStringMemory, ManyPartsWaitingCostOneMoreAllocation)
{
    for (const auto& [nFrames, nAllocations] : {std::pair{30, 1U}, std::pair{40, 2U}, std::pair{250, 2U}})
    {
        CPic row = picture_test::Framed(OneLine("x"));
        for (int i = 1; i < nFrames; ++i)
            row = Beside(picture_test::Framed(OneLine("x")), row);
        const std::size_t nAllocationsBefore = Heap::Allocations();
        const std::string text = row.ToString();
        EXPECT_EQ(Heap::Allocations() - nAllocationsBefore, nAllocations) << nFrames << " frames";
        EXPECT_EQ(text.size(), 3 * (3 * static_cast<std::size_t>(nFrames) + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CPrintMemoryTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<SShape>& testInfo)
                         { return "Shape" + std::to_string(testInfo.index); });

// Display pictures print by rows of their own byte lengths, gathered into a
// band of at most 512 KiB of whole rows (or one longer row), and reading
// lines keeps where each row ends.
struct SDisplayShape : picture_test::SNamedCase
{
    CPic (*make)();
};

const SDisplayShape kDisplayShapes[] = {
    {"DisplayTableOf100000Rows", [] { return picture_test::DisplayBuilderTable(picture_test::Utf8TableRows(100000)); }},
    {"Utf8LinesStackedOneAtATime",
     []
     {
         CPic pic = CPic::Utf8("東京 0");
         for (int i = 1; i < 300000; ++i)
             pic = CPic(pic, CPic::Utf8("Zürich " + std::to_string(i)), true);
         return pic;
     }},
    {"StyledRowsInARoundedFrame",
     []
     {
         const CPic row = Beside(CPic::Utf8("Αθήνα ").Styled(CPic_Style().Fg(CPic_Color::Blue)), CPic::Fill("█", 40, 1))
                              .Styled(CPic_Style().Bold());
         CPic pic = row;
         for (int i = 0; i < 17; ++i)
             pic = Above(pic, pic);
         return pic.Framed(CPic_FrameStyle::Rounded);
     }},
    // Rows of many more bytes than columns: a band sized by columns would hold the whole text.
    {"ColumnsOfStyledCells",
     []
     {
         std::vector<CPic> columns;
         columns.reserve(100);
         for (int i = 0; i < 100; ++i)
             columns.push_back(CPic(std::vector<std::string>(5000, "x"))
                                   .Styled(CPic_Style().Fg(CPic_Color::Rgb(static_cast<std::uint8_t>(i), 128, 200))));
         return Beside(columns);
     }},
};

class CDisplayMemoryTest : public testing::TestWithParam<SDisplayShape>
{
};

constexpr std::size_t kDisplayBand = std::size_t{512} << 10;

TEST_P(CDisplayMemoryTest, PrintingHoldsABandNotTheText)
{
    const CPic pic = GetParam().make();
    const std::size_t nText = pic.GetTextSize();
    ASSERT_GT(nText, 8 * kDisplayBand) << "the text must be far larger than a band";
    CDiscard discard;
    std::ostream os(&discard);
    const std::size_t nBefore = Heap::ResetPeak();
    os << pic;
    const std::size_t nExtra = Heap::Peak() - nBefore;
    EXPECT_TRUE(os.good());
    EXPECT_EQ(Heap::InUse(), nBefore) << "printing keeps nothing";
    // The band and the row written aside (a row here is at most a few KiB).
    EXPECT_LE(nExtra, kDisplayBand + 8192) << "text " << nText << " bytes";
    RecordProperty("peak_extra_bytes", std::to_string(nExtra));
}

TEST_P(CDisplayMemoryTest, ReadingLinesHoldsBandsNotThePicture)
{
    const CPic pic = GetParam().make();
    const std::size_t nBefore = Heap::ResetPeak();
    const CPic_Lines lines = pic.Lines();
    const std::size_t nBytes =
        std::accumulate(lines.begin(), lines.end(), std::size_t{0},
                        [](std::size_t nSum, std::string_view line) { return nSum + line.size() + 1; });
    const std::size_t nExtra = Heap::Peak() - nBefore;
    EXPECT_EQ(nBytes, pic.GetTextSize());
    EXPECT_EQ(Heap::InUse(), nBefore) << "reading keeps nothing";
    // Two bands while a step draws the next aside, each of the rows within
    // kDisplayBand bytes (at most 256 of them, 8 bytes each to end), and a
    // row written aside.
    EXPECT_LE(nExtra, 2 * (kDisplayBand + std::size_t{8} * 256 + 8192));
    RecordProperty("peak_extra_bytes", std::to_string(nExtra));
}

TEST_P(CDisplayMemoryTest, ToStringIsOneAllocationOfTheTextsSize)
{
    const CPic pic = GetParam().make();
    const std::size_t nAllocationsBefore = Heap::Allocations();
    const std::string text = pic.ToString();
    EXPECT_EQ(Heap::Allocations() - nAllocationsBefore, 1U);
    EXPECT_EQ(text.size(), pic.GetTextSize());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CDisplayMemoryTest, testing::ValuesIn(kDisplayShapes), picture_test::SCaseName());

// Adding the rows, building and printing a table of 100,000 rows and five
// columns takes at most 2.5 times the peak heap of the same text made by hand
// as one string picture per column.
TEST(TableMemory, BuilderPeakHeapIsWithinTwoAndAHalfTimesTheHandMadeForms)
{
    const std::vector<picture_test::TableRow> rows = picture_test::TableRows(100000);
    CDiscard discard;
    std::ostream os(&discard);
    const auto peakOf = [&](CPic (*pfnMake)(const std::vector<picture_test::TableRow>&))
    {
        const std::size_t nBefore = Heap::ResetPeak();
        os << pfnMake(rows);
        return Heap::Peak() - nBefore;
    };
    const std::size_t nHandMade = peakOf(picture_test::HandMadeTable);
    const std::size_t nBuilder = peakOf(picture_test::BuilderTable);
    EXPECT_LE(static_cast<double>(nBuilder), 2.5 * static_cast<double>(nHandMade));
    RecordProperty("hand_made_peak_bytes", std::to_string(nHandMade));
    RecordProperty("builder_peak_bytes", std::to_string(nBuilder));
}

// A rule after every row costs the separators a few repeated pieces, not a
// line slot a row reserved for each of them: the ruled table of 100,000 rows
// and five columns peaks within 1.7 times the plain one (1.6 as measured;
// the columns' rule lines are the rest, and reserving for the separators as
// well took it to 1.8).
TEST(TableMemory, RowRulesReserveNothingInProportionToTheRows)
{
    const std::vector<picture_test::TableRow> rows = picture_test::TableRows(100000);
    CDiscard discard;
    std::ostream os(&discard);
    const auto peakOf = [&](bool bRowRules)
    {
        const std::size_t nBefore = Heap::ResetPeak();
        os << picture_test::BuilderTable(rows, bRowRules);
        return Heap::Peak() - nBefore;
    };
    const std::size_t nPlain = peakOf(false);
    const std::size_t nRuled = peakOf(true);
    EXPECT_LE(static_cast<double>(nRuled), 1.7 * static_cast<double>(nPlain));
    RecordProperty("plain_peak_bytes", std::to_string(nPlain));
    RecordProperty("ruled_peak_bytes", std::to_string(nRuled));
}

// A table's columns of one-line cells are drawn from the builder's texts, so
// building 100,000 rows of five, with a rule after each, makes under a
// hundred blocks and holds little, and printing holds a band: placed line by line,
// each column made a line string a row (300,076 blocks, 36.6 MB kept).
TEST(TableMemory, BuildingColumnsOfOneLineCellsMakesNoStringARow)
{
    const std::vector<picture_test::TableRow> rows = picture_test::TableRows(100000);
    CPic_Table table(picture_test::TableHeader());
    table.SetAlign(0, CPic_Align::End).SetRowRules(true);
    for (const picture_test::TableRow& row : rows)
        table.AddRow(row);
    const std::size_t nBefore = Heap::Allocations();
    const std::size_t nHeld = Heap::InUse();
    const CPic pic = table.Build();
    const std::size_t nBlocks = Heap::Allocations() - nBefore;
    const std::size_t nKept = Heap::InUse() - nHeld;
    EXPECT_LE(nBlocks, 1000U);
    EXPECT_LE(nKept, std::size_t{1} << 20);
    CDiscard discard;
    std::ostream os(&discard);
    os << pic;
    EXPECT_EQ(pic.GetHeight(), 2 * 100001 + 1);
    RecordProperty("build_blocks", std::to_string(nBlocks));
    RecordProperty("build_kept_bytes", std::to_string(nKept));
}

// A million rows added, built and written: the heap beyond the rows' own
// data peaks within 1.1 times what the builder's store holds, as the built
// table draws from the store and printing holds a band.
TEST(TableMemory, AMillionRowsPeakAtTheStore)
{
    const std::vector<picture_test::TableRow> rows = picture_test::TableRows(1000000);
    CDiscard discard;
    std::ostream os(&discard);
    const std::size_t nBefore = Heap::ResetPeak();
    std::size_t nStore = 0;
    {
        CPic_Table table(picture_test::TableHeader());
        table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End);
        for (const picture_test::TableRow& row : rows)
            table.AddRow(row);
        nStore = Heap::InUse() - nBefore;
        os << table.Build();
    }
    const std::size_t nPeak = Heap::Peak() - nBefore;
    EXPECT_LE(static_cast<double>(nPeak), 1.1 * static_cast<double>(nStore));
    RecordProperty("store_bytes", std::to_string(nStore));
    RecordProperty("peak_bytes", std::to_string(nPeak));
}

// The heap a picture holds while it lives: what making it leaves in use.
template <typename FMake>
std::size_t HeldBy(FMake&& make, CPic& pic)
{
    const std::size_t nBefore = Heap::InUse();
    pic = make();
    return Heap::InUse() - nBefore;
}

struct SSmallCase : picture_test::SNamedCase
{
    CPic (*make)();
    std::size_t nBound;
};

// Blocks of any size are held in a few nodes, and printing still writes every byte.
const SSmallCase kSmallCases[] = {
    {"BlankOfIntMaxByIntMax", [] { return CPic::Blank(INT_MAX, INT_MAX); }, 64 << 10},
    {"FillOfAGibibyteByTwo", [] { return CPic::Fill('x', 1 << 30, 2); }, 64 << 10},
    {"AlignedIntoAGibibyteSquare",
     [] { return CPic{"a"}.Aligned(1 << 30, 1 << 30, CPic_Align::Center, CPic_Align::End); }, 64 << 10},
    {"BlankOfAGigabyteRow", [] { return CPic::Blank(1000000000, 1); }, 64 << 10},
    {"TitledFrameOfAGibibyteWideBlank", [] { return CPic::Blank(1 << 30, 3).Framed("wide"); }, 64 << 10},
};

class CSmallPictureTest : public testing::TestWithParam<SSmallCase>
{
};

TEST_P(CSmallPictureTest, HoldsLittleHeap)
{
    CPic pic;
    const std::size_t nHeld = HeldBy(GetParam().make, pic);
    EXPECT_LE(nHeld, GetParam().nBound);
    RecordProperty("held_bytes", std::to_string(nHeld));
}

INSTANTIATE_TEST_SUITE_P(Blocks, CSmallPictureTest, testing::ValuesIn(kSmallCases), picture_test::SCaseName());

TEST(SmallPictureMemory, PrintingABlankOfFewNodesWritesEveryByte)
{
    const CPic pic = CPic::Blank(10000000, 3);
    std::size_t nBytes = 0;
    std::size_t nBlanks = 0;
    for (const std::string_view line : pic.Lines())
    {
        nBytes += line.size();
        nBlanks += static_cast<std::size_t>(std::count(line.begin(), line.end(), ' '));
    }
    EXPECT_EQ(nBytes, 30000000U);
    EXPECT_EQ(nBlanks, nBytes);
}

// A tall row costs the table a few nodes for its separators, fills and
// blank cells, not a string a row: Build holds about what its cells hold.
TEST(TableMemory, TallRowHoldsAboutWhatItsCellsHold)
{
    const CPic tall = CPic::Blank(1, 20000000);
    CPic_Table table{"h", "i"};
    table.SetVerticalAlign(1, CPic_Align::Center).AddRow({tall, "x"}).AddRow({"y", tall});
    const std::size_t nBefore = Heap::ResetPeak();
    CPic built = table.Build();
    // cppcheck-suppress unsignedPositive ; a comparison of two sizes, not a sign test
    EXPECT_LE(Heap::Peak() - nBefore, std::size_t{16} << 20);
    EXPECT_EQ(built.GetHeight(), 40000004);
    RecordProperty("build_peak_bytes", std::to_string(Heap::Peak() - nBefore));
}

// What making a picture of a large input takes at its peak and keeps, beyond
// the input: each about what the picture shows in bytes of its own, and wide
// blanks, padding and rules as the few nodes of a blank.
struct SBoundedCase : picture_test::SNamedCase
{
    CPic (*make)();
    std::size_t nPeak;
    std::size_t nKept;
};

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kTitleBytes = 100 * kMiB;

const std::string& LongTitle()
{
    static const std::string strTitle(kTitleBytes, 't');
    return strTitle;
}

const std::string& TenMiBOfBlanks()
{
    static const std::string strBlanks(10 * kMiB, ' ');
    return strBlanks;
}

const SBoundedCase kBoundedCases[] = {
    {"TableCellOfAPictureNearlyIntMaxWide",
     []
     {
         CPic_Table table;
         table.AddRow({CPic::Blank(INT_MAX - 4, 1)}).AddRow({"x"}).SetRowRules(true);
         return table.Build();
     },
     kMiB, kMiB},
    {"TableColumnOfAHundredMillionAtLeast",
     []
     {
         CPic_Table table{"h"};
         table.SetMinWidth(0, 100000000).AddRow({"x"});
         return table.Build();
     },
     kMiB, kMiB},
    {"TableNearlyIntMaxWideByAColumnsLeastWidth",
     []
     {
         CPic_Table table{"id", "name"};
         table.SetMinWidth(1, INT_MAX - 12).AddRow({1, "alpha"}).AddRow({2, "beta"}).SetRowRules(true);
         return table.Build();
     },
     kMiB, kMiB},
    {"DisplayTableNearlyIntMaxWideByAColumnsLeastWidth",
     []
     {
         CPic_Table table{"id", "名前"};
         table.SetFrameStyle(CPic_FrameStyle::Light).SetMinWidth(1, INT_MAX - 12).AddRow({1, "Zürich"});
         return table.Build();
     },
     kMiB, kMiB},
    {"TableCellSpanningAMillionColumns",
     []
     {
         CPic_Table table{"a", "b"};
         table.AddRow({CPic_Cell("x").Span(1000000)}).AddRow({"y", CPic_Cell("z").Span(INT_MAX)});
         return table.Build();
     },
     kMiB, kMiB},
    {"TwentyThousandNestedTitledFrames",
     []
     {
         CPic nested("x");
         for (int i = 0; i < 20000; ++i)
             nested = nested.Framed("t");
         return nested;
     },
     96 * kMiB, 96 * kMiB},
    {"TitleOfAHundredMiB", [] { return CPic{"abc"}.Framed(LongTitle()); }, kTitleBytes + kMiB, kTitleBytes + kMiB},
    {"TenMiBOfBlanksWrappedAtOne", [] { return CPic::Wrapped(TenMiBOfBlanks(), 1); }, kMiB, 4096},
};

class CBoundedTest : public testing::TestWithParam<SBoundedCase>
{
};

TEST_P(CBoundedTest, PeakAndKeptHeapAreAboutWhatThePictureShows)
{
    GetParam().make(); // the inputs made once, outside the count
    const std::size_t nBefore = Heap::ResetPeak();
    CPic pic = GetParam().make();
    const std::size_t nPeak = Heap::Peak() - nBefore;
    const std::size_t nKept = Heap::InUse() - nBefore;
    EXPECT_LE(nPeak, GetParam().nPeak);
    EXPECT_LE(nKept, GetParam().nKept);
    RecordProperty("peak_bytes", std::to_string(nPeak));
    RecordProperty("kept_bytes", std::to_string(nKept));
}

INSTANTIATE_TEST_SUITE_P(LargeInputs, CBoundedTest, testing::ValuesIn(kBoundedCases), picture_test::SCaseName());

// A line longer than INT_MAX is refused before any of it is copied, in every
// form that takes lines. Its bytes are the system's untouched pages, which
// the counted heap does not see.
TEST(LineMemory, LineLongerThanIntMaxIsRefusedBeforeItIsCopied)
{
    const std::size_t nLength = std::size_t{INT_MAX} + 1;
    // From malloc, not new: untouched pages of the system's, which the counted heap does not see.
    const std::unique_ptr<char, decltype(&std::free)> text(
        static_cast<char*>(std::malloc(nLength)), // NOLINT(cppcoreguidelines-no-malloc)
        &std::free);
    ASSERT_NE(text, nullptr);
    const std::string_view line(text.get(), nLength);
    const std::vector<std::string_view> lines{line};
    const std::size_t nBefore = Heap::ResetPeak();
    EXPECT_THROW(static_cast<void>(CPic(line)), std::length_error);
    EXPECT_THROW(static_cast<void>(CPic{line, line}), std::length_error);
    EXPECT_THROW(static_cast<void>(CPic(lines)), std::length_error);
    EXPECT_LE(Heap::Peak() - nBefore, 1024U);
    EXPECT_EQ(Heap::InUse(), nBefore);
}

// A line of display text that would print past INT_MAX bytes (a tab prints
// as up to 8) is measured and refused before it is built.
TEST(LineMemory, DisplayLineThatWouldPrintPastIntMaxIsRefusedUnbuilt)
{
    const std::size_t nTabs = std::size_t{300} << 20;
    // From malloc, not new: the input is the caller's, outside the count.
    const std::unique_ptr<char, decltype(&std::free)> text(
        static_cast<char*>(std::malloc(nTabs)), // NOLINT(cppcoreguidelines-no-malloc)
        &std::free);
    ASSERT_NE(text, nullptr);
    std::memset(text.get(), '\t', nTabs);
    const std::string_view line(text.get(), nTabs);
    const std::size_t nBefore = Heap::ResetPeak();
    EXPECT_THROW(static_cast<void>(CPic::Utf8(line)), std::length_error);
    EXPECT_LE(Heap::Peak() - nBefore, 1024U);
    EXPECT_EQ(Heap::InUse(), nBefore);
}

// Settings of a column that has no cell cost nothing in proportion to its number.
TEST(TableMemory, SettingAFarColumnAllocatesLittle)
{
    CPic_Table table;
    const std::size_t nBefore = Heap::InUse();
    table.SetAlign(1000000000, CPic_Align::End).SetMaxWidth(999999999, 4).SetMinWidth(INT_MAX, 3);
    EXPECT_LE(Heap::InUse() - nBefore, 1024U);
}

} // namespace
