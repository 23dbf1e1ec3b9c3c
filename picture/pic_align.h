#pragma once

#include <cstdint>

// Where a picture stands in a larger box, along one axis: at the start (left
// or top), in the middle (the smaller half of the gap before it), or at the end.
enum class CPic_Align : std::uint8_t
{
    Start,
    Center,
    End,
};

// How wide a wrapped picture is: as its longest line with its indent, or
// exactly the wrapping width.
enum class CPic_WrapWidth : std::uint8_t
{
    Longest,
    Exact,
};

// What a table does with a line longer than its column's greatest width:
// wraps it (the default), cuts it to fit with a mark ("…" in display text,
// "..." in bytes: "abcdefgh" at 5 is "abcd…" or "ab..."), or cuts it
// without one ("abcde").
enum class CPic_Overflow : std::uint8_t
{
    Wrap,
    Ellipsis,
    Clip,
};
