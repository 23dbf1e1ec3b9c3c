#pragma once

#include <cstdint>
#include <string>

// The borders a picture or a table can be framed with. Ascii is the classic
// frame of "+", "-" and "|"; the others are box-drawing characters, drawn by
// the display path:
//   Light ┌─┐│└┘   Heavy ┏━┓┃┗┛   Double ╔═╗║╚╝   Rounded ╭─╮│╰╯
enum class CPic_FrameStyle : std::uint8_t
{
    Ascii,
    Light,
    Heavy,
    Double,
    Rounded,
};

// Whether text is bytes, a column each, or UTF-8 in display columns; Auto
// (a table's default) is UTF-8 where the text is well-formed UTF-8 with a
// byte outside ASCII, and bytes otherwise. Utf8 counts a code point at a
// time, as wcswidth does; Utf8Graphemes counts an extended grapheme cluster
// (UAX #29) at a time, so that an emoji sequence is the one glyph of two
// columns current terminals draw:
//   "👨‍👩‍👧" (a ZWJ family) is 6 columns by Utf8 and 2 by Utf8Graphemes; "🇫🇷" 2 and 2
enum class CPic_Encoding : std::uint8_t
{
    Bytes,
    Utf8,
    Auto,
    Utf8Graphemes,
};

// CPic_FrameGlyphs: the glyphs of a border, each a text of one display column
// (checked where the glyphs are used, which throws std::invalid_argument
// otherwise). A frame uses the sides and corners; a table's grid also the
// junctions where its rules and column separators meet:
//
//   strTopLeft strHorizontal strTeeDown strHorizontal strTopRight
//   strVertical                strVertical          strVertical
//   strTeeRight strHorizontal strCross strHorizontal strTeeLeft
//   strBottomLeft strHorizontal strTeeUp strHorizontal strBottomRight
struct CPic_FrameGlyphs
{
    std::string strHorizontal = "-";
    std::string strVertical = "|";
    std::string strTopLeft = "+";
    std::string strTopRight = "+";
    std::string strBottomLeft = "+";
    std::string strBottomRight = "+";
    std::string strTeeDown = "+";  // a separator meets the top border
    std::string strTeeUp = "+";    // a separator meets the bottom border
    std::string strTeeRight = "+"; // a rule meets the left border
    std::string strTeeLeft = "+";  // a rule meets the right border
    std::string strCross = "+";    // a rule crosses a separator

    // The glyphs of a style.
    [[nodiscard]] static CPic_FrameGlyphs Of(CPic_FrameStyle eStyle);
};
