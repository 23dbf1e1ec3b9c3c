// A column's fixed decimals, written from a number's shortest form where it
// decides them, are exactly what std::to_chars writes from the value.
#include "test_support.h"
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

namespace
{

// What std::to_chars writes for the value at nPrecision decimals.
template <typename TNumber>
std::string ByCharconv(TNumber number, int nPrecision)
{
    std::array<char, 512> aOut{};
    const auto result = std::to_chars(aOut.data(), aOut.data() + aOut.size(), static_cast<double>(number),
                                      std::chars_format::fixed, nPrecision);
    return {aOut.data(), result.ptr};
}

template <typename TNumber>
std::string InColumn(TNumber number, int nPrecision)
{
    const CPic_Cell cell(number);
    std::string strOut;
    return std::string(
        picture_detail::FormatNumber(cell.GetText(), cell.GetValue(), cell.GetMantissaBits(), nPrecision, {}, strOut));
}

TEST(NumberFormat, HalfwayAndCarryingFormsAreWrittenAsTheValueRounds)
{
    for (const double value : {2.675, 0.125, 1.005, 9.995, -0.005, 2.5, 0.5, 1.5, -2.5, 9.999, 0.30000000000000004,
                               99.8, 1e7, 123456789.125, 1e15 + 0.5, 4503599627370497.0, 1e22, 5e-324, -0.0})
        for (int nPrecision = 0; nPrecision <= 4; ++nPrecision)
            EXPECT_EQ(InColumn(value, nPrecision), ByCharconv(value, nPrecision)) << value << " at " << nPrecision;
}

// Values of every magnitude, with few and many digits, as doubles and floats.
TEST(NumberFormat, IsWhatToCharsWritesOnRandomValues)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i)
    {
        const int nPrecision = static_cast<int>(random() % 8);
        const int nScale = static_cast<int>(random() % 24) - 8;
        const auto nDigits = static_cast<long long>(random() % 100000000);
        const double cents = static_cast<double>(nDigits) / 100.0;
        const double scaled = std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, nScale);
        const double value = (random() % 2 == 0 ? cents : scaled) * (random() % 3 == 0 ? -1 : 1);
        ASSERT_EQ(InColumn(value, nPrecision), ByCharconv(value, nPrecision)) << value << " at " << nPrecision;
        const auto single = static_cast<float>(value);
        ASSERT_EQ(InColumn(single, nPrecision), ByCharconv(single, nPrecision)) << single << " at " << nPrecision;
    }
}

} // namespace
