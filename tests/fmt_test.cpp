// Pictures formatted with {fmt}, through the optional header.
#include "picture/fmt.h"

#include <gtest/gtest.h>

namespace
{

TEST(Fmt, PictureFormatsAsItsPrintedText)
{
    const CPic pic = CPic{"ab", "c"}.Framed();
    EXPECT_EQ(fmt::format("{}", pic), pic.ToString());
    EXPECT_EQ(fmt::format("<{}>", CPic{"ab", "c"}), "<ab\nc \n>");
}

TEST(Fmt, NullPictureFormatsAsNothing) { EXPECT_EQ(fmt::format("[{}]", CPic()), "[]"); }

TEST(Fmt, FormatOptionsAreRefused)
{
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:>9}"), CPic{"x"})), fmt::format_error);
}

} // namespace
