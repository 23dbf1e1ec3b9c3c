#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using picture_test::MakePic;
using picture_test::Printed;

// Counts flushes of the stream it backs.
class CFlushCounter : public std::stringbuf
{
public:
    int m_nSyncs = 0;

protected:
    int sync() override
    {
        ++m_nSyncs;
        return std::stringbuf::sync();
    }
};

TEST(Display, WritesEveryLineWithANewlineAndDoesNotFlush)
{
    CFlushCounter buffer;
    std::ostream os(&buffer);
    os << MakePic({"Paris", " in the", " Spring"});
    EXPECT_EQ(buffer.str(), "Paris  \n in the\n Spring\n");
    EXPECT_EQ(buffer.m_nSyncs, 0);
}

TEST(Display, PictureWithoutLinesWritesNothing)
{
    EXPECT_EQ(Printed(MakePic({})), "");
    EXPECT_EQ(Printed(CPic(MakePic({}), MakePic({}), false)), "");
}

TEST(Display, EmptyLinesWriteOneNewlineEach) { EXPECT_EQ(Printed(MakePic({"", "", ""})), "\n\n\n"); }

TEST(Display, NullHandleWritesNothing) { EXPECT_EQ(Printed(CPic()), ""); }

TEST(Display, ReturnsTheStreamForFurtherOutput)
{
    std::ostringstream os;
    os << MakePic({"ab"}) << "after" << std::endl;
    EXPECT_EQ(os.str(), "ab\nafter\n");
}

TEST(Display, PrintsWhatGetLineReturnsForEveryNodeKind)
{
    CPic pic(MakePic({"ab", "c"}), MakePic({"defg"}), false);
    pic.Frame();
    pic = CPic(pic, picture_test::MakeCounted({"xyz", "", "w"}), true);
    std::string expected;
    for (int i = 0; i < pic->GetHeight(); ++i)
        expected += pic->GetLine(i) + "\n";
    EXPECT_EQ(Printed(pic), expected);
    EXPECT_EQ(pic->GetLine(4), "xyz     ");
    EXPECT_EQ(pic->GetLine(6), "w       ");
}

TEST(Display, WideAndTallPicturesSpanManyBands)
{
    std::vector<std::string> lines;
    lines.reserve(5000);
    for (int i = 0; i < 5000; ++i)
        lines.emplace_back(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26));
    CPic pic = MakePic(lines);
    pic = CPic(pic, pic, false);
    pic.Frame();
    std::string expected;
    for (int i = 0; i < pic->GetHeight(); ++i)
        expected += pic->GetLine(i) + "\n";
    EXPECT_EQ(Printed(pic), expected);
}

} // namespace
