// The columns of a text read as UTF-8: exact cases for each rule, and every
// code point against glibc's wcwidth in C.UTF-8 where that locale exists.
#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cwchar>
#include <stdexcept>
#include <string>

namespace
{

struct SWidthCase : picture_test::SNamedCase
{
    std::string_view text;
    std::size_t nColumns;
};

const SWidthCase kWidthCases[] = {
    {"AsciiIsAColumnAByte", "abc", 3},
    {"LatinLetterOfTwoBytesIsOneColumn", "Z\xC3\xBCrich", 6},
    {"IdeographsAreTwoColumnsEach", "\xE6\x9D\xB1\xE4\xBA\xAC", 4},
    {"FullwidthLetterIsTwoColumns", "\xEF\xBC\xA1", 2},
    {"CombiningMarkAfterALetterIsNoColumn", "e\xCC\x81", 1},
    {"CombiningMarkAtTheStartFollowsABlank",
     "\xCC\x81"
     "a",
     2},
    {"ZeroWidthSpaceInALineIsNoColumn",
     "a\xE2\x80\x8B"
     "b",
     2},
    {"EmojiIsTwoColumns", "\xF0\x9F\x98\x80", 2},
    {"TabGoesToTheNextMultipleOfEight", "a\tb", 9},
    {"TabAtAStopIsEightBlanks", "abcdefgh\t", 16},
    {"TabAfterAWideCharacterCountsItsColumns", "\xE6\x9D\xB1\t", 8},
    {"EscapeIsOneReplacementColumn", "\x1B[31m", 5},
    {"DelAndC1ControlsAreOneColumnEach", "\x7F\xC2\x85", 2},
    {"LoneContinuationByteIsOneReplacement",
     "a\x80"
     "b",
     3},
    {"TruncatedSequenceIsOneReplacement",
     "\xE6\x9D"
     "a",
     2},
    {"OverlongFormIsOneReplacementAByte", "\xC0\xAF", 2},
    {"SurrogateIsThreeReplacements", "\xED\xA0\x80", 3},
    {"PastTheLastCodePointIsAReplacementAByte", "\xF4\x90\x80\x80", 4},
    {"EmptyTextIsNoColumn", "", 0},
    // Unassigned code points of the ranges whose default is Wide: U+FAFF, U+2FFFD, U+3134B.
    {"UnassignedInAWideRangeIsTwoColumns", "\xEF\xAB\xBF\xF0\xAF\xBF\xBD\xF0\xB1\x8D\x8B", 6},
    {"UnassignedOutsideAWideRangeIsOneColumn", "\xF0\x9F\xAB\xBF", 1},
};

class CDisplayWidthTest : public testing::TestWithParam<SWidthCase>
{
};

TEST_P(CDisplayWidthTest, CountsColumns) { EXPECT_EQ(CPic_DisplayWidth(GetParam().text), GetParam().nColumns); }

INSTANTIATE_TEST_SUITE_P(Texts, CDisplayWidthTest, testing::ValuesIn(kWidthCases), picture_test::SCaseName());

TEST(DisplayWidth, NewlineIsRefused)
{
    picture_test::ExpectRefused([] { static_cast<void>(CPic_DisplayWidth("a\nb")); },
                                picture_test::ERefusal::InvalidArgument, "a line holds '\\n'");
}

// The UTF-8 bytes of a code point.
std::string Utf8(std::uint32_t nCode)
{
    std::string strBytes;
    if (nCode < 0x80)
        strBytes += static_cast<char>(nCode);
    else if (nCode < 0x800)
    {
        strBytes += static_cast<char>(0xC0U | (nCode >> 6U));
        strBytes += static_cast<char>(0x80U | (nCode & 0x3FU));
    }
    else if (nCode < 0x10000)
    {
        strBytes += static_cast<char>(0xE0U | (nCode >> 12U));
        strBytes += static_cast<char>(0x80U | ((nCode >> 6U) & 0x3FU));
        strBytes += static_cast<char>(0x80U | (nCode & 0x3FU));
    }
    else
    {
        strBytes += static_cast<char>(0xF0U | (nCode >> 18U));
        strBytes += static_cast<char>(0x80U | ((nCode >> 12U) & 0x3FU));
        strBytes += static_cast<char>(0x80U | ((nCode >> 6U) & 0x3FU));
        strBytes += static_cast<char>(0x80U | (nCode & 0x3FU));
    }
    return strBytes;
}

// Every code point glibc gives a width, after a letter (so that a mark does
// not stand at the start), takes as many columns as wcwidth says.
TEST(DisplayWidth, AgreesWithGlibcWhereverItGivesAWidth)
{
    const picture_test::CUtf8Locale utf8;
    if (!utf8.IsSet())
        GTEST_SKIP() << "no C.UTF-8 locale here";
    int nCompared = 0;
    int nDiffering = 0;
    for (std::uint32_t nCode = 0x20; nCode < 0x110000; ++nCode)
    {
        if (nCode >= 0xD800 && nCode <= 0xDFFF)
            continue;
        const int nGlibc = wcwidth(static_cast<wchar_t>(nCode));
        if (nGlibc < 0)
            continue;
        ++nCompared;
        if (CPic_DisplayWidth("a" + Utf8(nCode)) != 1 + static_cast<std::size_t>(nGlibc) && ++nDiffering <= 10)
            ADD_FAILURE() << "U+" << std::hex << nCode << ": glibc " << nGlibc;
    }
    EXPECT_EQ(nDiffering, 0);
    EXPECT_GT(nCompared, 200000);
}

} // namespace
