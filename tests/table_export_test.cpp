// The exports of a table: CSV and HTML read back by Python's own parsers,
// LaTeX as written, and every export reading the cells as Build reads them.
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// What a Python program prints, given text on its standard input; empty
// where Python cannot run.
std::string PythonOutput(const std::string& strProgram, const std::string& strInput)
{
    if (std::system("command -v python3 >/dev/null 2>&1") != 0)
        return {};
    // A file of each test's own, as the tests run side by side.
    const std::string strPath =
        testing::TempDir() + "table_export_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    {
        std::ofstream file(strPath, std::ios::binary);
        file << strInput;
    }
    const std::string strCommand = "python3 -c '" + strProgram + "' < '" + strPath + "'";
    // NOLINTNEXTLINE(cert-env33-c): the parser is the check
    FILE* pPipe = popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return {};
    std::string strOut;
    std::array<char, 4096> aBuffer{};
    for (std::size_t nRead = 0; (nRead = std::fread(aBuffer.data(), 1, aBuffer.size(), pPipe)) > 0;)
        strOut.append(aBuffer.data(), nRead);
    pclose(pPipe);
    return strOut;
}

// Python's csv module's records, a field a line ("\n" in a field as "\\n")
// and each record ended by "--".
const char* const kCsvReader = R"(
import csv, sys
for record in csv.reader(open(0, newline="", encoding="utf-8"), strict=True):
    for field in record:
        print(field.replace("\n", "\\n"))
    print("--")
)";

// Python's html.parser's view of a table: each cell as its tag, its
// attributes and its text (<br> as "\\n"), a row a line.
const char* const kHtmlReader = R"(
import sys
from html.parser import HTMLParser
class Cells(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.row = []; self.cell = None; self.part = ""
    def handle_starttag(self, tag, attrs):
        if tag in ("th", "td"):
            self.cell = tag + "".join(" %s=%s" % a for a in attrs); self.text = ""
        elif tag == "br":
            self.text += "\\n"
        elif tag in ("thead", "tbody"):
            print(tag)
    def handle_endtag(self, tag):
        if tag in ("th", "td"):
            self.row.append(self.cell + ":" + self.text); self.cell = None
        elif tag == "tr":
            print(" | ".join(self.row)); self.row = []
    def handle_data(self, data):
        if self.cell is not None:
            self.text += data
Cells().feed(sys.stdin.read())
)";

// A table of every hard case: text with commas, quotes and markup, a cell of
// two lines, numbers in a column's format, a picture cell, a span aligned
// on its own, a rule.
CPic_Table Invoice()
{
    CPic_Table table{"item", "qty", "price"};
    table.SetAlign(1, CPic_Align::End).SetPrecision(2, 2);
    table.AddRow({"tea, green", 2, 3.5})
        .AddRow({"say \"hi\"\n<b>&'", 12, 0.25})
        .AddRow({CPic{"p  ", "q"}.Styled(CPic_Style().Bold()), 1, 1.0})
        .AddRule()
        .AddRow({CPic_Cell("total 50%").Span(2).Aligned(CPic_Align::End), 6.0});
    return table;
}

TEST(TableExport, CsvReadsBackAsTheCellsWereGiven)
{
    const std::string strCsv = Invoice().ToCsv();
    // Every record ends in CRLF; a field with a comma, a quote or a line end is quoted.
    EXPECT_EQ(strCsv, "item,qty,price\r\n\"tea, green\",2,3.50\r\n\"say \"\"hi\"\"\n<b>&'\",12,0.25\r\n"
                      "\"p\nq\",1,1.00\r\ntotal 50%,,6.00\r\n");
    const std::string strRead = PythonOutput(kCsvReader, strCsv);
    if (strRead.empty())
        GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(
        strRead,
        picture_test::Rows(
            {"item",  "qty", "price", "--", "tea, green", "2", "3.50", "--", "say \"hi\"\\n<b>&'", "12", "0.25", "--",
             "p\\nq", "1",   "1.00",  "--", "total 50%",  "",  "6.00", "--"}));
}

TEST(TableExport, HtmlReadsBackAsTheCellsWereGiven)
{
    const std::string strRead = PythonOutput(kHtmlReader, Invoice().ToHtml());
    if (strRead.empty())
        GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(strRead, picture_test::Rows({"thead", "th:item | th style=text-align:right:qty | th:price", "tbody",
                                           "td:tea, green | td style=text-align:right:2 | td:3.50",
                                           "td:say \"hi\"\\n<b>&' | td style=text-align:right:12 | td:0.25",
                                           "td:p\\nq | td style=text-align:right:1 | td:1.00",
                                           "td colspan=2 style=text-align:right:total 50% | td:6.00"}));
}

TEST(TableExport, LatexIsATabularOfTheColumnsAndRules)
{
    EXPECT_EQ(Invoice().ToLatex(),
              picture_test::Rows({"\\begin{tabular}{|l|r|l|}", "\\hline", "item & qty & price \\\\", "\\hline",
                                  "tea, green & 2 & 3.50 \\\\",
                                  "\\shortstack[l]{say \"hi\"\\\\\\textless{}b\\textgreater{}\\&'} & 12 & 0.25 \\\\",
                                  "\\shortstack[l]{p\\\\q} & 1 & 1.00 \\\\", "\\hline",
                                  "\\multicolumn{2}{|r|}{total 50\\%} & 6.00 \\\\", "\\hline", "\\end{tabular}"}));
}

TEST(TableExport, LatexWritesEverySpecialCharacterAsText)
{
    CPic_Table table;
    table.SetBorders(false).AddRow({"\\{}&%$#_~^", "x"});
    EXPECT_EQ(
        table.ToLatex(),
        picture_test::Rows({"\\begin{tabular}{l|l}",
                            "\\textbackslash{}\\{\\}\\&\\%\\$\\#\\_\\textasciitilde{}\\textasciicircum{} & x \\\\",
                            "\\end{tabular}"}));
}

// A table with cells spanning rows: one in the header, over the first body row.
CPic_Table Schedule()
{
    CPic_Table table{CPic_Cell("day").RowSpan(2), "time", "room"};
    table.SetRowRules(true);
    table.AddRow({"9:00", "A"})
        .AddRow({CPic_Cell("Mon").RowSpan(2), CPic_Cell("talk, long").RowSpan(2).Span(2)})
        .AddRow({})
        .AddRow({"Tue", "10:00", "B"});
    return table;
}

TEST(TableExport, RowSpansAreRowspansAndTheHeadersGroupKeepsItsOwn)
{
    const std::string strRead = PythonOutput(kHtmlReader, Schedule().ToHtml());
    if (strRead.empty())
        GTEST_SKIP() << "python3 is not installed";
    // A header cell spans only the header's group; below it the body has an empty cell.
    EXPECT_EQ(strRead, picture_test::Rows({"thead", "th:day | th:time | th:room", "tbody", "td: | td:9:00 | td:A",
                                           "td rowspan=2:Mon | td colspan=2 rowspan=2:talk, long", "",
                                           "td:Tue | td:10:00 | td:B"}));
}

TEST(TableExport, RowSpansLeaveTheCellsTheyCoverEmpty)
{
    const std::string strRead = PythonOutput(kCsvReader, Schedule().ToCsv());
    if (strRead.empty())
        GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(strRead, picture_test::Rows({"day", "time", "room", "--", "", "9:00", "A",   "--",    "Mon", "talk, long",
                                           "",    "--",   "",     "",   "", "--",   "Tue", "10:00", "B",   "--"}));
    EXPECT_EQ(Schedule().ToMarkdown(),
              picture_test::Rows({"| day | time | room |", "|---|---|---|", "|  | 9:00 | A |",
                                  "| Mon | talk, long |  |", "|  |  |  |", "| Tue | 10:00 | B |"}));
}

TEST(TableExport, LatexRulesStopWhereARowSpanGoesOn)
{
    EXPECT_EQ(Schedule().ToLatex(),
              picture_test::Rows({"\\begin{tabular}{|l|l|l|}", "\\hline", "day & time & room \\\\", "\\cline{2-3}",
                                  " & 9:00 & A \\\\", "\\hline", "Mon & \\multicolumn{2}{l|}{talk, long} \\\\",
                                  " & \\multicolumn{2}{l|}{} \\\\", "\\hline", "Tue & 10:00 & B \\\\", "\\hline",
                                  "\\end{tabular}"}));
}

// A display table's controls are U+FFFD in every export, as Build shows them.
TEST(TableExport, EveryExportReadsTheCellsAsBuildDoes)
{
    CPic_Table table;
    table.SetEncoding(CPic_Encoding::Utf8).AddRow({"Zürich\x1b[31m"});
    const std::string strRead = "Zürich\uFFFD[31m";
    EXPECT_NE(table.ToCsv().find(strRead), std::string::npos);
    EXPECT_NE(table.ToHtml().find(strRead), std::string::npos);
    EXPECT_NE(table.ToLatex().find("Zürich\uFFFD[31m"), std::string::npos);
    EXPECT_NE(table.ToMarkdown().find("Zürich\uFFFD\\[31m"), std::string::npos);
    for (const std::string& strExport : {table.ToCsv(), table.ToHtml(), table.ToLatex(), table.ToMarkdown()})
        EXPECT_EQ(strExport.find('\x1b'), std::string::npos) << strExport;
}

TEST(TableExport, AnEmptyTableExportsNothingButItsFrame)
{
    const CPic_Table table;
    EXPECT_EQ(table.ToCsv(), "");
    EXPECT_EQ(table.ToLatex(), "");
    EXPECT_EQ(table.ToHtml(), "<table>\n</table>\n");
}

} // namespace
