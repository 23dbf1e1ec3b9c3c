#pragma once

// Not for callers: how a table cell writes a number as its text. The
// writers live in the library's sources; a cell's constructor picks one by
// the number's type.

#include <cstddef>
#include <cstdint>

namespace picture_detail
{

// The most bytes a number cell's text takes: a 128-bit integer's 39 digits
// and its sign, or the shortest form of a long double.
inline constexpr std::size_t kNumberBytes = 48;

// Each writes a number at pOut, which has room for kNumberBytes, and returns
// the bytes written. An integer in full; a float or double as std::to_chars
// writes its shortest form (2.5, -7, 0.1); a long double with a double's
// digits: the shortest form of the double nearest to it, and where no double
// holds it (beyond a double's range, or below its normal numbers), the
// digits of its significand scaled into a double's range with its own
// exponent, so that one rule holds with every standard library.
//   1e400L is "1e+400", -2.5e-4000L is "-2.5e-4000", 2.5L is "2.5"
std::uint8_t WriteCellNumber(long long nNumber, char* pOut) noexcept;
std::uint8_t WriteCellNumber(unsigned long long nNumber, char* pOut) noexcept;
std::uint8_t WriteCellNumber(float number, char* pOut) noexcept;
std::uint8_t WriteCellNumber(double number, char* pOut) noexcept;
std::uint8_t WriteCellNumber(long double number, char* pOut) noexcept;
// An integer type wider than 64 bits (a compiler's 128-bit types, where it has them).
template <typename TInteger>
std::uint8_t WriteWideCellNumber(TInteger number, char* pOut) noexcept;

} // namespace picture_detail
