#pragma once

#include "picture/pic_frame_style.h"

#include <cstddef>
#include <string_view>

// The columns a text takes in a terminal, read as UTF-8, by the rules the
// display pictures measure lines with, from a table of Unicode 15.0 made when
// the library was built (never from the process locale):
// - East Asian Wide and Fullwidth characters take two columns, and so do the
//   unassigned code points of the ranges whose default is Wide; marks and
//   other zero-width characters none, the rest one (an emoji sequence is the
//   sum of its code points, as wcswidth counts it);
// - each maximal ill-formed subpart of the bytes, every C0 and C1 control,
//   DEL and ESC stand for U+FFFD and take one column, so no escape comes
//   from data;
// - a tab takes the blanks to the next multiple of 8 columns from the start;
// - a character of no column (a mark) at the very start follows a blank,
//   so it takes that one column.
// A text holding '\n' is not one line: it throws std::invalid_argument; one
// of more than INT_MAX bytes throws std::length_error.
//   CPic_DisplayWidth("Zürich") == 6, CPic_DisplayWidth("東京") == 4, CPic_DisplayWidth("a\tb") == 9
[[nodiscard]] std::size_t CPic_DisplayWidth(std::string_view text);

// The columns of a text read as eEncoding reads it: Utf8 as above;
// Utf8Graphemes by the same rules an extended grapheme cluster at a time, a
// cluster taking its widest code point's columns, but two for an emoji
// sequence (a ZWJ sequence of pictographs, an emoji with a skin tone or
// VS16, a keycap, a flag) and one for an emoji with VS15; Bytes a column a
// byte; Auto as a table reads it (Utf8 for well-formed UTF-8 with a byte
// outside ASCII, else Bytes). The same refusals, and an encoding that is not
// one of CPic_Encoding's throws std::invalid_argument.
//   CPic_DisplayWidth("👍🏽", CPic_Encoding::Utf8Graphemes) == 2, CPic_DisplayWidth("👍🏽") == 4
[[nodiscard]] std::size_t CPic_DisplayWidth(std::string_view text, CPic_Encoding eEncoding);
