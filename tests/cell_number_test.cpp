// Number cells of every type a row may hold, written in full. Built with the
// compiler's extensions on, so that 128-bit integers are integral types here
// and make number cells.
#include "test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{

std::string TextOf(const CPic_Cell& cell) { return std::string(cell.GetText()); }

TEST(CellNumber, IntegersOfEveryWidthAreWrittenInFull)
{
    EXPECT_EQ(TextOf(0), "0");
    EXPECT_EQ(TextOf(-7), "-7");
    EXPECT_EQ(TextOf(std::numeric_limits<std::int16_t>::min()), "-32768");
    EXPECT_EQ(TextOf(std::numeric_limits<std::uint16_t>::max()), "65535");
    EXPECT_EQ(TextOf(INT_MIN), "-2147483648");
    EXPECT_EQ(TextOf(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(TextOf(ULLONG_MAX), "18446744073709551615");
}

#if defined(__SIZEOF_INT128__) && !defined(__STRICT_ANSI__)
__extension__ using TInt128 = __int128;
__extension__ using TUInt128 = unsigned __int128;
static_assert(std::is_convertible_v<TInt128, CPic_Cell>, "a 128-bit integer is a number cell here");

TEST(CellNumber, IntegersOf128BitsAreWrittenInFull)
{
    const auto nMax = static_cast<TInt128>(~static_cast<TUInt128>(0) >> 1);
    EXPECT_EQ(TextOf(static_cast<TInt128>(1) << 126), "85070591730234615865843651857942052864");
    EXPECT_EQ(TextOf(nMax), "170141183460469231731687303715884105727");
    EXPECT_EQ(TextOf(-nMax - 1), "-170141183460469231731687303715884105728");
    EXPECT_EQ(TextOf(~static_cast<TUInt128>(0)), "340282366920938463463374607431768211455");
    CPic_Table table;
    table.SetPadding(0).AddRow({static_cast<TInt128>(1) << 126});
    EXPECT_EQ(picture_test::Printed(table.Build()), picture_test::Rows({"+--------------------------------------+",
                                                                        "|85070591730234615865843651857942052864|",
                                                                        "+--------------------------------------+"}));
}
#endif

TEST(CellNumber, FloatingPointIsItsOwnTypesShortestForm)
{
    EXPECT_EQ(TextOf(2.5), "2.5");
    EXPECT_EQ(TextOf(0.1F), "0.1");
    EXPECT_EQ(TextOf(2.5L), "2.5");
    EXPECT_EQ(TextOf(static_cast<long double>(0.1)), "0.1");
    EXPECT_EQ(TextOf(-DBL_MAX), "-1.7976931348623157e+308");
}

// A long double keeps its range where it is wider than a double's.
TEST(CellNumber, LongDoubleBeyondADoublesRangeIsWrittenAsItIs)
{
    if constexpr (LDBL_MAX_EXP <= DBL_MAX_EXP)
        GTEST_SKIP() << "long double is a double here";
    else
    {
        // Read at run time, as the texts stand for values no double holds.
        EXPECT_EQ(TextOf(std::strtold("1e400", nullptr)), "1e+400");
        EXPECT_EQ(TextOf(std::strtold("-25e-4001", nullptr)), "-2.5e-4000");
    }
}

} // namespace
