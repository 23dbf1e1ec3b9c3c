// The table builder: its layout exactly, cell by cell, and its bad input.
#include "table_data.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

namespace
{
using picture_test::Printed;

// Truth values and characters are not cells, though C++ counts them as integers.
static_assert(std::is_convertible_v<int, CPic_Cell> && std::is_convertible_v<unsigned long long, CPic_Cell> &&
              std::is_convertible_v<float, CPic_Cell> && std::is_convertible_v<const std::string&, CPic_Cell>);
// is_convertible_v asks about implicit conversion, the kind a value in a braced row needs to
// become a cell. A constructor that took any integer type would admit bool and char as well, so
// these asserts stop the build if one is widened that far.
static_assert(!std::is_convertible_v<bool, CPic_Cell> && !std::is_convertible_v<char, CPic_Cell> &&
              !std::is_convertible_v<unsigned char, CPic_Cell> && !std::is_convertible_v<char32_t, CPic_Cell>);

using picture_test::Rows;

// Column widths come from the widest line in the header or body: "333" gives 3, "Boris" gives 5,
// "amount" gives 6. With a space on both sides and two separators the inside is 5 + 7 + 8 + 2 = 22
// wide, the number of dashes in the frame.
TEST(Table, HeaderAlignedColumnAndRaggedRowsLayOutExactly)
{
    CPic_Table builder{"id", "name", "amount"};
    // The alignment is set before any row exists, so the builder has to remember it for rows added
    // later. The third row has two cells and its missing amount is drawn blank. "Bo\nBoris" makes
    // its whole row two lines tall.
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

// The framed x is 3 by 3 and sets both the column width and the row height. The one-line y beside
// it stays at the top, with blank lines below, since vertical alignment starts at the top.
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

struct STableCase : picture_test::SNamedCase
{
    // A function and not a finished table, so that the builder calls run inside the test of their
    // own case and not while the static array is being filled.
    std::function<CPic_Table()> make;
    std::vector<std::string> rows; // one row of the expected picture a line
};

// The widths 6, 3 and 2 leave gaps of 0, 3 and 4, so one table shows a full line, an odd gap and
// an even one. Centered, "abc" gets 1 space left and 2 right, while "ab" gets 2 and 2, all inside
// the padding of 1.
CPic_Table Aligned(CPic_Align eAlign)
{
    CPic_Table builder;
    builder.SetAlign(0, eAlign).AddRow({"abcdef"}).AddRow({"abc"}).AddRow({"ab"});
    return builder;
}

// The expected rows include the frame. Unless a case sets the padding it is 1, so the inside width
// is the sum of the column widths, plus 2 a column, plus 1 for each separator: for "only" and
// "header", 6 + 1 + 8 = 15. The top and bottom borders run straight through, without a '+' where a
// separator meets them.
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
         // With no SetHeaderAlign call the header follows its column: "h" in a width of 4 has a
         // gap of 3, split 1 left and 2 right.
         table.SetAlign(0, CPic_Align::Center).AddRow({"wide"});
         return table;
     },
     {"+------+", "|  h   |", "|------|", "| wide |", "+------+"}},
    {"RaggedRowsGetEmptyCells",
     []
     {
         CPic_Table table;
         // The longest row sets the number of columns even when it comes after a shorter one, so
         // the row already added gains two empty cells.
         table.AddRow({"a"}).AddRow({"b", "c", "d"});
         return table;
     },
     {"+-----------+", "| a |   |   |", "| b | c | d |", "+-----------+"}},
    {"NullPictureAndMissingCellsAreEmpty",
     []
     {
         CPic_Table table;
         // The null picture has no size of its own: column 0 gets its width of 1 from "q", and the
         // row its height from "p".
         table.AddRow({CPic(), CPic{"p"}}).AddRow({"q"});
         return table;
     },
     {"+-------+", "|   | p |", "| q |   |", "+-------+"}},
    {"EmptyTextIsOneEmptyLine",
     []
     {
         CPic_Table table;
         // The text has no width but still counts as one line, so the row is drawn and its two
         // spaces are the padding alone.
         table.AddRow({""});
         return table;
     },
     {"+--+", "|  |", "+--+"}},
    {"HeaderAloneIsTheHeaderAndItsRule",
     [] {
         // The header's rule is drawn even with no body row under it, unlike a rule from AddRule,
         // which needs a row on both sides.
         return CPic_Table{"only", "header"};
     },
     {"+---------------+", "| only | header |", "|------+--------|", "+---------------+"}},
    {"PaddingZero",
     []
     {
         CPic_Table table{"a", "b"};
         // Without padding the columns are as wide as their texts, 2 and 1, and the rule's '+'
         // still has to fall under the separator: 2 + 1 + 1 = 4 inside.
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
         // The first row has no second cell, so that column is blank for all three of its lines.
         // In the second row the framed picture is 4 lines tall and z stays on the first of them.
         // "three" sets the width of column 0 for pictures too.
         table.SetAlign(1, CPic_Align::End).AddRow({"one\ntwo\nthree"}).AddRow({CPic{"p", "q"}.Framed(), CPic{"z"}});
         return table;
     },
     {"+-----------+", "| one   |   |", "| two   |   |", "| three |   |", "| +-+   | z |", "| |p|   |   |",
      "| |q|   |   |", "| +-+   |   |", "+-----------+"}},
    {"RangesOfCells",
     []
     {
         CPic_Table table(std::vector<std::string>{"k", "v"});
         // Both vectors are temporaries that are gone before Build runs, so AddRow has to take
         // what it needs from a range during the call. Ranges of different element types may
         // follow one another in one table.
         table.AddRow(std::vector<std::string_view>{"x", "1"}).AddRow(std::vector<CPic>{CPic{"y"}, CPic{"2"}});
         return table;
     },
     {"+-------+", "| k | v |", "|---+---|", "| x | 1 |", "| y | 2 |", "+-------+"}},
    {"AddedRuleBetweenRows",
     []
     {
         CPic_Table table{"h"};
         table.AddRow({"a"}).AddRule().AddRow({"b"});
         return table;
     },
     {"+---+", "| h |", "|---|", "| a |", "|---|", "| b |", "+---+"}},
    {"RuleMeetsEachSeparatorWithAPlus",
     []
     {
         CPic_Table table;
         // The rule is cut by column: widths of 2, 1 and 1 with padding give runs of 4, 3 and 3
         // dashes, joined by '+' under the separators.
         table.AddRow({"a", "b", "c"}).AddRule().AddRow({"dd", "e", "f"});
         return table;
     },
     {"+------------+", "| a  | b | c |", "|----+---+---|", "| dd | e | f |", "+------------+"}},
    {"RulesThatFallTogetherAreOne",
     []
     {
         CPic_Table table{"h"};
         // The first two added rules fall on the one the header brings, making three in one place,
         // and the next two fall between a and b. Either group is drawn as a single line.
         table.AddRule().AddRule().AddRow({"a"}).AddRule().AddRule().AddRow({"b"});
         return table;
     },
     {"+---+", "| h |", "|---|", "| a |", "|---|", "| b |", "+---+"}},
    {"RulesWithNoRowOnOneSideAreLeftOut",
     []
     {
         CPic_Table table;
         // The first rule has no row above it and the last has none below, so both would only
         // double the frame and are dropped.
         table.AddRule().AddRow({"a"}).AddRow({"b"}).AddRule();
         return table;
     },
     {"+---+", "| a |", "| b |", "+---+"}},
    {"RowRulesFallBetweenBodyRows",
     []
     {
         CPic_Table table{"h", "i"};
         // The AddRule call lands where row rules already put a line, and no second one appears.
         // The last cell has two lines with no rule between them: row rules separate rows, not
         // lines.
         table.SetRowRules(true).AddRow({"a", "b"}).AddRule().AddRow({"c"}).AddRow({"d\ne"});
         return table;
     },
     {"+-------+", "| h | i |", "|---+---|", "| a | b |", "|---+---|", "| c |   |", "|---+---|", "| d |   |",
      "| e |   |", "+-------+"}},
    {"RuleAboveATotal",
     []
     {
         CPic_Table table{"file", "size"};
         // Integers are printed as their digits and aligned like text: "size", 4096 and 4216 are 4
         // wide, so 120 gets one extra space on its left.
         table.SetAlign(1, CPic_Align::End)
             .AddRow({"a.txt", 120})
             .AddRow({"b.bin", 4096})
             .AddRule()
             .AddRow({"total", 4216});
         return table;
     },
     {"+--------------+", "| file  | size |", "|-------+------|", "| a.txt |  120 |", "| b.bin | 4096 |",
      "|-------+------|", "| total | 4216 |", "+--------------+"}},
    {"HeaderAlignsApartFromItsColumn",
     []
     {
         CPic_Table table{"h", "i"};
         // Column 0 shows that the header's own setting wins: "h" is at the left though its column
         // aligns to the end. Column 1 keeps its default for the body, while "i" is centered in 5,
         // 2 spaces each side.
         table.SetAlign(0, CPic_Align::End).SetHeaderAlign(0, CPic_Align::Start).SetHeaderAlign(1, CPic_Align::Center);
         table.AddRow({"wide", "wider"});
         return table;
     },
     {"+--------------+", "| h    |   i   |", "|------+-------|", "| wide | wider |", "+--------------+"}},
    {"VerticalCenterAndEndInATallRow",
     []
     {
         CPic_Table table;
         // Vertical centering also puts the smaller half first. In the first row "a" has 3 spare
         // lines, 1 above and 2 below; in the second the framed p is 3 tall and has 1 spare line,
         // which goes below. The end alignment puts b and q on the fourth line.
         table.SetVerticalAlign(0, CPic_Align::Center).SetVerticalAlign(1, CPic_Align::End);
         table.AddRow({"a", "b", "1\n2\n3\n4"});
         table.AddRow({CPic{"p"}.Framed(), "q", "5\n6\n7\n8"});
         return table;
     },
     {"+-------------+", "|     |   | 1 |", "| a   |   | 2 |", "|     |   | 3 |", "|     | b | 4 |", "| +-+ |   | 5 |",
      "| |p| |   | 6 |", "| +-+ |   | 7 |", "|     | q | 8 |", "+-------------+"}},
    {"MaxWidthWrapsLongLinesAndKeepsShortOnes",
     []
     {
         CPic_Table table{"a long header"};
         // The limit applies to the header and to each line of a cell by itself. "the quick" would
         // be 9 wide, so it breaks at the space, while "x  y" fits in 6 and keeps both its spaces.
         table.SetMaxWidth(0, 6).AddRow({"the quick brown\nx  y"});
         return table;
     },
     {"+--------+", "| a long |", "| header |", "|--------|", "| the    |", "| quick  |", "| brown  |", "| x  y   |",
      "+--------+"}},
    {"PictureWidensAColumnWithAMaxWidth",
     []
     {
         CPic_Table table;
         // The limit wraps text but cannot break a picture, so the column grows to the 4 columns
         // of "wide". "ab cd" is 5 wide and still breaks at its space.
         table.SetMaxWidth(0, 2).AddRow({CPic{"wide"}}).AddRow({"ab cd"});
         return table;
     },
     {"+------+", "| wide |", "| ab   |", "| cd   |", "+------+"}},
    {"MinWidthWidensAColumn",
     []
     {
         CPic_Table table;
         // The least width is a lower bound: it widens column 0 from 1 to 4, putting 3 more spaces
         // left of a, and does nothing in column 1, where "bcd" is already wider than 1.
         table.SetMinWidth(0, 4).SetMinWidth(1, 1).SetAlign(0, CPic_Align::End).AddRow({"a", "bcd"});
         return table;
     },
     {"+------------+", "|    a | bcd |", "+------------+"}},
    {"CellsOfEveryKindInOneRow",
     []
     {
         CPic_Table table;
         // The inner braces make one cell of two lines, not two cells, so the row has seven
         // columns. Floating-point values print in a short form: 0.1 as "0.1", not as the longer
         // digits of its binary value.
         table.AddRow({"tea", 2, CPic{"p", "q"}, 2.5, -7, 0.1, {"r", "s"}});
         return table;
     },
     {"+----------------------------------+", "| tea | 2 | p | 2.5 | -7 | 0.1 | r |",
      "|     |   | q |     |    |     | s |", "+----------------------------------+"}},
    {"LiteralZeroIsTheNumberZero",
     []
     {
         CPic_Table table;
         // In C++ a literal 0 is also a null pointer constant, so it could be taken for a null
         // text and drawn blank. It has to print as a number, whereas nullptr gives an empty cell.
         table.AddRow({"total", 0}).AddRow({nullptr, 1U});
         return table;
     },
     {"+-----------+", "| total | 0 |", "|       | 1 |", "+-----------+"}},
    {"HeaderOfAnEmptyRangeIsNoHeader",
     []
     {
         // An empty range leaves out the header's rule along with the header, so the body starts
         // right below the frame.
         CPic_Table table(std::vector<std::string>{});
         table.AddRow({"x"});
         return table;
     },
     {"+---+", "| x |", "+---+"}},
    {"RangeOfNumbers",
     []
     {
         CPic_Table table;
         table.AddRow(std::vector<int>{1, 22}).AddRow(std::vector<CPic_Cell>{"a", CPic{"b"}});
         return table;
     },
     {"+--------+", "| 1 | 22 |", "| a | b  |", "+--------+"}},
};

// A text cell that ends in '\n' is its lines without an empty one after them,
// in every alignment and padding.
struct SNewlineCase
{
    CPic_Align eAlign;
    int nPadding;
};

class CFinalNewlineTest : public testing::TestWithParam<SNewlineCase>
{
};

TEST_P(CFinalNewlineTest, AddsNoLine)
{
    // The second column is the same in both calls, so the two prints can differ only through the
    // final newlines of the first column's texts. Its second cell has two lines, which puts "d" in
    // a row taller than itself.
    const auto make = [](const char* szFirst, const char* szSecond)
    {
        CPic_Table table{"h"};
        table.SetAlign(0, GetParam().eAlign).SetAlign(1, GetParam().eAlign).SetPadding(GetParam().nPadding);
        table.AddRow({szFirst, "x\n"}).AddRow({szSecond, "y\nz\n"});
        return table.Build();
    };
    EXPECT_EQ(Printed(make("abc\n", "d\n")), Printed(make("abc", "d")));
}

INSTANTIATE_TEST_SUITE_P(AlignmentsAndPaddings, CFinalNewlineTest,
                         testing::Values(SNewlineCase{CPic_Align::Start, 0}, SNewlineCase{CPic_Align::Center, 1},
                                         SNewlineCase{CPic_Align::End, 0}, SNewlineCase{CPic_Align::End, 2}));

// A text cell is the lines FromText makes of its text, in every case of
// empty lines and final '\n'; an empty text is still one (empty) line.
TEST(Table, TextCellSplitsAsFromTextSplits)
{
    for (const char* szText : {"a\n\n", "\n\n", "\n", "a\n\nb\n", "a\nb", "\na", ""})
    {
        CPic_Table builder;
        // With one column, no padding and no header, nothing but the frame surrounds the cell, so
        // the table can be compared directly with the framed lines.
        builder.SetPadding(0).AddRow({szText});
        const CPic lines = CPic::FromText(szText);
        // FromText gives a picture without lines for an empty text, but a text cell is at least
        // one line tall, so that case is compared with a picture of one empty line.
        const CPic expected = lines.GetHeight() == 0 ? CPic{""} : lines;
        EXPECT_EQ(Printed(builder.Build()), Printed(expected.Framed())) << testing::PrintToString(szText);
    }
}

// A null text in a range of texts is an empty cell, in rows and headers, as
// in a braced row.
TEST(Table, NullTextInARangeIsAnEmptyCell)
{
    const std::vector<const char*> header{"h", nullptr};
    const std::vector<const char*> row{nullptr, "a"};
    CPic_Table fromRanges(header);
    fromRanges.AddRow(row);
    // A variable of type const char* that is null at run time, as in the vectors above. A literal
    // nullptr has a type of its own and may reach a cell by another conversion.
    const char* const szNull = nullptr;
    CPic_Table braced{"h", szNull};
    braced.AddRow({szNull, "a"});
    EXPECT_EQ(Printed(fromRanges.Build()), Printed(braced.Build()));
    // Comparing the two forms with each other would not notice a mistake they share, so the exact
    // layout is checked too.
    EXPECT_EQ(Printed(fromRanges.Build()), Rows({"+-------+", "| h |   |", "|---+---|", "|   | a |", "+-------+"}));
}

// A row INT_MAX tall with a rule after it passes INT_MAX in all.
TEST(Table, RuleAfterARowOfIntMaxRowsIsTooTall)
{
    CPic_Table builder;
    // The calls that add rows stand outside the EXPECT_THROW: they must accept the tall picture,
    // and it is Build that adds up the heights and has to notice the overflow instead of wrapping
    // to a negative int.
    builder.AddRow({CPic::Blank(1, INT_MAX)}).AddRule().AddRow({"x"});
    EXPECT_THROW(static_cast<void>(builder.Build()), std::length_error);
}

// Many rows with a rule after each: the separator repeats its segments.
TEST(Table, RowRulesOfManyRowsDrawEveryRule)
{
    CPic_Table builder;
    builder.SetRowRules(true);
    std::vector<std::string> rows{"+-------+"};
    for (int i = 0; i < 300; ++i)
    {
        // i % 10 keeps the number one digit wide, so the frame and the rules stay the same for all
        // 300 rows. A rule is expected before every row but the first, giving 299 rules.
        builder.AddRow({"a", i % 10});
        if (i > 0)
            rows.emplace_back("|---+---|");
        rows.push_back("| a | " + std::to_string(i % 10) + " |");
    }
    rows.emplace_back("+-------+");
    EXPECT_EQ(Printed(builder.Build()), Rows(rows));
}

// A table without rules, limits or vertical alignment prints as its rows of
// one-line cells stacked, column by column, with the separators between.
TEST(Table, SettingsAtTheirDefaultsChangeNothing)
{
    const std::vector<picture_test::TableRow> rows = picture_test::TableRows(20);
    CPic_Table builder(picture_test::TableHeader());
    builder.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End).SetRowRules(false);
    // Start, 0 and the false above spell out what the builder does when nothing is set. The
    // greatest width of 1000 does turn a limit on, but one meant to be too wide to wrap any of
    // these texts.
    for (int nColumn = 0; nColumn < 5; ++nColumn)
        builder.SetVerticalAlign(nColumn, CPic_Align::Start).SetMinWidth(nColumn, 0).SetMaxWidth(nColumn, 1000);
    for (const picture_test::TableRow& row : rows)
        builder.AddRow(row);
    EXPECT_EQ(Printed(builder.Build()), Printed(picture_test::HandMadeTable(rows)));
}

class CTableTest : public testing::TestWithParam<STableCase>
{
};

// A new builder is made for each case, so no setting carries over from one case to the next.
TEST_P(CTableTest, DrawsItsRows) { EXPECT_EQ(Printed(GetParam().make().Build()), Rows(GetParam().rows)); }

INSTANTIATE_TEST_SUITE_P(Layouts, CTableTest, testing::ValuesIn(kTableCases), picture_test::SCaseName());

TEST(Table, OneColumnWithoutPaddingOrHeaderUnframedIsTheLinesStacked)
{
    const std::vector<std::string> lines{"alpha", "be", "", "gamma ray"};
    CPic_Table builder;
    // No padding, so that removing the frame leaves the bare cells. The empty string among the
    // lines must survive as a row of its own, padded to the 9 columns of "gamma ray".
    builder.SetPadding(0);
    for (const std::string& line : lines)
        builder.AddRow({line});
    CPic grid = builder.Build();
    // Unframe changes the picture in place and tells whether it did, which is why grid is not
    // const.
    EXPECT_TRUE(grid.Unframe());
    EXPECT_EQ(Printed(grid), Printed(CPic(lines)));
}

// Of few rows and of many, the texts kept in blocks of rows, the last full or not.
TEST(Table, BuilderMakesWhatTheHandMadeFormMakes)
{
    for (const int nRows : {50, 4095, 10000})
    {
        const std::vector<picture_test::TableRow> rows = picture_test::TableRows(nRows);
        EXPECT_EQ(Printed(picture_test::BuilderTable(rows)), Printed(picture_test::HandMadeTable(rows))) << nRows;
    }
}

// With neither header nor rows the result is a null picture and not an empty frame, so callers can
// test for it with IsNull.
TEST(Table, TableOfNothingIsNull) { EXPECT_TRUE(CPic_Table().Build().IsNull()); }

TEST(Table, EarlierResultsStayWhenRowsAreAdded)
{
    CPic_Table builder{"n"};
    builder.AddRow({"1"});
    const CPic before = builder.Build();
    const std::string strBefore = Printed(before);
    // Build does not use the builder up: rows and settings may follow it, and the next Build
    // applies them to the old rows as well. "22" widens the column to 2, so "n" and "1" move right
    // by one.
    builder.AddRow({"22"}).SetAlign(0, CPic_Align::End);
    EXPECT_EQ(Printed(before), strBefore);
    EXPECT_EQ(Printed(builder.Build()), Rows({"+----+", "|  n |", "|----|", "|  1 |", "| 22 |", "+----+"}));
}

// A column of one-line text cells is drawn from the builder's own texts;
// callers see the string picture of its lines all the same: its kind, a
// visitor's string with the lines padded, the description, and the lines.
TEST(Table, ColumnOfOneLineCellsReadsAsItsStringPicture)
{
    CPic_Table builder{"n", "name"};
    builder.SetAlign(0, CPic_Align::End);
    builder.AddRow({"1", "ab"}).AddRule().AddRow({"22", "c"});
    const CPic pic = builder.Build();
    EXPECT_EQ(picture_test::TextEveryWay(pic), Rows({"+-----------+", //
                                                     "|  n | name |", //
                                                     "|----+------|", //
                                                     "|  1 | ab   |", //
                                                     "|----+------|", //
                                                     "| 22 | c    |", //
                                                     "+-----------+"}));
    // Columns are joined from left to right, with the separators as a string picture of their own:
    // "|+|+|" has a '+' on the two lines where the columns hold dashes. The padding and the rules
    // are part of the column strings, so the first column is 2 + 2 = 4 wide on all five lines.
    EXPECT_EQ(pic.Describe(), "<CPic_Frame><CPic_HCat><CPic_HCat><CPic_String>  n ----  1 ---- 22 </CPic_String>"
                              "<CPic_String>|+|+|</CPic_String></CPic_HCat>"
                              "<CPic_String> name ------ ab   ------ c    </CPic_String></CPic_HCat></CPic_Frame>");
    picture_test::CLeafVisitor visitor;
    pic->Accept(visitor);
    // The leaves are the left column, the separators and the right column. The columns must report
    // the String kind however they are stored, since a visitor chooses its handling by kind.
    EXPECT_EQ(visitor.kinds, std::vector<CPic_Kind>(3, CPic_Kind::String));
    EXPECT_EQ(visitor.leaves,
              (std::vector<std::vector<std::string>>{{"  n ", "----", "  1 ", "----", " 22 "},
                                                     {"|", "+", "|", "+", "|"},
                                                     {" name ", "------", " ab   ", "------", " c    "}}));
}

// Rows added after a table is built leave it as it was, though its columns
// share the builder's texts: the builder copies them before it writes, and a
// copy of the builder writes its own.
TEST(Table, BuiltColumnsKeepTheirTextsAsTheBuilderGrows)
{
    CPic_Table builder{"n"};
    builder.SetPadding(0);
    for (int i = 0; i < 3; ++i)
        builder.AddRow({std::to_string(i)});
    const CPic before = builder.Build();
    // The copy is taken while the built picture still uses the same texts, so three holders have
    // to stay independent once the two builders go on writing.
    CPic_Table copy = builder;
    // A thousand rows of 40 characters make the builder's texts far larger than they were at
    // Build. The copy gets its row only afterwards, so it also shows that this growth did not
    // reach it.
    for (int i = 0; i < 1000; ++i)
        builder.AddRow({std::string(40, 'x')});
    copy.AddRow({"y"});
    EXPECT_EQ(Printed(before), Rows({"+-+", "|n|", "|-|", "|0|", "|1|", "|2|", "+-+"}));
    EXPECT_EQ(Printed(copy.Build()), Rows({"+-+", "|n|", "|-|", "|0|", "|1|", "|2|", "|y|", "+-+"}));
    // 3 + 1000 rows, the header, its rule and the two frame lines make 1007.
    EXPECT_EQ(builder.Build().GetHeight(), 1007);
}

// A byte table beside display text is drawn by the display path, its stored
// columns as well.
TEST(Table, StoredColumnsDrawBesideDisplayText)
{
    CPic_Table builder{"a", "b"};
    builder.AddRow({"xyz", "1"}).SetRowRules(true);
    // The accented letter is two bytes in UTF-8 but one column wide, so the four lines below it
    // are filled with a single space. Turning row rules on adds nothing here, as there is just one
    // body row.
    const CPic pic = Beside(builder.Build(), CPic::Utf8("\u00e9"));
    EXPECT_EQ(picture_test::TextEveryWay(pic), Rows({"+---------+\u00e9", //
                                                     "| a   | b | ",      //
                                                     "|-----+---| ",      //
                                                     "| xyz | 1 | ",      //
                                                     "+---------+ "}));
}

struct SBadTableCase : picture_test::SNamedCase
{
    // Runs on a builder that already has the header "h" and the row "cell", which count toward the
    // sizes in the cases below.
    std::function<void(CPic_Table&)> run;
    picture_test::ERefusal eError;
    const char* szMessage; // what the error must say
};

const SBadTableCase kBadTableCases[] = {
    {"NegativeColumnToAlign", [](CPic_Table& target) { target.SetAlign(-1, CPic_Align::End); },
     picture_test::ERefusal::OutOfRange, "a table column below 0"},
    {"NegativePadding", [](CPic_Table& target) { target.SetPadding(-2); }, picture_test::ERefusal::InvalidArgument,
     "a negative padding"},
    {"WiderThanIntMax",
     [](CPic_Table& target)
     {
         // One column too many: INT_MAX - 3 plus 2 for the padding and 2 for the frame is INT_MAX
         // + 1.
         target.AddRow({CPic::Make<picture_test::CSizedNode>(INT_MAX - 3, 1)});
         static_cast<void>(target.Build());
     },
     picture_test::ERefusal::LengthError, "wider or taller than INT_MAX"},
    {"TallerThanIntMax",
     [](CPic_Table& target)
     {
         // One line too many: INT_MAX - 4 plus the header, its rule, the row "cell" and the two
         // frame lines is INT_MAX + 1.
         target.AddRow({CPic::Make<picture_test::CSizedNode>(1, INT_MAX - 4)});
         static_cast<void>(target.Build());
     },
     picture_test::ERefusal::LengthError, "wider or taller than INT_MAX"},

    {"NegativeColumnToAlignTheHeader", [](CPic_Table& target) { target.SetHeaderAlign(-1, CPic_Align::End); },
     picture_test::ERefusal::OutOfRange, "a table column below 0"},
    {"NegativeColumnToAlignVertically", [](CPic_Table& target) { target.SetVerticalAlign(-2, CPic_Align::Center); },
     picture_test::ERefusal::OutOfRange, "a table column below 0"},
    {"NegativeColumnToLimit", [](CPic_Table& target) { target.SetMaxWidth(-1, 3); }, picture_test::ERefusal::OutOfRange,
     "a table column below 0"},
    {"MaxWidthBelowOne", [](CPic_Table& target) { target.SetMaxWidth(0, 0); }, picture_test::ERefusal::InvalidArgument,
     "a column's greatest width below 1"},
    {"MinWidthBelowZero", [](CPic_Table& target) { target.SetMinWidth(0, -1); },
     picture_test::ERefusal::InvalidArgument, "a column's least width below 0"},
    {"MinWidthPastIntMax",
     [](CPic_Table& target)
     {
         // The setter accepts the value, as it is not negative. With the padding the column is
         // exactly INT_MAX wide, and the frame's 2 columns take it past the limit, so the refusal
         // comes from Build.
         target.SetMinWidth(0, INT_MAX - 2);
         static_cast<void>(target.Build());
     },
     picture_test::ERefusal::LengthError, "wider or taller than INT_MAX"},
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
    picture_test::ExpectRefused([&builder] { GetParam().run(builder); }, GetParam().eError, GetParam().szMessage);
    EXPECT_EQ(Printed(before), strBefore);
    // After a length error the builder still holds the oversized row or width, so building again
    // would throw again. The other errors come from the setters, which must refuse before they
    // change anything, so a second Build has to print the same table.
    if (GetParam().eError != picture_test::ERefusal::LengthError)
    {
        EXPECT_EQ(Printed(builder.Build()), strBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(BadInput, CBadTableTest, testing::ValuesIn(kBadTableCases), picture_test::SCaseName());

} // namespace
