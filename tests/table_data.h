#pragma once

// Rows of a typical five-column table, and the same table made two ways:
// with the table builder, and by hand as the fastest form the library offers
// (one string picture per column, its cells padded to the column's width,
// and one separator picture), for the benchmarks and the heap test to set
// side by side. Both make the same text.

#include "picture/picture.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace picture_test
{

using TableRow = std::array<std::string, 5>;

inline const TableRow& TableHeader()
{
    static const TableRow s_header{"id", "name", "amount", "date", "status"};
    return s_header;
}

// An integer id, a name of 3 to 20 letters, a number with 2 places, a date
// and a status word.
inline std::vector<TableRow> TableRows(int nRows)
{
    static const char* const kStatus[] = {"open", "closed", "pending", "void"};
    std::mt19937 random(11);
    std::vector<TableRow> rows;
    rows.reserve(static_cast<std::size_t>(nRows));
    for (int i = 0; i < nRows; ++i)
    {
        std::string strName(static_cast<std::size_t>(3 + random() % 18), 'a');
        std::generate(strName.begin(), strName.end(), [&random] { return static_cast<char>('a' + random() % 26); });
        const auto nCents = static_cast<unsigned>(random() % 1000000);
        const std::string strCents = std::to_string(100 + nCents % 100).substr(1);
        rows.push_back(TableRow{std::to_string(i + 1), strName, std::to_string(nCents / 100) + "." + strCents,
                                "2026-" + std::to_string(10 + random() % 3) + "-" + std::to_string(10 + random() % 19),
                                kStatus[random() % 4]});
    }
    return rows;
}

// The same rows with names in UTF-8: Latin with accents, Greek, Cyrillic
// and CJK, beside the ASCII ids, numbers, dates and status words.
inline std::vector<TableRow> Utf8TableRows(int nRows)
{
    static const char* const kNames[] = {"Zürich",      "Curaçao", "Côte d'Ivoire", "Αθήνα", "Θεσσαλονίκη", "Москва",
                                         "Новосибирск", "東京",    "大阪",          "서울",  "São Paulo",   "Kraków"};
    std::vector<TableRow> rows = TableRows(nRows);
    std::mt19937 random(12);
    for (TableRow& row : rows)
        row[1] = kNames[random() % std::size(kNames)];
    return rows;
}

// The table of display columns the benchmarks and the heap test set beside the classic one: light borders.
inline CPic DisplayBuilderTable(const std::vector<TableRow>& rows)
{
    CPic_Table table(TableHeader());
    table.SetFrameStyle(CPic_FrameStyle::Light).SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End);
    for (const TableRow& row : rows)
        table.AddRow(row);
    return table.Build();
}

inline CPic BuilderTable(const std::vector<TableRow>& rows, bool bRowRules)
{
    CPic_Table table(TableHeader());
    table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End).SetRowRules(bRowRules);
    for (const TableRow& row : rows)
        table.AddRow(row);
    return table.Build();
}

inline CPic BuilderTable(const std::vector<TableRow>& rows) { return BuilderTable(rows, false); }

inline CPic RuledBuilderTable(const std::vector<TableRow>& rows) { return BuilderTable(rows, true); }

inline CPic HandMadeTable(const std::vector<TableRow>& rows)
{
    std::vector<CPic> parts;
    for (std::size_t nColumn = 0; nColumn < 5; ++nColumn)
    {
        std::size_t nWidth = TableHeader()[nColumn].size();
        for (const TableRow& row : rows)
            nWidth = std::max(nWidth, row[nColumn].size());
        const bool bRight = nColumn == 0 || nColumn == 2;
        const auto padded = [&](const std::string& strCell)
        {
            std::string strLine;
            strLine.reserve(nWidth + 2);
            strLine.append(bRight ? 1 + nWidth - strCell.size() : 1, ' ');
            strLine.append(strCell);
            strLine.append(bRight ? 1 : 1 + nWidth - strCell.size(), ' ');
            return strLine;
        };
        std::vector<std::string> lines;
        lines.reserve(rows.size() + 2);
        lines.push_back(padded(TableHeader()[nColumn]));
        lines.emplace_back(nWidth + 2, '-');
        std::transform(rows.begin(), rows.end(), std::back_inserter(lines),
                       [&](const TableRow& row) { return padded(row[nColumn]); });
        if (nColumn > 0)
        {
            std::vector<std::string> bar(rows.size() + 2, "|");
            bar[1] = "+";
            parts.emplace_back(std::move(bar));
        }
        parts.emplace_back(std::move(lines));
    }
    return Beside(parts).Framed();
}

} // namespace picture_test
