// The table's layout words: cells that span and align on their own, row
// alignment, number formats, borderless tables and column separators,
// padding per column, a width to fit, Markdown, and a table as a picture.
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace
{
using picture_test::Printed;

// A table converts to the picture it builds, and so makes a cell of another.
static_assert(std::is_convertible_v<const CPic_Table&, CPic> && std::is_convertible_v<const CPic_Table&, CPic_Cell>);
// Direct initialization is checked apart from the implicit conversion above, because overload
// resolution weighs a different set of constructors for each, and one can be ambiguous where the
// other is not.
static_assert(std::is_constructible_v<CPic, const CPic_Table&>);
using picture_test::Rows;

// One row of the layout table. The case holds a function instead of a finished table, so the table
// is made inside the running test and an exception from a setter fails that case, not the
// program's start.
struct SLayoutCase : picture_test::SNamedCase
{
    std::function<CPic_Table()> make;
    std::vector<std::string> rows; // one row of the expected picture a line
};

CPic_Table Totalled()
{
    CPic_Table table{"item", "qty", "price"};
    // The last row gives two cells for three columns: "total" takes columns 0 and 1, so 6 lands in
    // column 2 under "price". AddRule puts the line before the row added next.
    table.AddRow({"tea", 2, 3}).AddRule().AddRow({CPic_Cell("total").Span(2).Aligned(CPic_Align::End), 6});
    return table;
}

// The cases that drop borders, rules or bars start from this table. Its columns are 3 and 7 wide,
// from "opt" and "version", which is where the widths in their expected rows come from.
CPic_Table Options()
{
    CPic_Table table{"opt", "what"};
    table.AddRow({"-h", "help"}).AddRow({"-v", "version"});
    return table;
}

// Expected rows are compared exactly, so the trailing blanks that fill a column count. Case names
// become test names, which GoogleTest wants unique and made of letters, digits and underscores.
const SLayoutCase kLayoutCases[] = {
    {"SpanCoversItsColumnsAndTheirSeparator",
     Totalled,
     {"+--------------------+", "| item | qty | price |", "|------+-----+-------|", "| tea  | 2   | 3     |",
      "|------+-----+-------|", "|      total | 6     |", "+--------------------+"}},
    {"SpanWiderThanItsColumnsWidensTheLast",
     []
     {
         CPic_Table table{"a", "b"};
         // Two columns of width 1 and the " | " between them offer 1 + 3 + 1 = 5 places, and
         // "spanning" needs 8. The missing 3 go to the last column it covers, so b becomes 4 wide
         // and a stays at 1.
         table.AddRow({CPic_Cell("spanning").Span(2)}).AddRow({1, 2});
         return table;
     },
     {"+----------+", "| a | b    |", "|---+------|", "| spanning |", "| 1 | 2    |", "+----------+"}},
    {"SpansOnBothSidesOfARuleLeaveNoJunction",
     []
     {
         CPic_Table table;
         // No cell stands in column 0 or column 1 alone, so both have width 0 and the spans get
         // just the 3 places of the separator and its padding. "ab" fits there with one blank
         // left. As no bar stands above or below the rule inside the span, the rule has no
         // junction there.
         table.AddRow({CPic_Cell("ab").Span(2), "c"}).AddRule().AddRow({CPic_Cell("d").Span(2), "e"});
         return table;
     },
     {"+---------+", "| ab  | c |", "|-----+---|", "| d   | e |", "+---------+"}},
    {"SpanInTheHeaderRulesOffWhereColumnsStart",
     []
     {
         CPic_Table table{CPic_Cell("both").Span(2).Aligned(CPic_Align::Center)};
         // The header covers 1 + 3 + 1 = 5 places and "both" takes 4; when centring leaves an odd
         // blank, it goes to the right. The rule below still gets its junction, since the bar
         // between x and y meets it from below.
         table.AddRow({"x", "y"});
         return table;
     },
     {"+-------+", "| both  |", "|---+---|", "| x | y |", "+-------+"}},
    {"SpanOfManyLinesSetsItsRowsHeight",
     []
     {
         CPic_Table table;
         // The spanning text has two lines, so its row is two lines high and "r" is filled up with
         // a blank line below it.
         table.AddRow({CPic_Cell("p\nq").Span(2), "r"}).AddRow({"s", "t", "u"});
         return table;
     },
     {"+-----------+", "| p     | r |", "| q     |   |", "| s | t | u |", "+-----------+"}},
    {"SpanOfAPictureIsPlacedInItsColumns",
     []
     {
         CPic_Table table;
         // A spanning cell takes the alignment of the column it starts in. The columns and their
         // separator give 3 + 3 + 3 = 9 places, so the picture of 2 has 7 blanks before it,
         // besides the padding.
         table.SetAlign(0, CPic_Align::End).AddRow({CPic_Cell(CPic{"xy"}).Span(2)}).AddRow({"aaa", "bbb"});
         return table;
     },
     {"+-----------+", "|        xy |", "| aaa | bbb |", "+-----------+"}},
    {"CellVerticalAlignmentIsOverItsColumns",
     []
     {
         CPic_Table table;
         // The first cell makes the row three lines high. End puts x on the third line, Center
         // puts y on the second, and z without a word of its own stays on the first.
         table.AddRow(
             {"a\nb\nc", CPic_Cell("x").VAligned(CPic_Align::End), CPic_Cell("y").VAligned(CPic_Align::Center), "z"});
         return table;
     },
     {"+---------------+", "| a |   |   | z |", "| b |   | y |   |", "| c | x |   |   |", "+---------------+"}},
    {"TopAndBottomPaddingAreBlankLinesOfTheColumn",
     []
     {
         CPic_Table table;
         // The arguments are the column, then left, right, top and bottom. Each row becomes 1 + 1
         // + 1 = 3 lines high because of column 0, while column 1 has no blank lines of its own: b
         // stands on the first line, and c, aligned to the end, on the very last.
         table.SetPadding(0, 1, 1, 1, 1)
             .AddRow({"a", "b"})
             .AddRow({CPic{"pq"}, CPic_Cell("c").VAligned(CPic_Align::End)});
         return table;
     },
     {"+--------+", "|    | b |", "| a  |   |", "|    |   |", "|    |   |", "| pq |   |", "|    | c |", "+--------+"}},
    {"EllipsisAndClipCutALongLine",
     []
     {
         CPic_Table table;
         // The ellipsis of a byte table is three dots and counts toward the maximum, so 5 columns
         // leave room for "ab" and the mark. Clip keeps the first 5 characters with no mark. Line
         // breaks still split a cell first, and each line is cut by itself.
         table.SetMaxWidth(0, 5).SetOverflow(0, CPic_Overflow::Ellipsis).SetMaxWidth(1, 5);
         table.SetOverflow(1, CPic_Overflow::Clip).AddRow({"abcdefgh", "abcdefgh"}).AddRow({"abc", "a\nbcdefghij"});
         return table;
     },
     {"+---------------+", "| ab... | abcde |", "| abc   | a     |", "|       | bcdef |", "+---------------+"}},
    {"DisplayTextsEllipsisIsOneColumn",
     []
     {
         CPic_Table table;
         // With display text the mark is one character of one column, so 4 columns of text stay in
         // front of it: "abcd", or two wide characters at 2 columns each.
         table.SetEncoding(CPic_Encoding::Utf8).SetMaxWidth(0, 5).SetOverflow(0, CPic_Overflow::Ellipsis);
         table.AddRow({"abcdefgh"}).AddRow({"東京東京東京"});
         return table;
     },
     {"+-------+", "| abcd… |", "| 東京… |", "+-------+"}},
    {"SetWidthCutsAnOverflowingColumn",
     []
     {
         CPic_Table table{"name", "note"};
         // Borders, separator and padding take 2 + 1 + 4 of the 30, and "name" takes 4, so the
         // note has 19: 16 characters of text and the three dots. The width is set before the row
         // exists and still holds, as it is applied when the table is built.
         table.SetOverflow(1, CPic_Overflow::Ellipsis).SetWidth(30);
         table.AddRow({"tea", "a long note that would wrap over lines"});
         return table;
     },
     {"+----------------------------+", "| name | note                |", "|------+---------------------|",
      "| tea  | a long note that... |", "+----------------------------+"}},
    {"WidthWithNoRoomForTheMarkClips",
     []
     {
         CPic_Table table;
         // Two columns cannot hold the three dots, so the text is cut without a mark instead of
         // showing part of one.
         table.SetMaxWidth(0, 2).SetOverflow(0, CPic_Overflow::Ellipsis).AddRow({"abcdefgh"});
         return table;
     },
     {"+----+", "| ab |", "+----+"}},
    {"CellAlignmentIsOverItsColumns",
     []
     {
         CPic_Table table;
         table.SetAlign(0, CPic_Align::End).AddRow({"abcd"}).AddRow({CPic_Cell("a").Aligned(CPic_Align::Start)});
         return table;
     },
     {"+------+", "| abcd |", "| a    |", "+------+"}},
    {"RowAlignmentIsOverItsColumnsAndUnderItsCells",
     []
     {
         CPic_Table table{"h1", "h2"};
         // Rows are counted with the header as row 0, so row 2 is the second body row. An
         // alignment may be set before its row is added. In that row "a" follows the row to the
         // right, while "b" keeps its own Start, because a cell's word outranks its row's.
         table.SetRowAlign(0, CPic_Align::Center)
             .SetRowAlign(2, CPic_Align::End)
             .AddRow({"abcd", "efgh"})
             .AddRow({"a", CPic_Cell("b").Aligned(CPic_Align::Start)});
         return table;
     },
     {"+-------------+", "|  h1  |  h2  |", "|------+------|", "| abcd | efgh |", "|    a | b    |",
      "+-------------+"}},
    {"PrecisionWritesFixedDecimals",
     []
     {
         CPic_Table table;
         // Precision reaches floating-point cells and leaves the integer 7 and the text "2.5" as
         // they are. The sum 0.1 + 0.2 is not exactly 0.3 in binary and shows that the digits are
         // rounded, and 1e7 that no exponent is written.
         table.SetPrecision(0, 2).AddRow({99.8}).AddRow({0.1 + 0.2}).AddRow({1e7}).AddRow({7}).AddRow({"2.5"});
         return table;
     },
     {"+-------------+", "| 99.80       |", "| 0.30        |", "| 10000000.00 |", "| 7           |", "| 2.5         |",
      "+-------------+"}},
    {"PrecisionZeroRounds",
     []
     {
         CPic_Table table;
         // 2.5 is exact in binary, a true tie, and goes to the even neighbour 2. A negative value
         // that rounds to zero keeps its sign.
         table.SetPrecision(0, 0).AddRow({2.5f}).AddRow({-0.4});
         return table;
     },
     {"+----+", "| 2  |", "| -0 |", "+----+"}},
    {"GroupingGroupsIntegerDigits",
     []
     {
         CPic_Table table;
         table.SetGrouping(0, ',').SetPrecision(0, 1);
         // Grouping counts in threes from the point, behind any sign, and leaves the decimals
         // alone. The product is 1e600, past the range of a common double and so written with long
         // double; it comes out with an exponent and without separators. Numbers given as text are
         // not grouped.
         table.AddRow({1234567}).AddRow({-1234.5}).AddRow({999}).AddRow({1e300L * 1e300L}).AddRow({"12345"});
         return table;
     },
     {"+-----------+", "| 1,234,567 |", "| -1,234.5  |", "| 999       |", "| 1e+600    |", "| 12345     |",
      "+-----------+"}},
    {"BorderlessWithASeparatorOfTwoBlanks",
     []
     {
         CPic_Table table = Options();
         // Without borders the rule under the header goes as well, unless it is asked for. Each
         // line is 3 + 2 + 7 = 12 places, trailing blanks included.
         table.SetBorders(false).SetColumnSeparator("  ").SetPadding(0);
         return table;
     },
     {"opt  what   ", "-h   help   ", "-v   version"}},
    {"BorderlessKeepsTheBarAndTheRulesAskedFor",
     []
     {
         CPic_Table table = Options();
         // The row rules draw the line between the two body rows but none under the header. The
         // added rule comes after the last row, has no row below it and draws nothing.
         table.SetBorders(false).SetRowRules(true).AddRule();
         return table;
     },
     {" opt | what    ", " -h  | help    ", "-----+---------", " -v  | version "}},
    {"BorderlessKeepsAnAddedRule",
     []
     {
         CPic_Table table;
         table.SetBorders(false).AddRow({"-h", "help"}).AddRule().AddRow({"-v", "version"});
         return table;
     },
     {" -h | help    ", "----+---------", " -v | version "}},
    {"BorderlessHeaderRuleOnRequest",
     []
     {
         CPic_Table table = Options();
         // Asking for the header rule brings it back without borders. The separator is made of
         // blanks, so the line runs through all 12 places without a junction.
         table.SetBorders(false).SetColumnSeparator("  ").SetPadding(0).SetHeaderRule(true);
         return table;
     },
     {"opt  what   ", "------------", "-h   help   ", "-v   version"}},
    {"HeaderRuleLeftOutOnRequest",
     []
     {
         CPic_Table table = Options();
         table.SetHeaderRule(false);
         return table;
     },
     {"+---------------+", "| opt | what    |", "| -h  | help    |", "| -v  | version |", "+---------------+"}},
    {"HeaderAloneWithASpanDrawsItsRule",
     [] { return CPic_Table{CPic_Cell("wide header").Span(2)}; },
     {"+-------------+", "| wide header |", "|-------------|", "+-------------+"}},
    {"HeaderAloneWithASpanDrawsItsRuleInAStyle",
     []
     {
         // The two spanned columns have no cell of their own, so "wide" needs one place more than
         // the 3 of their separator and its padding, and the second column gets it. The header
         // rule is drawn although no body row follows, with a junction before x but none inside
         // the span.
         CPic_Table table{CPic_Cell("wide").Span(2), "x"};
         table.SetFrameStyle(CPic_FrameStyle::Light);
         return table;
     },
     {"┌──────┬───┐", "│ wide │ x │", "├──────┼───┤", "└──────┴───┘"}},
    {"SpanPastTheLastColumnEndsThere",
     []
     {
         CPic_Table table{"a", "b"};
         // A span adds no columns by reaching past the last one: the column count comes from where
         // cells start. A huge span therefore ends at column b and costs no width.
         table.AddRow({CPic_Cell("x").Span(1000000)});
         return table;
     },
     {"+-------+", "| a | b |", "|---+---|", "| x     |", "+-------+"}},
    {"WidthWrapsASpanOverAColumnThatDoesNotWrap",
     []
     {
         CPic_Table table{"id", "name"};
         // The width is a limit, not a target. Inside borders and padding 26 places are left for
         // the span, whose first line wraps after "both" at 25, so the columns come out as 2 + 3 +
         // 20 and the table is 29 wide, one less than allowed.
         table.SetWidth(30);
         table.AddRow({1, "alpha"}).AddRow({CPic_Cell("note: this one spans both of the columns").Span(2)});
         return table;
     },
     {"+---------------------------+", "| id | name                 |", "|----+----------------------|",
      "| 1  | alpha                |", "| note: this one spans both |", "| of the columns            |",
      "+---------------------------+"}},
    {"SeparatorBarsMeetRulesAsJunctions",
     []
     {
         CPic_Table table = Options();
         // Blanks in the separator belong to the line between columns, and the junction stands
         // just where its bar is. With padding 0 the blank before the bar and the one after it
         // come from the separator, and so the text touches the outer borders.
         table.SetColumnSeparator(" | ").SetPadding(0);
         return table;
     },
     {"+-------------+", "|opt | what   |", "|----+--------|", "|-h  | help   |", "|-v  | version|",
      "+-------------+"}},
    {"EmptySeparatorJoinsTheColumns",
     []
     {
         CPic_Table table;
         // With nothing between the columns, the blank after "a" is no separator but the fill of
         // column 0, which "cc" makes 2 wide.
         table.SetColumnSeparator("").SetPadding(0).AddRow({"a", "b"}).AddRow({"cc", "d"});
         return table;
     },
     {"+---+", "|a b|", "|ccd|", "+---+"}},
    {"PaddingPerColumnIsOverTheTables",
     []
     {
         CPic_Table table;
         // The three-argument form names column 1 with 2 blanks on the left and 0 on the right,
         // and outranks the padding of the whole table set just before.
         table.SetPadding(0).SetPadding(1, 2, 0).AddRow({"a", "b", "c"});
         return table;
     },
     {"+-------+", "|a|  b|c|", "+-------+"}},
    {"WidthWrapsTheWidestTextColumn",
     []
     {
         CPic_Table table{"id", "text"};
         // Borders, separator, padding and "id" take 2 + 1 + 4 + 2 = 9 of the 16, which leaves 7
         // for the text. No two neighbouring words fit in 7, so each gets its line, and the column
         // then shrinks to the 5 of "quick": the table is 14 wide.
         table.AddRow({1, "the quick brown fox"}).SetWidth(16);
         return table;
     },
     {"+------------+", "| id | text  |", "|----+-------|", "| 1  | the   |", "|    | quick |", "|    | brown |",
      "|    | fox   |", "+------------+"}},
    {"WidthSharesTheCutAmongWideColumns",
     []
     {
         CPic_Table table;
         // Both columns want 9, and 13 less the separator leaves 12 for the two. Each wraps
         // between its words and then needs 4, so the result is 4 + 1 + 4 = 9 wide.
         table.SetBorders(false).SetColumnSeparator(" ").SetPadding(0).AddRow({"aaaa bbbb", "cccc dddd"}).SetWidth(13);
         return table;
     },
     {"aaaa cccc", "bbbb dddd"}},
    {"WidthKeepsAColumnAtItsLeastWidth",
     []
     {
         CPic_Table table;
         // Of the 14 places the borders and the bar take 3 and the minimum of column 0 takes 9, so
         // column 1 has to do with 2. Its text still wraps whole words into them, and column 0
         // wraps at 9 instead of shrinking further.
         table.SetPadding(0).SetMinWidth(0, 9).AddRow({"aaa bbb ccc", "dd ee"}).SetWidth(14);
         return table;
     },
     {"+------------+", "|aaa bbb  |dd|", "|ccc      |ee|", "+------------+"}},
    {"WidthWrapsASpanAtItsColumnsTogether",
     []
     {
         CPic_Table table;
         // Width 11 leaves 8 for text, 4 for each column. The spanning cell wraps at 4 + 1 + 4 =
         // 9, the bar's place included, so three of its words fit on a line, which one column
         // alone could not hold.
         table.SetPadding(0).AddRow({"aaaa aaaa", "bbbb bbbb"}).AddRow({CPic_Cell("cc cc cc cc").Span(2)});
         table.SetWidth(11);
         return table;
     },
     {"+---------+", "|aaaa|bbbb|", "|aaaa|bbbb|", "|cc cc cc |", "|cc       |", "+---------+"}},
    {"RowSpanBreaksTheRulesBesideIt",
     []
     {
         CPic_Table table{"kind", "name", "n"};
         // The second row has two cells, and they go to columns 1 and 2 because "fruit" still
         // holds column 0. The rule between the two rows starts at the bar beside the span, with a
         // junction there and blanks to its left.
         table.SetRowRules(true).AddRow({CPic_Cell("fruit").RowSpan(2), "apple", 3}).AddRow({"pear", 4});
         table.AddRow({"herb", "basil", 1});
         return table;
     },
     {"+-------------------+", "| kind  | name  | n |", "|-------+-------+---|", "| fruit | apple | 3 |",
      "|       +-------+---|", "|       | pear  | 4 |", "|-------+-------+---|", "| herb  | basil | 1 |",
      "+-------------------+"}},
    {"RowsBelowAGiveTheirCellsToTheColumnsItLeaves",
     []
     {
         CPic_Table table{"a", "b", "c"};
         table.AddRow({CPic_Cell("A").RowSpan(2), "B", "C"}).AddRow({"D", "E"});
         return table;
     },
     {"+-----------+", "| a | b | c |", "|---+---+---|", "| A | B | C |", "|   | D | E |", "+-----------+"}},
    {"SpanEndsBeforeAColumnARowSpanCovers",
     []
     {
         CPic_Table table;
         // "zz" asks for columns 0 and 1, but "y" still covers column 1 in this row, so the span
         // stops after one column. The next cell then goes to the first free column, 2, which
         // makes a third column that is blank in the row above.
         table.AddRow({"x", CPic_Cell("y").RowSpan(2)}).AddRow({CPic_Cell("zz").Span(2), "w"});
         return table;
     },
     {"+------------+", "| x  | y |   |", "| zz |   | w |", "+------------+"}},
    {"TallRowSpanLengthensItsLastRow",
     []
     {
         CPic_Table table{"k", "v"};
         // The spanning cell has four lines and its two rows offer one each. The two missing lines
         // are added to the last row it covers, so "2" stays directly under "1" and the blanks
         // follow it.
         table.AddRow({CPic_Cell("a\nb\nc\nd").RowSpan(2), "1"}).AddRow({"2"});
         return table;
     },
     {"+-------+", "| k | v |", "|---+---|", "| a | 1 |", "| b | 2 |", "| c |   |", "| d |   |", "+-------+"}},
    {"RowSpanPastTheLastRowEndsThere",
     []
     {
         CPic_Table table{"k", "v"};
         table.AddRow({"1", CPic_Cell("s").RowSpan(9)}).AddRow({"2"});
         return table;
     },
     {"+-------+", "| k | v |", "|---+---|", "| 1 | s |", "| 2 |   |", "+-------+"}},
    {"RowSpanInTheLastColumnLeavesTheBorderPlain",
     []
     {
         CPic_Table table{"k", "v", "w"};
         table.SetFrameStyle(CPic_FrameStyle::Light).SetRowRules(true);
         // Three rows and the two rules between them make five lines for "r", and Center puts it
         // on the third, beside 3 and 4. The rules stop at the bar before the span, so the right
         // border passes it without a tee.
         table.AddRow({"1", "2", CPic_Cell("r").RowSpan(3).VAligned(CPic_Align::Center)}).AddRow({"3", "4"});
         table.AddRow({"5", "6"}).AddRow({"7", "8", "9"});
         return table;
     },
     {"┌───┬───┬───┐", "│ k │ v │ w │", "├───┼───┼───┤", "│ 1 │ 2 │   │", "├───┼───┤   │", "│ 3 │ 4 │ r │",
      "├───┼───┤   │", "│ 5 │ 6 │   │", "├───┼───┼───┤", "│ 7 │ 8 │ 9 │", "└───┴───┴───┘"}},
    {"BlockOfRowsAndColumnsMeetsItsLinesWithTees",
     []
     {
         CPic_Table table{"k", "v", "w"};
         table.SetFrameStyle(CPic_FrameStyle::Light).SetRowRules(true);
         // The block takes columns 0 and 1 for two rows, so the lone "4" lands in column 2. Each
         // junction joins just the bars that meet it: the rule under the header has a tee pointing
         // up where k and v part, as the block has no bar below it.
         table.AddRow({CPic_Cell("big").RowSpan(2).Span(2), "2"}).AddRow({"4"}).AddRow({"5", CPic_Cell("6").Span(2)});
         return table;
     },
     {"┌───┬───┬───┐", "│ k │ v │ w │", "├───┴───┼───┤", "│ big   │ 2 │", "│       ├───┤", "│       │ 4 │",
      "├───┬───┴───┤", "│ 5 │ 6     │", "└───┴───────┘"}},
    {"RulesBesideARowSpanMeetTheColumnSpansBelowAndAbove",
     []
     {
         CPic_Table table;
         table.SetFrameStyle(CPic_FrameStyle::Light).SetRowRules(true);
         // "a" holds column 0 through all three rows, so the other rows fill columns 1 and 2. The
         // bar between c and d meets the rule above it from below and the rule under it from
         // above, since b and e span that place.
         table.AddRow({CPic_Cell("a").RowSpan(3), CPic_Cell("b").Span(2)}).AddRow({"c", "d"});
         table.AddRow({CPic_Cell("e").Span(2)});
         return table;
     },
     {"┌───┬───────┐", "│ a │ b     │", "│   ├───┬───┤", "│   │ c │ d │", "│   ├───┴───┤", "│   │ e     │",
      "└───┴───────┘"}},
    {"RowSpansOverlappingInTwoColumnsKeepTheirLines",
     []
     {
         CPic_Table table{"k", "v"};
         // "a" needs three lines; its first row gives one, so its second row grows to two. "2"
         // starts in that same row and goes on into the row of "x", so the two spans overlap in
         // one row and neither may cut the other's lines.
         table.AddRow({CPic_Cell("a\nb\nc").RowSpan(2), "1"}).AddRow({CPic_Cell("2").RowSpan(2)}).AddRow({"x"});
         return table;
     },
     {"+-------+", "| k | v |", "|---+---|", "| a | 1 |", "| b | 2 |", "| c |   |", "| x |   |", "+-------+"}},
    {"RowSpanOfTheOnlyColumnIsOneCell",
     []
     {
         CPic_Table table{"h"};
         // The empty row has no cell to give, yet it counts as the second row of the span. The
         // rule between the two rows is covered as well and its line goes to the cell, so 1 + 1 +
         // 1 lines hold x, y and z with nothing added.
         table.SetRowRules(true).AddRow({CPic_Cell("x\ny\nz").RowSpan(2)}).AddRow({}).AddRow({"w"});
         return table;
     },
     {"+---+", "| h |", "|---|", "| x |", "| y |", "| z |", "|---|", "| w |", "+---+"}},
    {"RowSpanBesideASeparatorOfBlanks",
     []
     {
         CPic_Table table;
         // The left part of the rule is blank for 4 places: 3 for the padded "a" and 1 for the
         // separator's first blank. The junction stands at the bar, and the line runs on under the
         // separator's second blank.
         table.SetColumnSeparator(" | ").SetRowRules(true).SetBorders(false);
         table.AddRow({CPic_Cell("a").RowSpan(2), "b"}).AddRow({"c"});
         return table;
     },
     {" a  |  b ", "    +----", "    |  c "}},
    {"RowSpansInTheFirstColumnLeaveTheLeftBorderPlain",
     []
     {
         CPic_Table table;
         table.SetFrameStyle(CPic_FrameStyle::Rounded).SetRowRules(true);
         table.AddRow({CPic_Cell("p").RowSpan(2), "1"}).AddRow({"2"});
         // A picture of three lines spans two rows and uses the rule's line for its middle one, so
         // "r" stands beside the tee.
         table.AddRow({CPic_Cell(CPic{"q", "r", "s"}).RowSpan(2), "3"}).AddRow({"4"});
         return table;
     },
     {"╭───┬───╮", "│ p │ 1 │", "│   ├───┤", "│   │ 2 │", "├───┼───┤", "│ q │ 3 │", "│ r ├───┤", "│ s │ 4 │",
      "╰───┴───╯"}},
    {"WidthThatFitsChangesNothing",
     []
     {
         CPic_Table table;
         // 3 places of text, 2 of padding and 2 of border make exactly 7, the edge at which
         // nothing has to be cut.
         table.AddRow({"abc"}).SetWidth(7);
         return table;
     },
     {"+-----+", "| abc |", "+-----+"}},
};

class CTableLayoutTest : public testing::TestWithParam<SLayoutCase>
{
};

TEST_P(CTableLayoutTest, LaysOutExactly)
{
    // The whole text is compared at once, so a wrong width, a missing line and a stray blank each
    // fail the case.
    EXPECT_EQ(picture_test::TextEveryWay(GetParam().make().Build()), Rows(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Words, CTableLayoutTest, testing::ValuesIn(kLayoutCases), picture_test::SCaseName());

// Spans that interlock like a pinwheel leave no line through the rows
// they join, so no drawing of cells and lines has them: Build refuses the
// table, and the exports, which need no lines, still write it.
TEST(TableLayout, InterlockingSpansAreRefusedWhenBuilt)
{
    CPic_Table table;
    // The four outer cells chase each other around D: A lies over columns 0 and 1, B runs down
    // column 2, E lies under columns 1 and 2, and C runs down column 0. B crosses the line between
    // the first two rows, and C the line between the last two.
    table.AddRow({CPic_Cell("A").Span(2), CPic_Cell("B").RowSpan(2)}).AddRow({CPic_Cell("C").RowSpan(2), "D"});
    table.AddRow({CPic_Cell("E").Span(2)});
    picture_test::ExpectRefused([&table] { static_cast<void>(table.Build()); }, picture_test::ERefusal::InvalidArgument,
                                "spanning cells interlock");
    // The refusal leaves the table usable. In the export each cell stands where it starts, and the
    // places it covers are empty fields, so each row has three of them.
    EXPECT_EQ(table.ToCsv(), "A,,B\r\nC,D,\r\n,E,\r\n");
}

// A styled cell spanning rows is written in its style on every line it covers, its padding with it.
TEST(TableLayout, StyledRowSpanIsStyledOnEveryLine)
{
    CPic_Table table;
    // The middle line of the span is the one the rule would take. The style is opened and closed
    // again on each line, so the bold does not run on into the bars and the neighbouring cell.
    table.SetRowRules(true).AddRow({CPic_Cell("p").RowSpan(2).Styled(CPic_Style().Bold()), "1"}).AddRow({"2"});
    EXPECT_EQ(Printed(table.Build()), Rows({"+-------+", "|\x1b[1m p \x1b[0m| 1 |", "|\x1b[1m   \x1b[0m+---|",
                                            "|\x1b[1m   \x1b[0m| 2 |", "+-------+"}));
}

// The box-drawing styles meet spans with the junction each place needs.
TEST(TableLayout, StyledRulesBesideSpansTakeTheirJunctions)
{
    CPic_Table table = Totalled();
    table.SetFrameStyle(CPic_FrameStyle::Light);
    EXPECT_EQ(Printed(table.Build()), Rows({
                                          "┌──────┬─────┬───────┐",
                                          "│ item │ qty │ price │",
                                          "├──────┼─────┼───────┤",
                                          "│ tea  │ 2   │ 3     │",
                                          "├──────┴─────┼───────┤",
                                          "│      total │ 6     │",
                                          "└────────────┴───────┘",
                                      }));
    // There is no header and no row rule, so the only lines are the frame's. The bar between c and
    // d reaches the bottom border and gets its tee, while the top border lies over the span and
    // stays plain.
    CPic_Table top;
    top.SetFrameStyle(CPic_FrameStyle::Light).AddRow({CPic_Cell("ab").Span(2)}).AddRow({"c", "d"});
    EXPECT_EQ(Printed(top.Build()), Rows({"┌───────┐", "│ ab    │", "│ c │ d │", "└───┴───┘"}));
}

// A span of one is the cell, and a spanning row is the row its cells would make.
TEST(TableLayout, SpanOfOneIsTheCellOnGeneratedTables)
{
    picture_test::ForEachSeed(60,
                              [](picture_test::CGenerator& random)
                              {
                                  CPic_Table plain;
                                  CPic_Table spanned;
                                  for (int nRow = 0; nRow < 3; ++nRow)
                                  {
                                      std::vector<std::string> texts = random.Texts();
                                      // Cuts the generated texts to three or fills them up with
                                      // empty ones, so both tables have the same three columns and
                                      // empty cells are tried too.
                                      texts.resize(3);
                                      plain.AddRow(texts);
                                      spanned.AddRow({CPic_Cell(texts[0]).Span(1), texts[1], CPic_Cell(texts[2])});
                                  }
                                  // Drawn once and given to both tables; a draw for each could
                                  // give them different rules and fail the comparison for no
                                  // reason.
                                  const bool bRules = random.Below(2) == 0;
                                  plain.SetRowRules(bRules);
                                  spanned.SetRowRules(bRules);
                                  EXPECT_EQ(Printed(spanned.Build()), Printed(plain.Build()));
                              });
}

// Without borders and with a blank as separator, the text is the bordered
// table's with its frame, its rules and its bars gone.
TEST(TableLayout, BorderlessIsTheGridWithoutFrameHeaderRuleAndBarsOnGeneratedTables)
{
    picture_test::ForEachSeed(60,
                              [](picture_test::CGenerator& random)
                              {
                                  CPic_Table table{"h", "hh", "hhh"};
                                  for (int nRow = 0; nRow < 4; ++nRow)
                                  {
                                      std::vector<std::string> texts = random.Texts();
                                      // Rows may have fewer cells than the header, down to none,
                                      // so the blank filling of short rows is compared as well.
                                      texts.resize(static_cast<std::size_t>(random.Below(4)));
                                      // Bars, lines and junctions in cells would pass for the border's.
                                      for (std::string& strText : texts)
                                          std::replace_if(
                                              strText.begin(), strText.end(),
                                              [](char ch) { return ch == '|' || ch == '-' || ch == '+'; }, '/');
                                      table.AddRow(texts);
                                  }
                                  table.SetRowRules(random.Below(2) == 0).SetPadding(random.Below(3));
                                  std::string strExpected;
                                  // The lines are taken while the table still has its border. The
                                  // same table loses its border further down, so this has to come
                                  // first.
                                  const std::vector<std::string> lines = picture_test::LinesOf(table.Build());
                                  // The header's rule goes with the border; the row rules stay,
                                  // the junctions of a blank separator the rule's line.
                                  for (std::size_t i = 1; i + 1 < lines.size(); ++i)
                                  {
                                      // A dash is enough to tell a rule from a row, because the
                                      // dashes in the cells were replaced above.
                                      const bool bRule = lines[i].find('-') != std::string::npos;
                                      if (bRule && i == 2)
                                          continue;
                                      // Drops the first and last character, which are the border's
                                      // own bars or line ends.
                                      std::string strLine = lines[i].substr(1, lines[i].size() - 2);
                                      std::replace(strLine.begin(), strLine.end(), bRule ? '+' : '|',
                                                   bRule ? '-' : ' ');
                                      strExpected.append(strLine).append("\n");
                                  }
                                  table.SetBorders(false).SetColumnSeparator(" ");
                                  EXPECT_EQ(Printed(table.Build()), strExpected);
                              });
}

// A table of random spans, alignments, rules, borders and separators;
// bClassic says whether it has the classic border and separator.
CPic_Table GeneratedSpanTable(picture_test::CGenerator& random, bool& bClassic)
{
    CPic_Table table;
    const bool bStyled = random.Below(2) == 0;
    if (bStyled)
        table.SetFrameStyle(CPic_FrameStyle::Light);
    const bool bBorders = random.Below(4) != 0;
    table.SetBorders(bBorders).SetPadding(random.Below(2)).SetRowRules(random.Below(2) == 0);
    const bool bSeparator = random.Below(3) == 0;
    if (bSeparator)
        table.SetColumnSeparator(random.Below(2) == 0 ? " | " : "");
    // The junction check looks for dashes, pluses and bars one byte wide and skips the outer
    // frame, so it makes sense for tables with the classic border and separator and for no others.
    bClassic = !bStyled && bBorders && !bSeparator;
    const int nRows = 1 + random.Below(5);
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        std::vector<std::string> texts = random.Texts();
        // Bars, lines and junctions in cells would pass for the border's.
        for (std::string& strText : texts)
            std::replace_if(
                strText.begin(), strText.end(), [](char ch) { return ch == '|' || ch == '-' || ch == '+'; }, '/');
        std::vector<CPic_Cell> cells;
        cells.reserve(texts.size());
        for (const std::string& strText : texts)
        {
            // Spans of 1 to 3 are drawn without regard to the columns there are, so some reach
            // past the last one and end there.
            CPic_Cell cell = CPic_Cell(strText).Span(1 + random.Below(3));
            cells.push_back(random.Below(2) == 0 ? cell.Aligned(static_cast<CPic_Align>(random.Below(3))) : cell);
        }
        table.AddRow(cells);
        if (random.Below(3) == 0)
            table.AddRule();
    }
    return table;
}

// Every rule line inside the border has a junction exactly where a bar
// stands above or below it.
void ExpectJunctionsWhereBarsMeet(const std::vector<std::string>& lines)
{
    // The loop starts at 2 and tests i + 2 < size, which keeps both neighbours in range and leaves
    // the frame out. Written as a subtraction from size(), the bound would wrap around for a text
    // of one line.
    for (std::size_t i = 2; i + 2 < lines.size(); ++i)
    {
        if (lines[i].find('-') == std::string::npos)
            continue;
        // The neighbouring lines are read at the same x, so this relies on lines of equal length.
        // The first and last characters are the border and are left out.
        for (std::size_t x = 1; x + 1 < lines[i].size(); ++x)
            EXPECT_EQ(lines[i][x] == '+', lines[i - 1][x] == '|' || lines[i + 1][x] == '|')
                << "a junction at " << x << " of rule line " << i;
    }
}

// Tables of random spans, alignments, rules, borders and separators: every
// way the text leaves agrees, every row is the table's width in columns, and
// a rule's junctions stand only where a separator meets it from a row.
TEST(TableLayout, SpanningTablesKeepTheirShapeOnGeneratedTables)
{
    picture_test::ForEachSeed(150,
                              [](picture_test::CGenerator& random)
                              {
                                  bool bClassic = false;
                                  const CPic pic = GeneratedSpanTable(random, bClassic).Build();
                                  // No expected text exists for a random table, so the result is
                                  // dropped and the call is made for the checks on the way.
                                  static_cast<void>(picture_test::TextEveryWay(pic));
                                  for (const std::string_view line : pic.Lines())
                                      EXPECT_EQ(CPic_DisplayWidth(line), static_cast<std::size_t>(pic.GetWidth()));
                                  if (bClassic)
                                      ExpectJunctionsWhereBarsMeet(picture_test::LinesOf(pic));
                              });
}

// A generated table of three rows, of bytes or display text, some cells
// spanning two columns, and the least width of each of its columns: 1, or
// the widest character of a cell that spans no other.
struct SFlooredTable
{
    CPic_Table table;
    std::vector<int> floors;
};

SFlooredTable GeneratedFlooredTable(picture_test::CGenerator& random)
{
    SFlooredTable made;
    // Display text too: wide characters at a narrow width pass it by a column.
    const bool bDisplay = random.Below(2) == 0;
    if (bDisplay)
        made.table.SetEncoding(CPic_Encoding::Utf8);
    // The cells are kept with their place because the floors can be worked out just after the last
    // row: until then it is unknown which spans reach past the last column.
    struct SPlaced
    {
        std::size_t nColumn;
        std::size_t nSpan;
        std::string strText;
    };
    std::vector<SPlaced> placed;
    std::size_t nColumns = 0;
    for (int nRow = 0; nRow < 3; ++nRow)
    {
        const std::vector<std::string> texts = bDisplay ? random.DisplayLines().given : random.Texts();
        std::vector<std::string> strCells;
        std::vector<int> spans;
        std::size_t nColumn = 0;
        for (const std::string& strText : texts)
        {
            // A spanning cell of a few words, wider than its columns.
            const int nSpan = random.Below(4) == 0 ? 2 : 1;
            // The reference is used up before the next emplace_back, which may move the strings
            // and leave it dangling.
            std::string& strCell = strCells.emplace_back(strText);
            if (nSpan > 1)
                strCell.append(" ").append(strText).append(" ").append(strText);
            spans.push_back(nSpan);
            placed.push_back(SPlaced{nColumn, static_cast<std::size_t>(nSpan), strCells.back()});
            // Counts the column where the cell starts, not those it reaches: a span of 2 that
            // starts in column 3 makes 4 columns, not 5, unless another cell starts further right.
            nColumns = std::max(nColumns, nColumn + 1);
            nColumn += static_cast<std::size_t>(nSpan);
        }
        // A cell views its text, which lives in strCells until the row is added.
        std::vector<CPic_Cell> cells;
        // The cells are made in a second pass, when strCells has stopped growing. Had they been
        // made along with the strings, a reallocation could move a short string's characters and
        // leave its view pointing at freed memory.
        for (std::size_t i = 0; i < strCells.size(); ++i)
            cells.push_back(CPic_Cell(strCells[i]).Span(spans[i]));
        made.table.AddRow(cells);
    }
    // A span past the last column ends there, so the last column's spanning
    // cells (of one column then) count as well.
    made.floors.assign(nColumns, 1);
    // nColumns is at least nColumn + 1 for each placed cell, so the subtraction does not wrap.
    // Wrapping a text at width 1 gives lines as wide as its widest character, which is 2 for a
    // wide one; byte tables keep the floor of 1.
    for (const SPlaced& cell : placed)
        if (bDisplay && !cell.strText.empty() && std::min(cell.nSpan, nColumns - cell.nColumn) == 1)
            made.floors[cell.nColumn] =
                std::max(made.floors[cell.nColumn], CPic::Utf8Wrapped(cell.strText, 1).GetWidth());
    return made;
}

// However the table is made, SetWidth keeps it within its width, or says it
// cannot, and says so only where its columns at their floor would not fit:
// each one column wide (two for a wide character) beside its padding and
// separators. A spanning cell fits over two floors and their separator.
TEST(TableLayout, WidthIsNeverPassedOnGeneratedTables)
{
    picture_test::ForEachSeed(300,
                              [](picture_test::CGenerator& random)
                              {
                                  SFlooredTable made = GeneratedFlooredTable(random);
                                  // The range reaches from widths too narrow for two columns up to
                                  // 27, so tables that fit and tables that are refused both come
                                  // up.
                                  const int nWidth = 4 + random.Below(24);
                                  made.table.SetWidth(nWidth);
                                  try
                                  {
                                      EXPECT_LE(made.table.Build().GetWidth(), nWidth);
                                  }
                                  catch (const std::invalid_argument& error)
                                  {
                                      // Another invalid_argument, such as one for a bad setting,
                                      // must not pass for the refusal this test allows.
                                      EXPECT_NE(std::string(error.what()).find("cannot fit"), std::string::npos);
                                      // Borders, and a separator and two blanks of padding a column.
                                      const std::vector<int>& floors = made.floors;
                                      // Two columns at a floor of 1 give 1 + 3 * 2 + 2 = 9, the
                                      // width of "| a | b |". The sum starts from the lines and
                                      // padding, and accumulate adds the floors to it.
                                      const int nFloor = std::accumulate(floors.begin(), floors.end(),
                                                                         1 + 3 * static_cast<int>(floors.size()));
                                      EXPECT_GT(nFloor, nWidth) << "refused a table that fits at its floor";
                                  }
                              });
}

TEST(TableLayout, MarkdownIsAPipeTable)
{
    CPic_Table table{"item", "qty", "note"};
    // The alignments turn into the colons of the delimiter row, and the precision makes 2.5 into
    // 2.50. Row rules have no form in Markdown and leave no trace in the text.
    table.SetAlign(1, CPic_Align::End).SetAlign(2, CPic_Align::Center).SetPrecision(1, 2).SetRowRules(true);
    // A bar in a cell would end the cell, so it gets a backslash, and a line break becomes a br
    // tag because a pipe table's row is one line. The column covered by "total" is exported as an
    // empty cell, which keeps the count of cells equal in each row.
    table.AddRow({"a|b", 2.5, "x\ny"}).AddRow({CPic_Cell("total").Span(2), CPic{"p ", "q"}.Framed()});
    EXPECT_EQ(table.ToMarkdown(), "| item | qty | note |\n"
                                  "|---|--:|:-:|\n"
                                  "| a\\|b | 2.50 | x<br>y |\n"
                                  "| total |  | +--+<br>\\|p \\|<br>\\|q \\|<br>+--+ |\n");
    CPic_Table headless;
    // A pipe table must have a header row, so a table without one gets a row of empty header
    // cells. A table without columns gives no text at all.
    headless.AddRow({"a", "b"});
    EXPECT_EQ(headless.ToMarkdown(), "|  |  |\n|---|---|\n| a | b |\n");
    EXPECT_EQ(CPic_Table().ToMarkdown(), "");
}

// The cells' text as HTML shows it, from a GitHub (GFM) parser's rendering of
// the table; empty where no parser is installed.
std::vector<std::string> CellsAsGithubShowsThem(const std::string& strMarkdown)
{
    if (std::system("command -v cmark-gfm >/dev/null 2>&1") != 0)
        return {};
    const std::string strPath = testing::TempDir() + "markdown_table.md";
    {
        // The stream has a block of its own, so it is flushed and closed before the parser opens
        // the file.
        std::ofstream file(strPath, std::ios::binary);
        file << strMarkdown;
    }
    std::string strHtml;
    const std::string strCommand = "cmark-gfm -e table '" + strPath + "'";
    // NOLINTNEXTLINE(cert-env33-c): the parser is the check
    FILE* pPipe = popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return {};
    std::array<char, 4096> aBuffer{};
    for (std::size_t nRead = 0; (nRead = std::fread(aBuffer.data(), 1, aBuffer.size(), pPipe)) > 0;)
        strHtml.append(aBuffer.data(), nRead);
    pclose(pPipe);
    std::vector<std::string> cells;
    // Looks at each tag that starts with "<t" and keeps those of td and th. The character after
    // the name must be ">" or a blank before an attribute, which tells "<th" from "<thead". The
    // position moves past the tag before the filter, so a skipped tag is not found again.
    for (std::size_t nAt = 0; (nAt = strHtml.find("<t", nAt)) != std::string::npos;)
    {
        const char chKind = strHtml[nAt + 2];
        const char chAfter = strHtml[nAt + 3];
        const std::size_t nOpen = strHtml.find('>', nAt) + 1;
        nAt = nOpen;
        if ((chKind != 'd' && chKind != 'h') || (chAfter != '>' && chAfter != ' '))
            continue;
        const std::size_t nClose = strHtml.find(std::string("</t") + chKind + ">", nOpen);
        // Entities are decoded once, with the ampersand last: "&amp;lt;" has to become "&lt;" and
        // not "<". The search also steps over the character it has put in, so "&amp;amp;" becomes
        // "&amp;" and is not decoded a second time.
        std::string strCell = strHtml.substr(nOpen, nClose - nOpen);
        for (const auto& [szEntity, szText] :
             {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
            for (std::size_t nFound = 0; (nFound = strCell.find(szEntity, nFound)) != std::string::npos; ++nFound)
                strCell.replace(nFound, std::string_view(szEntity).size(), szText);
        cells.push_back(strCell);
    }
    return cells;
}

// Every cell's text is exported as literal text: a GitHub parser shows it as it was given.
TEST(TableLayout, MarkdownCellsAreLiteralTextToAGithubParser)
{
    const std::vector<std::string> texts{"cat\\|dog",   "a*b*c",     "<vector>", "snake_case_name",
                                         "~strike~",    "[link](x)", "`code`",   "&amp; &#38; &#x26; &copy",
                                         "back\\slash", "(all)",     "1,204",    "2.4",
                                         "a & b",       "_x_ **y**"};
    CPic_Table table{"text"};
    for (const std::string& strText : texts)
        table.AddRow({strText});
    const std::string strMarkdown = table.ToMarkdown();
    // What stays as it is.
    for (const char* szPlain : {"| (all) |", "| 1,204 |", "| 2.4 |", "| a & b |"})
        EXPECT_NE(strMarkdown.find(szPlain), std::string::npos) << szPlain;
    // The plain-text checks above need no parser and run in any case; an empty result here means
    // there is nothing to compare, and the rest is skipped.
    const std::vector<std::string> cells = CellsAsGithubShowsThem(strMarkdown);
    if (cells.empty())
        GTEST_SKIP() << "cmark-gfm is not installed";
    // One more than the texts, for the header cell. This is an ASSERT because the loop below
    // indexes cells by the count of texts.
    ASSERT_EQ(cells.size(), texts.size() + 1) << strMarkdown;
    EXPECT_EQ(cells[0], "text");
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(cells[i + 1], texts[i]) << strMarkdown;
}

// A display table's cells go to Markdown as Build reads them.
TEST(TableLayout, MarkdownReadsCellsAsTheTableDoes)
{
    CPic_Table table;
    // The escape byte becomes U+FFFD, while the rest of the sequence stays as text with its
    // bracket escaped, so that it cannot open a link.
    table.AddRow({"Zürich\x1b[31m"});
    EXPECT_EQ(table.ToMarkdown(), "|  |\n|---|\n| Zürich\uFFFD\\[31m |\n");
}

TEST(TableLayout, TableStandsWhereAPictureIsExpected)
{
    CPic_Table inner{"n"};
    inner.AddRow({1});
    const std::string strInner = Printed(inner.Build());
    std::ostringstream out;
    out << inner;
    EXPECT_EQ(out.str(), strInner);
    // The table is passed where a picture is expected, once as it is and once built by hand; both
    // must print the same.
    EXPECT_EQ(Printed(Above(CPic("title"), inner)), Printed(Above(CPic("title"), inner.Build())));
    const CPic pic = inner;
    EXPECT_EQ(Printed(pic), strInner);
    CPic_Table outer;
    // The inner table is 5 wide and 5 high and is placed whole. With padding 0 the outer one is 1
    // + 5 + 1 + 1 + 1 = 9 wide, and "x" is followed by four blank lines.
    outer.SetPadding(0).AddRow({inner, "x"});
    EXPECT_EQ(Printed(outer.Build()),
              Rows({"+-------+", "|+---+|x|", "|| n || |", "||---|| |", "|| 1 || |", "|+---+| |", "+-------+"}));
}

// A step that must be refused, with the kind of error and the words expected in it. The step gets
// a table that works, so the failure comes from the step alone.
struct SBadLayoutCase : picture_test::SNamedCase
{
    std::function<void(CPic_Table&)> run;
    picture_test::ERefusal eError;
    const char* szMessage;
};

using picture_test::ERefusal;

const SBadLayoutCase kBadLayoutCases[] = {
    {"SpanBelowOne", [](CPic_Table& t) { t.AddRow({CPic_Cell("x").Span(0)}); }, ERefusal::InvalidArgument,
     "span below 1"},
    {"RowSpanBelowOne", [](CPic_Table& t) { t.AddRow({CPic_Cell("x").RowSpan(0)}); }, ERefusal::InvalidArgument,
     "row span below 1"},
    {"RowSpanPastIntMax",
     [](CPic_Table& t)
     {
         // The picture's height is valid by itself. The top border, the header, its rule and the
         // row already there add 4 and bring the sum to INT_MAX + 1, so the total has to be
         // checked before it overflows an int.
         t.AddRow({CPic_Cell(CPic::Make<picture_test::CSizedNode>(1, INT_MAX - 3)).RowSpan(2)}).AddRow({"x"});
         static_cast<void>(t.Build());
     },
     ERefusal::LengthError, "wider or taller than INT_MAX"},
    {"NegativeTopPadding", [](CPic_Table& t) { t.SetPadding(0, 1, 1, -1, 0); }, ERefusal::InvalidArgument,
     "a negative padding"},
    {"NegativeBottomPadding", [](CPic_Table& t) { t.SetPadding(0, 1, 1, 0, -2); }, ERefusal::InvalidArgument,
     "a negative padding"},
    {"OverflowOutsideTheEnum", [](CPic_Table& t) { t.SetOverflow(0, static_cast<CPic_Overflow>(7)); },
     ERefusal::InvalidArgument, "an overflow that is none"},
    {"NegativeRowToAlign", [](CPic_Table& t) { t.SetRowAlign(-1, CPic_Align::End); }, ERefusal::OutOfRange,
     "a table row below 0"},
    {"NegativePrecision", [](CPic_Table& t) { t.SetPrecision(0, -1); }, ERefusal::InvalidArgument, "decimals outside"},
    {"PrecisionPastTheMost", [](CPic_Table& t) { t.SetPrecision(0, CPic_Table::kMaxPrecision + 1); },
     ERefusal::InvalidArgument, "decimals outside"},
    {"DigitAsGrouping", [](CPic_Table& t) { t.SetGrouping(0, '1'); }, ERefusal::InvalidArgument, "grouping separator"},
    {"PointAsGrouping", [](CPic_Table& t) { t.SetGrouping(0, '.'); }, ERefusal::InvalidArgument, "grouping separator"},
    {"TextWithADigitAsGrouping", [](CPic_Table& t) { t.SetGrouping(0, std::string_view("a1")); },
     ERefusal::InvalidArgument, "grouping separator"},
    {"EscapeAsGrouping", [](CPic_Table& t) { t.SetGrouping(0, std::string_view("\x1b")); }, ERefusal::InvalidArgument,
     "grouping separator"},
    {"IllFormedTextAsGrouping", [](CPic_Table& t) { t.SetGrouping(0, std::string_view("\xC3")); },
     ERefusal::InvalidArgument, "grouping separator"},
    {"NewlineInSeparator", [](CPic_Table& t) { t.SetColumnSeparator("|\n"); }, ERefusal::InvalidArgument,
     "separator holds"},
    {"WideSeparator", [](CPic_Table& t) { t.SetColumnSeparator("東"); }, ERefusal::InvalidArgument,
     "characters of one column"},
    {"ControlInSeparator", [](CPic_Table& t) { t.SetColumnSeparator("\x1b"); }, ERefusal::InvalidArgument,
     "characters of one column"},
    {"NegativeColumnPadding", [](CPic_Table& t) { t.SetPadding(0, -1, 0); }, ERefusal::InvalidArgument,
     "a negative padding"},
    {"NegativeWidth", [](CPic_Table& t) { t.SetWidth(-1); }, ERefusal::InvalidArgument, "a table width below 0"},
    {"WidthTooNarrowForTheCells",
     [](CPic_Table& t)
     {
         // A single column needs 2 for borders, 2 for padding and 1 for text, so 5 is the least.
         // The setter cannot know the cells to come and accepts 4; the refusal comes from Build.
         t.SetWidth(4);
         static_cast<void>(t.Build());
     },
     ERefusal::InvalidArgument, "cannot fit"},
    {"WidthNarrowerThanAPicture",
     [](CPic_Table& t)
     {
         // A picture is not wrapped, so its column stays 8 wide. With 1 for the other column, 4 of
         // padding and 3 of lines the table needs 16, more than the 10 allowed.
         t.AddRow({CPic("abcdefgh"), "x"}).SetWidth(10);
         static_cast<void>(t.Build());
     },
     ERefusal::InvalidArgument, "cannot fit"},
    {"LeastWidthPastIntMax",
     [](CPic_Table& t)
     {
         t.SetMinWidth(0, INT_MAX);
         static_cast<void>(t.Build());
     },
     ERefusal::LengthError, "wider or taller than INT_MAX"},
    {"PaddingPastIntMax",
     [](CPic_Table& t)
     {
         t.SetPadding(INT_MAX);
         static_cast<void>(t.Build());
     },
     ERefusal::LengthError, "wider or taller than INT_MAX"},
    {"ColumnPaddingPastIntMax",
     [](CPic_Table& t)
     {
         // Left and right padding add up to exactly INT_MAX, which still fits an int; the text and
         // the borders push the sum past it.
         t.SetPadding(0, INT_MAX - 1, 1);
         static_cast<void>(t.Build());
     },
     ERefusal::LengthError, "wider or taller than INT_MAX"},
    {"SpanPastIntMax",
     [](CPic_Table& t)
     {
         // The span ends at the only column, so the width is INT_MAX - 3 and 4 more for padding
         // and borders, one past the limit.
         t.AddRow({CPic_Cell(CPic::Make<picture_test::CSizedNode>(INT_MAX - 3, 1)).Span(2)});
         static_cast<void>(t.Build());
     },
     ERefusal::LengthError, "wider or taller than INT_MAX"},
};

class CBadLayoutTest : public testing::TestWithParam<SBadLayoutCase>
{
};

TEST_P(CBadLayoutTest, IsRefusedAndChangesNothing)
{
    CPic_Table builder{"head"};
    builder.AddRow({"cell"});
    // The text before the bad step, to compare with the table's text after it.
    const std::string strBefore = Printed(builder.Build());
    picture_test::ExpectRefused([&builder] { GetParam().run(builder); }, GetParam().eError, GetParam().szMessage);
    // In the cases left out, the setter may have been accepted and the refusal come from Build, so
    // the table has changed and building it again would throw. The choice goes by the case's name:
    // one that contains "Width" is left out, "WideSeparator" is not.
    if (std::string(GetParam().szName).find("Width") == std::string::npos && GetParam().eError != ERefusal::LengthError)
    {
        EXPECT_EQ(Printed(builder.Build()), strBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(BadInput, CBadLayoutTest, testing::ValuesIn(kBadLayoutCases), picture_test::SCaseName());

} // namespace
