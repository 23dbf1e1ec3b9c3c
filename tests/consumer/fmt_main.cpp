/*
 * Prints a framed picture beside itself, its description, a trimmed grid and a table through fmt,
 * with no stream or manual text conversion except the grid's.
 */
#include <picture/fmt.h>
#include <picture/picture.h>

int main()
{
    const CPic pic = CPic{"hi", "there"}.Framed();
    fmt::print("{}{}\n", Beside(pic, pic), pic.Describe());
    CPic_Table table{"item", "qty"};
    table.AddRow({"tea", 2}).AddRow({CPic_Cell("total").Span(2).Aligned(CPic_Align::End)});
    fmt::print("{}{}",
               Grid({CPic("a "), CPic("b")}, 2, 1, 0, CPic_Align::Start, CPic_Align::Start).Trimmed().ToString(),
               table.Build());
    return 0;
}
