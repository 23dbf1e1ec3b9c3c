#pragma once

// How a table column writes its number cells: floating-point ones to a
// number of decimals, and the integer digits in groups of three.

#include <string>
#include <string_view>

namespace picture_detail
{

// The text of a number cell in a column's formats, in strOut where it
// changes: with nPrecision >= 0 a floating-point value in fixed notation
// (by std::to_chars, no locale; a long double beyond a double's range keeps
// its shortest form), then with chGrouping the integer digits grouped in
// threes. A text with an exponent, or not a number, is not grouped.
//   99.8 at 2 is "99.80"; "1234567" grouped with ',' is "1,234,567"
[[nodiscard]] std::string_view FormatNumber(std::string_view text, long double value, bool bFloating, int nPrecision,
                                            char chGrouping, std::string& strOut);

// Whether a character may group digits: printable ASCII that is no digit,
// sign or point.
[[nodiscard]] bool IsGroupingSeparator(char ch) noexcept;

} // namespace picture_detail
