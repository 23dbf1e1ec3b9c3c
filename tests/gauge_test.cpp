// Gauges and sparklines: their glyphs for each fraction and value, their
// byte form, their refusals, and a gauge of any width in a few nodes.
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// The fraction may lie outside 0 to 1, since clamping is among the things tested.
struct SGaugeCase : picture_test::SNamedCase
{
    double fFraction;
    int nWidth;
    CPic_Encoding eEncoding;
    const char* szLine;
};

const SGaugeCase kGaugeCases[] = {
    {"HalfIsHalfTheBlocks", 0.5, 8, CPic_Encoding::Utf8, "████    "},
    {"EighthsOfAColumnAreOnePartialBlock", 0.5625, 8, CPic_Encoding::Utf8, "████▌   "},
    {"OneEighthIsTheThinnest", 0.125 / 8, 8, CPic_Encoding::Utf8, "▏       "},
    {"SevenEighthsIsTheWidest", 7.0 / 64, 8, CPic_Encoding::Utf8, "▉       "},
    {"RoundedToTheNearestEighth", 0.505, 8, CPic_Encoding::Utf8, "████    "},
    {"RoundedUpToTheNextEighth", 0.51, 8, CPic_Encoding::Utf8, "████▏   "},
    {"EmptyIsBlanks", 0, 4, CPic_Encoding::Utf8, "    "},
    {"FullIsBlocks", 1, 4, CPic_Encoding::Utf8, "████"},
    {"AboveOneIsClamped", 7.5, 3, CPic_Encoding::Utf8, "███"},
    {"BelowZeroIsClamped", -2, 3, CPic_Encoding::Utf8, "   "},
    {"BytesAreHashes", 0.5, 8, CPic_Encoding::Bytes, "####    "},
    {"BytesRoundToAColumn", 0.5625, 8, CPic_Encoding::Bytes, "#####   "},
};

class CGaugeTest : public testing::TestWithParam<SGaugeCase>
{
};

TEST_P(CGaugeTest, FillsItsWidth)
{
    const SGaugeCase& c = GetParam();
    const CPic gauge = CPic::Gauge(c.fFraction, c.nWidth, c.eEncoding);
    EXPECT_EQ(picture_test::TextEveryWay(gauge), picture_test::Rows({c.szLine}));
    // Width is in columns, not bytes: a block takes three bytes in UTF-8 but fills one column.
    EXPECT_EQ(gauge.GetWidth(), c.nWidth);
}

INSTANTIATE_TEST_SUITE_P(Fractions, CGaugeTest, testing::ValuesIn(kGaugeCases), picture_test::SCaseName());

TEST(Gauge, NanAndANegativeWidthAreRefused)
{
    // Fractions out of range are clamped, but NaN compares false with both bounds, so there is no
    // end to clamp it to.
    EXPECT_THROW(static_cast<void>(CPic::Gauge(std::nan(""), 4)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(CPic::Gauge(0.5, -1)), std::invalid_argument);
}

// Its blocks and blanks are runs, not a string of its width: one of two
// thousand million columns is made at once, and reads as it should.
TEST(Gauge, AnyWidthIsMadeOfRuns)
{
    const CPic gauge = CPic::Gauge(0.25, 2000000000, CPic_Encoding::Bytes);
    EXPECT_EQ(gauge.GetWidth(), 2000000000);
    EXPECT_EQ(gauge.GetHeight(), 1);
    EXPECT_EQ(CPic::Gauge(0.25, 2000000000).GetWidth(), 2000000000);
}

struct SSparkCase : picture_test::SNamedCase
{
    std::vector<double> values;
    const char* szLine;
};

// The least value takes the lowest of eight bars and the greatest the highest, the rest falling in
// proportion: 3 between 1 and 5 is half of seven steps, 3.5, which rounds up to the fifth bar.
// Equal values leave a range of zero to divide by and get the fourth bar instead. In the last case
// the range, 2e308, is beyond what a double holds, so a plain subtraction would give infinity.
const SSparkCase kSparkCases[] = {
    {"ScaledBetweenTheLeastAndTheMost", {1, 5, 3}, "▁█▅"},  {"EveryBar", {0, 1, 2, 3, 4, 5, 6, 7}, "▁▂▃▄▅▆▇█"},
    {"AllEqualAreTheMiddleBar", {2, 2, 2}, "▄▄▄"},          {"OneValueIsTheMiddleBar", {-4}, "▄"},
    {"TheWidestRangeOfDoubles", {-1e308, 1e308, 0}, "▁█▅"},
};

class CSparkTest : public testing::TestWithParam<SSparkCase>
{
};

TEST_P(CSparkTest, IsABarAValue)
{
    const CPic spark = CPic::Sparkline(GetParam().values);
    EXPECT_EQ(picture_test::TextEveryWay(spark), picture_test::Rows({GetParam().szLine}));
    // One column a value, whatever number of bytes the bars take.
    EXPECT_EQ(static_cast<std::size_t>(spark.GetWidth()), GetParam().values.size());
}

INSTANTIATE_TEST_SUITE_P(Values, CSparkTest, testing::ValuesIn(kSparkCases), picture_test::SCaseName());

TEST(Sparkline, NoValuesIsAnEmptyPictureAndNonFiniteOnesAreRefused)
{
    EXPECT_EQ(CPic::Sparkline({}).GetHeight(), 0);
    EXPECT_THROW(static_cast<void>(CPic::Sparkline({1, std::nan("")})), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(CPic::Sparkline({std::numeric_limits<double>::infinity()})), std::invalid_argument);
}

} // namespace
