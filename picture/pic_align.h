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
