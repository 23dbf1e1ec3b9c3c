// Reads lines of "item;quantity;unit price" from standard input and prints an
// invoice: a banner spread across the table's width, the items with prices
// to two decimals and amounts grouped in thousands, and a right-aligned block
// of totals whose labels span the first three columns, under a wrapped note
// with a hanging indent. With --markdown it writes the items as a Markdown
// table instead; every row is printed without trailing blanks.
//   invoice < order.txt
#include <picture/picture.h>

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace
{

struct SItem
{
    std::string strName;
    int nQuantity = 0;
    double unit = 0;
};

bool ReadItem(const std::string& strLine, SItem& item)
{
    std::istringstream fields(strLine);
    std::string strQuantity;
    std::string strUnit;
    if (!std::getline(fields, item.strName, ';') || !std::getline(fields, strQuantity, ';') ||
        !std::getline(fields, strUnit))
        return false;
    try
    {
        item.nQuantity = std::stoi(strQuantity);
        item.unit = std::stod(strUnit);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool bMarkdown = argc > 1 && std::string_view(argv[1]) == "--markdown";
    CPic_Table table{"item", "qty", "unit", "amount"};
    table.SetPrecision(2, 2).SetPrecision(3, 2).SetGrouping(2, ',').SetGrouping(3, ',').SetMaxWidth(0, 24);
    for (int nColumn = 1; nColumn < 4; ++nColumn)
        table.SetAlign(nColumn, CPic_Align::End);
    double subtotal = 0;
    for (std::string strLine; std::getline(std::cin, strLine);)
    {
        SItem item;
        if (!ReadItem(strLine, item))
            continue;
        const double amount = item.nQuantity * item.unit;
        table.AddRow({item.strName, item.nQuantity, item.unit, amount});
        subtotal += amount;
    }
    if (bMarkdown)
    {
        std::cout << table.ToMarkdown();
        return 0;
    }
    const double vat = subtotal * 0.2;
    const auto label = [](const char* szLabel) { return CPic_Cell(szLabel).Span(3).Aligned(CPic_Align::End); };
    table.AddRule().AddRow({label("subtotal"), subtotal}).AddRow({label("VAT 20%"), vat});
    table.AddRow({label("total"), subtotal + vat});

    const CPic invoice = table.Build();
    const CPic banner =
        Spread({CPic("Tea & Things Ltd"), CPic("invoice 2026-0042")}, invoice.GetWidth()).Padded(0, 0, 0, 1);
    const CPic note = CPic::Wrapped("note: payable within 30 days to the account on our letterhead; please quote the "
                                    "invoice number",
                                    invoice.GetWidth(), CPic_Align::Start, 0, 6);
    std::cout << Above({banner, invoice, note}).Trimmed();
    return 0;
}
