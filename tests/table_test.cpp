// The table builder: its layout exactly, cell by cell, and its bad input.
#include "table_data.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

namespace
{
using picture_test::Printed;

using picture_test::Rows;

TEST(Table, HeaderAlignedColumnAndRaggedRowsLayOutExactly)
{
    CPic_Table builder{"id", "name", "amount"};
    builder.SetAlign(2, CPic_Align::End)
        .AddRow({"1", "Ann", "3.50"})
        .AddRow({"22", "Bo\nBoris", "12.00"})
        .AddRow({"333", "C"});
    EXPECT_EQ(Printed(builder.Build()), Rows({
                                            "+----------------------+",
                                            "| id  | name  | amount |",
                                            "|-----+-------+--------|",
                                            "| 1   | Ann   |   3.50 |",
                                            "| 22  | Bo    |  12.00 |",
                                            "|     | Boris |        |",
                                            "| 333 | C     |        |",
                                            "+----------------------+",
                                        }));
}

TEST(Table, PictureCellIsPlacedAsItIs)
{
    CPic_Table builder;
    builder.AddRow({CPic{"x"}.Framed(), CPic{"y"}});
    EXPECT_EQ(Printed(builder.Build()), Rows({
                                            "+---------+",
                                            "| +-+ | y |",
                                            "| |x| |   |",
                                            "| +-+ |   |",
                                            "+---------+",
                                        }));
}

struct STableCase
{
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    const char* szName;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    std::function<CPic_Table()> make;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    std::vector<std::string> rows; // one row of the expected picture a line
};

void PrintTo(const STableCase& c, std::ostream* pOs) { *pOs << c.szName; }

CPic_Table Aligned(CPic_Align eAlign)
{
    CPic_Table builder;
    builder.SetAlign(0, eAlign).AddRow({"abcdef"}).AddRow({"abc"}).AddRow({"ab"});
    return builder;
}

const STableCase kTableCases[] = {
    {"StartLeavesTheGapRight",
     [] { return Aligned(CPic_Align::Start); },
     {"+--------+", "| abcdef |", "| abc    |", "| ab     |", "+--------+"}},
    {"EndLeavesTheGapLeft",
     [] { return Aligned(CPic_Align::End); },
     {"+--------+", "| abcdef |", "|    abc |", "|     ab |", "+--------+"}},
    {"CenterPutsTheSmallerHalfLeft",
     [] { return Aligned(CPic_Align::Center); },
     {"+--------+", "| abcdef |", "|  abc   |", "|   ab   |", "+--------+"}},
    {"CenterAppliesToTheHeaderToo",
     []
     {
         CPic_Table table{"h"};
         table.SetAlign(0, CPic_Align::Center).AddRow({"wide"});
         return table;
     },
     {"+------+", "|  h   |", "|------|", "| wide |", "+------+"}},
    {"RaggedRowsGetEmptyCells",
     []
     {
         CPic_Table table;
         table.AddRow({"a"}).AddRow({"b", "c", "d"});
         return table;
     },
     {"+-----------+", "| a |   |   |", "| b | c | d |", "+-----------+"}},
    {"NullPictureAndMissingCellsAreEmpty",
     []
     {
         CPic_Table table;
         table.AddRow({CPic(), CPic{"p"}}).AddRow({"q"});
         return table;
     },
     {"+-------+", "|   | p |", "| q |   |", "+-------+"}},
    {"EmptyTextIsOneEmptyLine",
     []
     {
         CPic_Table table;
         table.AddRow({""});
         return table;
     },
     {"+--+", "|  |", "+--+"}},
    {"HeaderAloneIsTheHeaderAndItsRule",
     [] {
         return CPic_Table{"only", "header"};
     },
     {"+---------------+", "| only | header |", "|------+--------|", "+---------------+"}},
    {"PaddingZero",
     []
     {
         CPic_Table table{"a", "b"};
         table.SetPadding(0).AddRow({"cc", "d"});
         return table;
     },
     {"+----+", "|a |b|", "|--+-|", "|cc|d|", "+----+"}},
    {"PaddingTwo",
     []
     {
         CPic_Table table;
         table.SetPadding(2).AddRow({"a", "b"});
         return table;
     },
     {"+-----------+", "|  a  |  b  |", "+-----------+"}},
    {"TextAndPictureLinesInOneRow",
     []
     {
         CPic_Table table;
         table.SetAlign(1, CPic_Align::End).AddRow({"one\ntwo\nthree"}).AddRow({CPic{"p", "q"}.Framed(), CPic{"z"}});
         return table;
     },
     {"+-----------+", "| one   |   |", "| two   |   |", "| three |   |", "| +-+   | z |", "| |p|   |   |",
      "| |q|   |   |", "| +-+   |   |", "+-----------+"}},
    {"RangesOfCells",
     []
     {
         CPic_Table table(std::vector<std::string>{"k", "v"});
         table.AddRow(std::vector<std::string_view>{"x", "1"}).AddRow(std::vector<CPic>{CPic{"y"}, CPic{"2"}});
         return table;
     },
     {"+-------+", "| k | v |", "|---+---|", "| x | 1 |", "| y | 2 |", "+-------+"}},
};

class CTableTest : public testing::TestWithParam<STableCase>
{
};

TEST_P(CTableTest, DrawsItsRows) { EXPECT_EQ(Printed(GetParam().make().Build()), Rows(GetParam().rows)); }

INSTANTIATE_TEST_SUITE_P(Layouts, CTableTest, testing::ValuesIn(kTableCases),
                         [](const auto& testInfo) { return testInfo.param.szName; });

TEST(Table, OneColumnWithoutPaddingOrHeaderUnframedIsTheLinesStacked)
{
    const std::vector<std::string> lines{"alpha", "be", "", "gamma ray"};
    CPic_Table builder;
    builder.SetPadding(0);
    for (const std::string& line : lines)
        builder.AddRow({line});
    CPic grid = builder.Build();
    EXPECT_TRUE(grid.Unframe());
    EXPECT_EQ(Printed(grid), Printed(CPic(lines)));
}

TEST(Table, BuilderMakesWhatTheHandMadeFormMakes)
{
    const std::vector<picture_test::TableRow> rows = picture_test::TableRows(50);
    EXPECT_EQ(Printed(picture_test::BuilderTable(rows)), Printed(picture_test::HandMadeTable(rows)));
}

TEST(Table, TableOfNothingIsNull) { EXPECT_TRUE(CPic_Table().Build().IsNull()); }

TEST(Table, EarlierResultsStayWhenRowsAreAdded)
{
    CPic_Table builder{"n"};
    builder.AddRow({"1"});
    const CPic before = builder.Build();
    const std::string strBefore = Printed(before);
    builder.AddRow({"22"}).SetAlign(0, CPic_Align::End);
    EXPECT_EQ(Printed(before), strBefore);
    EXPECT_EQ(Printed(builder.Build()), Rows({"+----+", "|  n |", "|----|", "|  1 |", "| 22 |", "+----+"}));
}

// A node of the test's own that reports any size without holding its lines.
class CHuge final : public CPic_Base
{
public:
    CHuge(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {}
    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return {}; }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    int m_nWidth;
    int m_nHeight;
};

struct SBadTableCase
{
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    const char* szName;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    std::function<void(CPic_Table&)> run;
    enum class EError
    {
        OutOfRange,
        InvalidArgument,
        LengthError,
        // cppcheck-suppress unusedStructMember ; read through GetParam()
    } eError;
};

void PrintTo(const SBadTableCase& c, std::ostream* pOs) { *pOs << c.szName; }

const SBadTableCase kBadTableCases[] = {
    {"NegativeColumnToAlign", [](CPic_Table& target) { target.SetAlign(-1, CPic_Align::End); },
     SBadTableCase::EError::OutOfRange},
    {"NegativePadding", [](CPic_Table& target) { target.SetPadding(-2); }, SBadTableCase::EError::InvalidArgument},
    {"WiderThanIntMax",
     [](CPic_Table& target)
     {
         target.AddRow({CPic::Make<CHuge>(INT_MAX - 3, 1)});
         static_cast<void>(target.Build());
     },
     SBadTableCase::EError::LengthError},
    {"TallerThanIntMax",
     [](CPic_Table& target)
     {
         target.AddRow({CPic::Make<CHuge>(1, INT_MAX - 4)});
         static_cast<void>(target.Build());
     },
     SBadTableCase::EError::LengthError},
};

class CBadTableTest : public testing::TestWithParam<SBadTableCase>
{
};

TEST_P(CBadTableTest, IsRefusedAndChangesNothingBuilt)
{
    CPic_Table builder{"h"};
    builder.AddRow({"cell"});
    const CPic before = builder.Build();
    const std::string strBefore = Printed(before);
    switch (GetParam().eError)
    {
    case SBadTableCase::EError::OutOfRange:
        EXPECT_THROW(GetParam().run(builder), std::out_of_range);
        break;
    case SBadTableCase::EError::InvalidArgument:
        EXPECT_THROW(GetParam().run(builder), std::invalid_argument);
        break;
    case SBadTableCase::EError::LengthError:
        EXPECT_THROW(GetParam().run(builder), std::length_error);
        break;
    }
    EXPECT_EQ(Printed(before), strBefore);
    if (GetParam().eError != SBadTableCase::EError::LengthError)
    {
        EXPECT_EQ(Printed(builder.Build()), strBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(BadInput, CBadTableTest, testing::ValuesIn(kBadTableCases),
                         [](const auto& testInfo) { return testInfo.param.szName; });

} // namespace
