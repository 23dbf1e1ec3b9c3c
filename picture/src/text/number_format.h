#pragma once

// How a table column writes its number cells: floating-point ones to a
// number of decimals, and the integer digits in groups of three.

#include <string>
#include <string_view>

namespace picture_detail
{

// The text of a number cell in a column's formats, in strOut where it
// changes. With nPrecision >= 0 a floating-point value (nMantissa, the bits
// of its type's significand, above 0) is written in fixed notation as
// std::to_chars writes it, with no locale: from its shortest form where
// that decides the digits, else by std::to_chars itself. A long double
// beyond a double's range keeps its shortest form. Then with a grouping text the
// integer digits are grouped in threes; a text with an exponent, or not a
// number, is not grouped.
//   99.8 at 2 is "99.80"; "1234567" grouped with ',' is "1,234,567"
[[nodiscard]] std::string_view FormatNumber(std::string_view text, long double value, int nMantissa, int nPrecision,
                                            std::string_view grouping, std::string& strOut);

// The same text appended to strOut, which may not hold text.
void AppendNumber(std::string_view text, long double value, int nMantissa, int nPrecision, std::string_view grouping,
                  std::string& strOut);

// Whether a character may group digits: printable ASCII that is no digit,
// sign or point.
[[nodiscard]] bool IsGroupingSeparator(char ch) noexcept;
// Whether a text may stand between groups: printable, well-formed, and no
// character of it a digit, sign or point.
[[nodiscard]] bool IsGroupingText(std::string_view text);

} // namespace picture_detail
