// Tables in display columns: borders of glyphs with their junctions, every
// rule option, cells read as UTF-8, wrapped and padded in columns, and a
// styled header.
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using picture_test::Rows;
using picture_test::TextEveryWay;

// Each call makes a new table, so one case's changes never reach another. Zürich is 7 bytes in 6
// columns and 東京 is 6 bytes in 4 columns, so a layout that counts bytes where it should count
// columns shows up in the expected rows.
CPic_Table Cities()
{
    CPic_Table table{"city", "pop"};
    table.AddRow({"Zürich", 421878}).AddRow({"東京", 13960000});
    return table;
}

struct STableCase : picture_test::SNamedCase
{
    // Changes the table in place between Cities() and Build(), so whatever it leaves alone keeps
    // its default.
    std::function<void(CPic_Table&)> set;
    std::vector<std::string> rows;
};

// A column is as wide as its widest cell plus the padding: Zürich gives 6 + 2 = 8 border glyphs
// and 13960000 gives 8 + 2 = 10. 東京 takes 4 columns, so 2 blanks fill it up to 6. With a maximum
// width of 3 and no padding, Zürich breaks into Zür and ich, while 東京 goes one character to a
// line, because both together need 4 columns.
const STableCase kTableCases[] = {
    {"LightBorderWithItsJunctions",
     [](CPic_Table& table) { table.SetFrameStyle(CPic_FrameStyle::Light); },
     {
         "┌────────┬──────────┐",
         "│ city   │ pop      │",
         "├────────┼──────────┤",
         "│ Zürich │ 421878   │",
         "│ 東京   │ 13960000 │",
         "└────────┴──────────┘",
     }},
    {"RowRulesAndAddedRulesMeetTheSides",
     [](CPic_Table& table) {
         // The added rule falls between 東京 and Ôsaka, where the row rules ask for one too; the
         // expected rows hold a single rule there, so the two requests merge and do not stack.
         table.SetFrameStyle(CPic_FrameStyle::Double).SetRowRules(true).AddRule().AddRow({"Ôsaka", 1});
     },
     {
         "╔════════╦══════════╗",
         "║ city   ║ pop      ║",
         "╠════════╬══════════╣",
         "║ Zürich ║ 421878   ║",
         "╠════════╬══════════╣",
         "║ 東京   ║ 13960000 ║",
         "╠════════╬══════════╣",
         "║ Ôsaka  ║ 1        ║",
         "╚════════╩══════════╝",
     }},
    {"Utf8CellsInTheClassicBorder",
     [](CPic_Table& table) { table.SetEncoding(CPic_Encoding::Utf8).SetAlign(1, CPic_Align::End); },
     {
         "+-------------------+",
         "| city   |      pop |",
         "|--------+----------|",
         "| Zürich |   421878 |",
         "| 東京   | 13960000 |",
         "+-------------------+",
     }},
    {"CellsWrapInColumnsAndNeverCutACharacter",
     [](CPic_Table& table) { table.SetFrameStyle(CPic_FrameStyle::Light).SetMaxWidth(0, 3).SetPadding(0); },
     {
         "┌───┬────────┐",
         "│cit│pop     │",
         "│y  │        │",
         "├───┼────────┤",
         "│Zür│421878  │",
         "│ich│        │",
         "│東 │13960000│",
         "│京 │        │",
         "└───┴────────┘",
     }},
    {"HeaderInAStyle",
     [](CPic_Table& table) { table.SetFrameStyle(CPic_FrameStyle::Rounded).SetHeaderStyle(CPic_Style().Bold()); },
     {
         "╭────────┬──────────╮",
         "│\x1b[1m city   \x1b[0m│\x1b[1m pop      \x1b[0m│",
         "├────────┼──────────┤",
         "│ Zürich │ 421878   │",
         "│ 東京   │ 13960000 │",
         "╰────────┴──────────╯",
     }},
    {"StyledPictureCell",
     [](CPic_Table& table)
     { table.SetFrameStyle(CPic_FrameStyle::Heavy).AddRow({CPic("ok").Styled(CPic_Style().Fg(CPic_Color::Green))}); },
     {
         "┏━━━━━━━━┳━━━━━━━━━━┓",
         "┃ city   ┃ pop      ┃",
         "┣━━━━━━━━╋━━━━━━━━━━┫",
         "┃ Zürich ┃ 421878   ┃",
         "┃ 東京   ┃ 13960000 ┃",
         "┃ \x1b[32mok\x1b[0m     ┃          ┃",
         "┗━━━━━━━━┻━━━━━━━━━━┛",
     }},
    {"GlyphsOfTheCallersWithJunctions",
     [](CPic_Table& table)
     {
         // Corners and verticals are not set here, and the expected rows show them as + and |, so
         // glyphs left alone keep the classic look.
         CPic_FrameGlyphs glyphs;
         glyphs.strHorizontal = "~";
         glyphs.strCross = "#";
         // A tee is named for the side its arm points to, not for the side of the table it stands
         // on: the one pointing right opens a rule at the left border, and the one pointing down
         // sits in the top border.
         glyphs.strTeeRight = "<";
         glyphs.strTeeLeft = ">";
         glyphs.strTeeDown = "v";
         glyphs.strTeeUp = "^";
         table.SetFrameGlyphs(glyphs);
     },
     {
         "+~~~~~~~~v~~~~~~~~~~+",
         "| city   | pop      |",
         "<~~~~~~~~#~~~~~~~~~~>",
         "| Zürich | 421878   |",
         "| 東京   | 13960000 |",
         "+~~~~~~~~^~~~~~~~~~~+",
     }},
};

class CDisplayTableTest : public testing::TestWithParam<STableCase>
{
};

TEST_P(CDisplayTableTest, LaysOutExactly)
{
    CPic_Table table = Cities();
    GetParam().set(table);
    EXPECT_EQ(TextEveryWay(table.Build()), Rows(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Options, CDisplayTableTest, testing::ValuesIn(kTableCases), picture_test::SCaseName());

// A column of display text whose cells print as they stand is drawn from the
// builder's texts, measured once; callers see the CPic_Utf8 of its lines.
// A cell that reading changes (a tab) puts its column back to lines of its own.
TEST(DisplayTable, ColumnOfCellsAsTheyStandReadsAsItsDisplayPicture)
{
    // A border line of light glyphs across two columns of nFirst and nSecond.
    const auto border = [](const char* szLeft, const char* szCross, const char* szRight, int nFirst, int nSecond)
    {
        // The cross goes in just before glyph number nFirst, counted from 0: 4 and 8 give four
        // glyphs, the cross and eight more. With nSecond at 0 the loop ends before it reaches
        // nFirst, so 8 and 0 give eight plain glyphs, the rule of a single column.
        std::string strLine = szLeft;
        for (int i = 0; i < nFirst + nSecond; ++i)
            strLine.append(i == nFirst ? szCross : "").append("\u2500");
        return strLine + szRight;
    };
    // No encoding is set: the letters beyond ASCII in the cells are what make this display text.
    CPic_Table builder{"n", "n\u00e9v"};
    builder.SetFrameStyle(CPic_FrameStyle::Light).SetAlign(0, CPic_Align::End);
    builder.AddRow({"1", "Z\u00fcrich"}).AddRow({"22", "\u6771\u4eac"});
    const CPic pic = builder.Build();
    // The widths of 4 and 8 are those of 22 and Zürich with a blank on either side.
    EXPECT_EQ(TextEveryWay(pic), Rows({border("\u250c", "\u252c", "\u2510", 4, 8), //
                                       "\u2502  n \u2502 n\u00e9v    \u2502",      //
                                       border("\u251c", "\u253c", "\u2524", 4, 8), //
                                       "\u2502  1 \u2502 Z\u00fcrich \u2502",      //
                                       "\u2502 22 \u2502 \u6771\u4eac   \u2502",   //
                                       border("\u2514", "\u2534", "\u2518", 4, 8)}));
    // The lines of a leaf stand end to end in the description: the header, its rule of four
    // glyphs, then 1 and 22, each 4 columns wide. Finding them within one pair of tags shows that
    // the whole first column, rule included, is a single leaf.
    EXPECT_NE(pic.Describe().find("<CPic_Utf8>  n \u2500\u2500\u2500\u2500  1  22 </CPic_Utf8>"), std::string::npos);
    picture_test::CLeafVisitor visitor;
    pic->Accept(visitor);
    // Compares with a list of the same length that holds nothing but Utf8, so one leaf of another
    // kind fails the test.
    EXPECT_EQ(visitor.kinds, std::vector<CPic_Kind>(visitor.leaves.size(), CPic_Kind::Utf8));
    // The second column as one leaf of four lines, top to bottom: header, rule and two cells, each
    // padded to 8 columns and without the separators.
    const std::vector<std::string> names{" n\u00e9v    ", border("", "", "", 8, 0), " Z\u00fcrich ",
                                         " \u6771\u4eac   "};
    EXPECT_NE(std::find(visitor.leaves.begin(), visitor.leaves.end(), names), visitor.leaves.end());

    // The tab runs to column 8 of its cell, so a, 7 blanks and b take 9 columns. With padding the
    // column grows from 8 to 11, and the cells already there are padded to match. The same builder
    // is used again after Build, with its earlier rows and options kept.
    builder.AddRow({"3", "a\tb"});
    EXPECT_EQ(picture_test::Printed(builder.Build()), Rows({border("\u250c", "\u252c", "\u2510", 4, 11), //
                                                            "\u2502  n \u2502 n\u00e9v       \u2502",    //
                                                            border("\u251c", "\u253c", "\u2524", 4, 11), //
                                                            "\u2502  1 \u2502 Z\u00fcrich    \u2502",    //
                                                            "\u2502 22 \u2502 \u6771\u4eac      \u2502", //
                                                            "\u2502  3 \u2502 a       b \u2502",         //
                                                            border("\u2514", "\u2534", "\u2518", 4, 11)}));
}

// The classic table stays a byte picture: its text is its rows' bytes, a column a byte.
TEST(DisplayTable, AsciiStyleIsTheClassicTable)
{
    CPic_Table classic = Cities();
    CPic_Table ascii = Cities();
    // Light is set first so that the return to Ascii has something to undo. Comparing descriptions
    // covers the nodes of the two pictures as well as their text.
    ascii.SetFrameStyle(CPic_FrameStyle::Light).SetFrameStyle(CPic_FrameStyle::Ascii);
    EXPECT_EQ(ascii.Build().Describe(), classic.Build().Describe());
}

// A table reads its text as UTF-8 where it is well-formed UTF-8 beyond
// ASCII, and as bytes otherwise, unless told which.
struct SEncodingCase : picture_test::SNamedCase
{
    std::function<CPic_Table()> make;
    std::vector<std::string> rows;
    bool bDisplay; // whether the text is display text, held in a CPic_Utf8
};

const SEncodingCase kEncodingCases[] = {
    {"UnicodeTextLinesUpByDefault",
     []
     {
         // Côte d'Ivoire is 14 bytes but 13 columns, so the border is 13 + 2 = 15 dashes; counted
         // in bytes, the right-hand side would not line up.
         CPic_Table table{"zone"};
         table.AddRow({"Curaçao"}).AddRow({"Côte d'Ivoire"}).AddRow({"Lima"});
         return table;
     },
     {"+---------------+", "| zone          |", "|---------------|", "| Curaçao       |", "| Côte d'Ivoire |",
      "| Lima          |", "+---------------+"},
     true},
    {"AsciiTextIsBytes",
     []
     {
         CPic_Table table{"a"};
         table.AddRow({"b"});
         return table;
     },
     {"+---+", "| a |", "|---|", "| b |", "+---+"},
     false},
    {"IllFormedTextStaysBytes",
     []
     {
         // One ill-formed cell is enough to put the whole table in bytes: Zürich then counts as 7,
         // which makes the border 7 + 2 = 9 dashes. The bytes C3 and A9 would be a valid é if
         // joined, but they stand in different cells. The literal is split before the b because a
         // hex escape would otherwise take it in as a digit.
         CPic_Table table;
         table.AddRow({"Zürich"})
             .AddRow({"a\xC3"})
             .AddRow({"\xA9"
                      "b"});
         return table;
     },
     {"+---------+", "| Zürich |", "| a\xC3      |", std::string("| \xA9") + "b      |", "+---------+"},
     false},
    {"BytesWhenAskedFor",
     []
     {
         // The same cities as above, counted in bytes: Zürich fills its column with 7 and 東京 has
         // 6, so a single blank pads it. The border is 9 + 1 + 10 = 20 dashes.
         CPic_Table table = Cities();
         table.SetEncoding(CPic_Encoding::Bytes);
         return table;
     },
     {"+--------------------+", "| city    | pop      |", "|---------+----------|", "| Zürich | 421878   |",
      "| 東京  | 13960000 |", "+--------------------+"},
     false},
    {"BytesTableWithASeparatorOutsideAsciiStaysBytes",
     []
     {
         // The separator is 2 bytes in UTF-8, so the inside of the table is 1 + 2 + 1 = 4 wide.
         // The spanning cell covers both columns and the separator between them, hence cd and 2
         // blanks.
         CPic_Table table;
         table.SetEncoding(CPic_Encoding::Bytes).SetPadding(0).SetColumnSeparator("·");
         table.AddRow({"a", "b"}).AddRule().AddRow({CPic_Cell("cd").Span(2)});
         return table;
     },
     {"+----+", "|a·b|", "|----|", "|cd  |", "+----+"},
     false},
    {"WrappedCellLineStartingWithAMarkIsLedByABlank",
     []
     {
         // The break falls at the blank, which would leave the combining mark first on the second
         // line with no character to sit on. The blank put before it gives it one: blank and b
         // make 2 columns, and 2 more fill the width of 4.
         CPic_Table table;
         table.SetMaxWidth(0, 4).AddRow({"aaaa \u0301b"});
         return table;
     },
     {"+------+", "| aaaa |", "|  \u0301b   |", "+------+"},
     true},
    {"GroupingOfANarrowNoBreakSpaceLinesUp",
     []
     {
         // The digits are ASCII, so the grouping character alone makes this display text. It is 3
         // bytes but one column: 7 digits and 2 separators take 9 columns, 11 with padding.
         CPic_Table table{"n"};
         table.SetGrouping(0, "\u202F").AddRow({1234567}).AddRow({12});
         return table;
     },
     {"+-----------+", "| n         |", "|-----------|", "| 1\u202F234\u202F567 |", "| 12        |", "+-----------+"},
     true},
};

class CEncodingTest : public testing::TestWithParam<SEncodingCase>
{
};

TEST_P(CEncodingTest, ReadsItsTextAsItsEncodingSays)
{
    const CPic pic = GetParam().make().Build();
    EXPECT_EQ(TextEveryWay(pic), Rows(GetParam().rows));
    // Compared as two booleans, so a byte table that turns into display text fails just as the
    // reverse does.
    EXPECT_EQ(pic.Describe().find("<CPic_Utf8>") != std::string::npos, GetParam().bDisplay);
}

INSTANTIATE_TEST_SUITE_P(Tables, CEncodingTest, testing::ValuesIn(kEncodingCases), picture_test::SCaseName());

TEST(DisplayTable, EncodingOutsideTheEnumIsRefusedAndChangesNothing)
{
    CPic_Table table = Cities();
    const std::string strBefore = table.Build().ToString();
    picture_test::ExpectRefused([&] { table.SetEncoding(static_cast<CPic_Encoding>(9)); },
                                picture_test::ERefusal::InvalidArgument, "none of CPic_Encoding's");
    EXPECT_EQ(table.Build().ToString(), strBefore);
}

TEST(DisplayTable, BadGlyphsAreRefusedAndChangeNothing)
{
    CPic_Table table = Cities();
    // The table leaves its default border first, so a refused call that fell back to the default
    // glyphs would be noticed too.
    table.SetFrameStyle(CPic_FrameStyle::Light);
    const std::string strBefore = table.Build().ToString();
    CPic_FrameGlyphs glyphs;
    glyphs.strCross = "++";
    picture_test::ExpectRefused([&] { table.SetFrameGlyphs(glyphs); }, picture_test::ERefusal::InvalidArgument,
                                "one column");
    EXPECT_EQ(table.Build().ToString(), strBefore);
}

} // namespace

namespace
{

// A style for a column, a row and a cell: each cell in the styles over it,
// the cell's over its row's over its column's over the header's, its
// padding with it, and the rules and separators in none.
TEST(DisplayTable, StylesByColumnRowAndCellLayerOverEachOther)
{
    CPic_Table table{"job", "status", "n"};
    // The row style is set before any row exists and still reaches the test row once that is
    // added, so styles may come ahead of their rows.
    table.SetHeaderStyle(CPic_Style().Bold())
        .SetColumnStyle(1, CPic_Style().Fg(CPic_Color::Green))
        .SetRowStyle(2, CPic_Style().Underline());
    // Attributes add up while an inner colour replaces an outer one: the status header is bold and
    // green (1;32), and the failed cell keeps the row's underline but has its own red in place of
    // the column's green (4;31).
    table.AddRow({"build", "ok", 1})
        .AddRule()
        .AddRow({"test", CPic_Cell("failed").Styled(CPic_Style().Fg(CPic_Color::Red)), 2})
        .AddRow({"x", "y", 3});
    EXPECT_EQ(picture_test::TextEveryWay(table.Build()),
              picture_test::Rows(
                  {"+--------------------+", "|\x1b[1m job   \x1b[0m|\x1b[1;32m status \x1b[0m|\x1b[1m n \x1b[0m|",
                   "|-------+--------+---|", "| build |\x1b[32m ok     \x1b[0m| 1 |", "|-------+--------+---|",
                   "|\x1b[4m test  \x1b[0m|\x1b[4;31m failed \x1b[0m|\x1b[4m 2 \x1b[0m|",
                   "| x     |\x1b[32m y      \x1b[0m| 3 |", "+--------------------+"}));
}

// A column's cells of one style are one styled run between its rules, not a
// picture a cell: a tall coloured column costs a few nodes.
TEST(DisplayTable, AStyledColumnIsOneStyledRun)
{
    CPic_Table table;
    table.SetColumnStyle(0, CPic_Style().Fg(CPic_Color::Green).Bold());
    for (int i = 0; i < 1000; ++i)
        table.AddRow({std::to_string(i), "x"});
    const std::string strDescription = table.Build().Describe();
    std::size_t nStyled = 0;
    // Stepping one past each match keeps find from returning the same one again; closing tags do
    // not match, as they have a slash after the bracket.
    for (std::size_t nAt = 0; (nAt = strDescription.find("<CPic_Styled>", nAt)) != std::string::npos; ++nAt)
        ++nStyled;
    EXPECT_EQ(nStyled, 1U);
    EXPECT_EQ(table.Build().GetLine(500), "|\x1b[1;32m 499 \x1b[0m| x |");
}

TEST(DisplayTable, ARowStyleOfANegativeRowIsRefused)
{
    CPic_Table table;
    table.AddRow({"a"});
    // Taken before the refused calls, to show that neither of them leaves a style behind.
    const std::string strBefore = table.Build().ToString();
    EXPECT_THROW(table.SetRowStyle(-1, CPic_Style().Bold()), std::out_of_range);
    EXPECT_THROW(table.SetColumnStyle(-1, CPic_Style().Bold()), std::out_of_range);
    EXPECT_EQ(table.Build().ToString(), strBefore);
}

} // namespace
