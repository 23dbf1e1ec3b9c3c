/*
 * Writes a framed picture joined to itself, its description, a trimmed grid and a table to
 * std::cout, using the library's stream operators.
 */
#include <picture/picture.h>

#include <iostream>

int main()
{
    const char* const aszLines[] = {"hi", "there"};
    CPic pic(aszLines, 2);
    pic.Frame();
    std::cout << CPic(pic, pic, false) << pic.Describe() << '\n';
    CPic_Table table{"item", "qty"};
    table.AddRow({"tea", 2}).AddRow({CPic_Cell("total").Span(2).Aligned(CPic_Align::End)});
    std::cout << Grid({CPic("a "), CPic("b")}, 2, 1, 0, CPic_Align::Start, CPic_Align::Start).Trimmed() << table;
    return 0;
}
