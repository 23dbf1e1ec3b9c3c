#pragma once

#include "table_data.h"

#include <string>
#include <vector>

namespace picture_bench
{

// Whole programs, the full cycle a user runs: the input as a program holds it,
// the text made from it and returned, everything else dropped. Each exists
// twice: written with the library, and written by hand as a competent user
// would write it without one (measure once, reserve, append padded cells and
// borders into one string). The benchmarks check that both give the same bytes.

// A framed table of the rows under picture_test::TableHeader(), columns 0 and
// 2 aligned right, a rule under the header and, with bRowRules, between rows.
[[nodiscard]] std::string TableByLibrary(const std::vector<picture_test::TableRow>& rows, bool bRowRules);
[[nodiscard]] std::string TableByHand(const std::vector<picture_test::TableRow>& rows, bool bRowRules);

// The same rows with the names of picture_test::Utf8TableRows in light
// borders: by hand, each cell measured in display columns (CPic_DisplayWidth)
// and padded with blanks to its column's.
[[nodiscard]] std::string Utf8TableByLibrary(const std::vector<picture_test::TableRow>& rows);
[[nodiscard]] std::string Utf8TableByHand(const std::vector<picture_test::TableRow>& rows);

// The plain table written to the file at strPath, which is made afresh: by
// hand a row at a time through one std::ofstream.
void TableToFileByLibrary(const std::vector<picture_test::TableRow>& rows, const std::string& strPath);
void TableToFileByHand(const std::vector<picture_test::TableRow>& rows, const std::string& strPath);

// One-line pictures of the texts stacked with Above(pictures), the whole framed.
[[nodiscard]] std::string StackByLibrary(const std::vector<std::string>& lines);
[[nodiscard]] std::string StackByHand(const std::vector<std::string>& lines);

// For each name a framed picture of the lines {name, "ab", "c"}, all side by
// side with Beside(pictures).
[[nodiscard]] std::string RowByLibrary(const std::vector<std::string>& names);
[[nodiscard]] std::string RowByHand(const std::vector<std::string>& names);

// The floors of the two programs above, which no form of their pictures can
// go below: the same nodes and joins (CFloorPic: the library's blocks,
// allocated, linked and freed, and nothing else), joined in the same
// balanced tree, and strBytes, the text, written into a fresh string.
[[nodiscard]] std::string StackFloor(const std::vector<std::string>& lines, const std::string& strBytes);
[[nodiscard]] std::string RowFloor(const std::vector<std::string>& names, const std::string& strBytes);

} // namespace picture_bench
