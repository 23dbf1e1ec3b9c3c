// Pictures formatted with {fmt}, through the optional header.
#include "picture/fmt.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace
{

TEST(Fmt, PictureFormatsAsItsPrintedText)
{
    const CPic pic = CPic{"ab", "c"}.Framed();
    EXPECT_EQ(fmt::format("{}", pic), pic.ToString());
    EXPECT_EQ(fmt::format("<{}>", CPic{"ab", "c"}), "<ab\nc \n>");
}

// Rows of 100,000 bytes make bands of five rows, so the text is written in three bands.
TEST(Fmt, PictureOfManyBandsFormatsAsItsPrintedText)
{
    const CPic pic = CPic(picture_test::WideRows(11)).Framed();
    EXPECT_EQ(fmt::format("[{}]", pic), "[" + pic.ToString() + "]");
}

// A display picture formats as the display path prints it, into {fmt}'s
// buffer and a band at a time alike.
TEST(Fmt, DisplayPictureFormatsAsItsPrintedText)
{
    const CPic pic = Beside(CPic::Utf8({"Zürich", "東京"}).Styled(CPic_Style().Bold()), CPic::Fill("█", 2, 2))
                         .Framed(CPic_FrameStyle::Rounded);
    EXPECT_EQ(fmt::format("{}", pic), pic.ToString());
    std::string strBands;
    fmt::format_to(std::back_inserter(strBands), "{}", pic);
    EXPECT_EQ(strBands, pic.ToString());
}

TEST(Fmt, TableFormatsAsThePictureItBuilds)
{
    CPic_Table table{"item", "qty"};
    table.AddRow({CPic_Cell("tea").Aligned(CPic_Align::End), 2});
    EXPECT_EQ(fmt::format("{}", table), table.Build().ToString());
}

// The plain and trimmed forms format as they print to a stream, into
// {fmt}'s buffer and a band at a time alike.
TEST(Fmt, PlainAndTrimmedFormsFormatAsTheyPrint)
{
    const CPic pic = Above(CPic("ok  ").Styled(CPic_Style().Bold()), CPic{"a ", "  "});
    const auto bands = [](const auto& text)
    {
        std::string strOut;
        fmt::format_to(std::back_inserter(strOut), "{}", text);
        return strOut;
    };
    EXPECT_EQ(fmt::format("{}", pic.Plain()), "ok  \na   \n    \n");
    EXPECT_EQ(bands(pic.Plain()), "ok  \na   \n    \n");
    EXPECT_EQ(fmt::format("{}", pic.Trimmed()), "\x1b[1mok\x1b[0m\na\n\n");
    EXPECT_EQ(bands(pic.Trimmed()), "\x1b[1mok\x1b[0m\na\n\n");
    EXPECT_EQ(fmt::format("[{}]", pic.Plain().Trimmed()), "[ok\na\n\n]");
}

TEST(Fmt, NullPictureFormatsAsNothing) { EXPECT_EQ(fmt::format("[{}]", CPic()), "[]"); }

TEST(Fmt, FormatOptionsAreRefused)
{
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:>9}"), CPic{"x"})), fmt::format_error);
}

// {fmt} writes through buffers of its own (500 bytes in place for format, 256
// for an output iterator it cannot append to at once), so a text placed
// before the picture fills them exactly, partly or past their end.
struct SEntryCase : picture_test::SNamedCase
{
    std::string (*pfnFormat)(const std::string& strBefore, const CPic& pic);
};

template <typename TContainer>
std::string ThroughBackInserter(const std::string& strBefore, const CPic& pic)
{
    TContainer out;
    fmt::format_to(std::back_inserter(out), "{}{}|", strBefore, pic);
    return {out.begin(), out.end()};
}

const SEntryCase kEntryCases[] = {
    {"Format", [](const std::string& strBefore, const CPic& pic) { return fmt::format("{}{}|", strBefore, pic); }},
    {"FormatToMemoryBuffer",
     [](const std::string& strBefore, const CPic& pic)
     {
         fmt::memory_buffer buffer;
         fmt::format_to(std::back_inserter(buffer), "{}{}|", strBefore, pic);
         return fmt::to_string(buffer);
     }},
    {"FormatToString", ThroughBackInserter<std::string>},
    {"FormatToVector", ThroughBackInserter<std::vector<char>>},
    {"FormatToList", ThroughBackInserter<std::list<char>>},
    {"FormatToDeque", ThroughBackInserter<std::deque<char>>},
    {"FormatToPointer",
     [](const std::string& strBefore, const CPic& pic)
     {
         std::string strOut(strBefore.size() + pic.GetTextSize() + 1, '?');
         char* const pEnd = fmt::format_to(strOut.data(), "{}{}|", strBefore, pic);
         strOut.resize(static_cast<std::size_t>(pEnd - strOut.data()));
         return strOut;
     }},
    {"FormattedSize", [](const std::string& strBefore, const CPic& pic)
     { return std::string(fmt::formatted_size("{}{}|", strBefore, pic), '.'); }},
    {"FormatToNAll",
     [](const std::string& strBefore, const CPic& pic)
     {
         std::string strOut(strBefore.size() + pic.GetTextSize() + 1, '?');
         const auto result = fmt::format_to_n(strOut.data(), strOut.size(), "{}{}|", strBefore, pic);
         strOut.resize(result.size);
         return strOut;
     }},
    {"FormatToNCutShort",
     [](const std::string& strBefore, const CPic& pic)
     {
         // The size is what the whole would be; only the first bytes are written.
         std::string strOut(3, '?');
         const auto result = fmt::format_to_n(strOut.data(), strOut.size(), "{}{}|", strBefore, pic);
         const std::string strWhole = strBefore + pic.ToString() + "|";
         const std::size_t nWritten = std::min(strOut.size(), strWhole.size());
         const bool bPrefix = strOut.compare(0, nWritten, strWhole, 0, nWritten) == 0;
         return result.size == strWhole.size() && bPrefix ? strWhole : strOut;
     }},
};

class CFmtEntryTest : public testing::TestWithParam<SEntryCase>
{
};

TEST_P(CFmtEntryTest, WritesThePrintedTextOnceWhateverTheBufferHolds)
{
    const CPic small = CPic{"hi", "yo"}.Framed();
    const CPic wide(picture_test::WideRows(7));
    for (const CPic& pic : {small, wide, CPic()})
        for (const int nBefore : {0, 1, 3, 255, 256, 257, 499, 500, 501, 512})
        {
            const std::string strBefore(static_cast<std::size_t>(nBefore), 'x');
            std::string strExpected = strBefore + pic.ToString() + "|";
            if (std::string(GetParam().szName) == "FormattedSize")
                strExpected.assign(strExpected.size(), '.');
            const std::string strFormatted = GetParam().pfnFormat(strBefore, pic);
            EXPECT_EQ(strFormatted.size(), strExpected.size())
                << nBefore << " bytes before a picture " << pic.GetHeight();
            EXPECT_TRUE(strFormatted == strExpected) << nBefore << " bytes before a picture " << pic.GetHeight();
        }
}

INSTANTIATE_TEST_SUITE_P(Entries, CFmtEntryTest, testing::ValuesIn(kEntryCases), picture_test::SCaseName());

// A caller's node that drops the picture's only handle as it is drawn: the
// formatter holds the root until the last band, as printing does.
TEST(Fmt, RootOutlivesEveryBandThoughItsOnlyHandleIsDropped)
{
    CPic pic;
    const std::string strExpected = picture_test::DropperAboveManyLines(&pic);
    const std::string strFormatted = fmt::format("{}", pic);
    EXPECT_TRUE(pic.IsNull());
    EXPECT_TRUE(strFormatted == strExpected);
}

// A caller's node that throws: the output holds what was written before it,
// as printing leaves a prefix, and not the full size with blank rows.
TEST(Fmt, ANodeThatThrowsLeavesOnlyWhatWasWritten)
{
    const CPic lines(picture_test::WideRows(6));
    const CPic pic = Above(lines, CPic::Make<picture_test::CThrowingNode>(1));
    fmt::memory_buffer buffer;
    EXPECT_THROW(fmt::format_to(std::back_inserter(buffer), "{}", pic), std::runtime_error);
    const std::string strKept = fmt::to_string(buffer);
    const std::string strLines = lines.ToString();
    EXPECT_LT(strKept.size(), strLines.size());
    EXPECT_TRUE(strLines.compare(0, strKept.size(), strKept) == 0);
}

} // namespace
