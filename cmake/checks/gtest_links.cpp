// Links only where the installed GoogleTest was built for the standard library in use.
#include <gtest/gtest.h>

#include <string>

TEST(LinkCheck, StringsCompare) { EXPECT_EQ(std::string("a"), std::string("a")); }
