/*
 * Checks what the picture code reports through its assertion handler and what it still returns
 * when that handler does not abort. Tests that provoke a report first create a CRecordedAsserts,
 * make the faulty call, then read the reports through its static members, so the recorder has to
 * exist before the call. The last two tests concern the handler itself: how it is swapped, and how
 * the default one ends the process.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::CRecordedAsserts;
using picture_test::LinesOf;
using picture_test::MakePic;
using Lines = std::vector<std::string>;

const char* const kLineIndex = "nLineIndex < nHeight && nLineIndex >= 0";

TEST(Assert, LineIndexOutOfRangeIsReportedForEveryNodeKind)
{
    CPic framed = MakePic({"ab"});
    framed.Frame();
    const std::vector<CPic> pictures{MakePic({"ab"}), framed, CPic(MakePic({"a"}), MakePic({"b"}), true),
                                     CPic(MakePic({"a"}), MakePic({"b"}), false)};
    for (const CPic& pic : pictures)
    {
        // One index below the range, the first one past it and one far past it. For the framed
        // picture, one row plus two borders, the middle value is 3.
        for (const int nLineIndex : {-1, pic->GetHeight(), 1 << 30})
        {
            // A new recorder for each index allows an exact count of one, which also shows that a
            // concatenation does not pass the bad index on to a child that reports it again.
            const CRecordedAsserts recorded;
            const std::string line = pic->GetLine(nLineIndex);
            // ASSERT rather than EXPECT, because front() on an empty list would be undefined.
            ASSERT_EQ(CRecordedAsserts::Reports().size(), 1U);
            const CRecordedAsserts::SReport& report = CRecordedAsserts::Reports().front();
            EXPECT_EQ(report.strModule, "picture");
            EXPECT_EQ(report.strExpression, kLineIndex);
            EXPECT_GT(report.nLine, 0);
            // The handler returned: the line is blanks of the picture's width.
            EXPECT_EQ(line, std::string(static_cast<std::size_t>(pic->GetWidth()), ' '));
        }
    }
}

TEST(Assert, ValidIndexesReportNothing)
{
    const CRecordedAsserts recorded;
    CPic pic(MakePic({"a", "b"}), MakePic({"c"}), false);
    pic.Frame();
    LinesOf(pic);
    EXPECT_TRUE(CRecordedAsserts::Reports().empty());
}

TEST(Assert, FramingANullHandleIsReportedAndGivesAnEmptyFrame)
{
    const CRecordedAsserts recorded;
    CPic pic;
    pic.Frame();
    EXPECT_EQ(CRecordedAsserts::Expressions(), Lines{"!m_pic.IsNull()"});
    EXPECT_EQ(LinesOf(pic), (Lines{"++", "++"}));
}

struct SNullCatCase : picture_test::SNamedCase
{
    bool bFirstNull;
    bool bSecondNull;
    Lines expressions;
};

class CNullCatTest : public ::testing::TestWithParam<SNullCatCase>
{
};

TEST_P(CNullCatTest, EachNullChildIsReportedAndCountsAsEmpty)
{
    const SNullCatCase& c = GetParam();
    const CPic some = MakePic({"ab", "c"});
    const CPic first = c.bFirstNull ? CPic() : some;
    const CPic second = c.bSecondNull ? CPic() : some;
    // A null child adds neither width nor height, so one null leaves the other picture's lines
    // unchanged in both directions.
    const Lines expected = c.bFirstNull && c.bSecondNull ? Lines{} : LinesOf(some);
    for (const bool bVertical : {true, false})
    {
        const CRecordedAsserts recorded;
        const CPic pic(first, second, bVertical);
        EXPECT_EQ(CRecordedAsserts::Expressions(), c.expressions);
        EXPECT_EQ(LinesOf(pic), expected);
        EXPECT_EQ(picture_test::Printed(pic), c.bFirstNull && c.bSecondNull ? "" : "ab\nc \n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CNullCatTest,
                         ::testing::Values(SNullCatCase{"First", true, false, {"!m_pic1.IsNull()"}},
                                           SNullCatCase{"Second", false, true, {"!m_pic2.IsNull()"}},
                                           SNullCatCase{"Both", true, true, {"!m_pic1.IsNull()", "!m_pic2.IsNull()"}}),
                         picture_test::SCaseName());

TEST(Assert, SetHandlerReturnsThePreviousAndNullRestoresTheDefault)
{
    const auto pfnRecord = [](const char*, int, const char*) {};
    const CPic_Assert::Handler pfnDefault = CPic_Assert::SetHandler(pfnRecord);
    // The unary plus turns the lambda into a plain function pointer, which can be compared and
    // printed.
    EXPECT_EQ(CPic_Assert::SetHandler(nullptr), +pfnRecord);
    // The null passed above put the default back, so that is what this call returns and leaves
    // installed.
    EXPECT_EQ(CPic_Assert::SetHandler(pfnDefault), pfnDefault);
}

TEST(AssertDeathTest, DefaultHandlerReportsOnStandardErrorAndAborts)
{
    const CPic pic = MakePic({"ab"});
    EXPECT_DEATH(static_cast<void>(pic->GetLine(5)),
                 "^picture:[0-9]+: assertion failed: nLineIndex < nHeight && nLineIndex >= 0\n");
}

} // namespace
