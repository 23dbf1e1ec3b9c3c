// Pictures formatted with {fmt}, through the optional header.
#include "picture/fmt.h"

#include <gtest/gtest.h>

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
    std::vector<std::string> lines;
    lines.reserve(11);
    for (int i = 0; i < 11; ++i)
        lines.emplace_back(100000 - i, static_cast<char>('a' + i));
    const CPic pic = CPic(lines).Framed();
    EXPECT_EQ(fmt::format("[{}]", pic), "[" + pic.ToString() + "]");
}

TEST(Fmt, NullPictureFormatsAsNothing) { EXPECT_EQ(fmt::format("[{}]", CPic()), "[]"); }

TEST(Fmt, FormatOptionsAreRefused)
{
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:>9}"), CPic{"x"})), fmt::format_error);
}

} // namespace
