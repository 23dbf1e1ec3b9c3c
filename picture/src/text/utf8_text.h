#pragma once

// The one reading of display text: how a line of UTF-8 is made safe to print
// and how many columns it takes. CPic_DisplayWidth, the display pictures, the
// styled borders and the table's UTF-8 cells all go through these rules.

#include "picture/pic_frame_style.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace picture_detail
{

// What a character of display text is: a code point, as wcswidth counts
// (the default), or an extended grapheme cluster, so that an emoji sequence
// is the one glyph of two columns that current terminals draw.
enum class EDisplayRule : std::uint8_t
{
    CodePoints,
    Graphemes,
};

// The rule of a display word's encoding: Utf8 or Utf8Graphemes; any other
// throws std::invalid_argument.
[[nodiscard]] EDisplayRule DisplayRuleOf(CPic_Encoding eEncoding);

// Reads a line as UTF-8 by the display rules (see CPic_DisplayWidth): each
// maximal ill-formed subpart, C0 and C1 control, DEL and ESC becomes U+FFFD,
// a tab the blanks to the next multiple of 8 columns, and a mark at the very
// start follows a blank. Appends the line as it prints to *pOut where pOut is
// given, and returns its columns by eRule. A line holding '\n' is refused
// with std::invalid_argument, and one longer than INT_MAX (before it is read,
// or as it prints) with std::length_error; *pOut is then as it was.
std::size_t ReadDisplayLine(std::string_view line, std::string* pOut, EDisplayRule eRule = EDisplayRule::CodePoints);

// Appends a line of unknown text as it prints in exactly nColumns columns:
// read by the display rules ('\n' a control like any other), cut before the
// first character that would pass them, and filled with blanks.
void FitDisplayLine(std::string_view line, std::size_t nColumns, std::string& strOut);

// The columns of a line that ReadDisplayLine would leave as it stands (no
// '\n', nothing replaced, no tab, no leading mark), by eRule, in one read;
// npos for any other.
[[nodiscard]] std::size_t ColumnsAsItStands(std::string_view line,
                                            EDisplayRule eRule = EDisplayRule::CodePoints) noexcept;

// Text as ReadDisplayLine leaves it, measured: its columns, and the bytes of
// its longest start that fits nColumns columns, a whole character with the
// marks after it at the least (a wide character at width 1 stands alone).
[[nodiscard]] std::size_t ColumnsOfClean(std::string_view clean,
                                         EDisplayRule eRule = EDisplayRule::CodePoints) noexcept;
[[nodiscard]] std::size_t FitClean(std::string_view clean, std::size_t nColumns,
                                   EDisplayRule eRule = EDisplayRule::CodePoints) noexcept;

// Where the extended grapheme cluster that starts at byte nAt < text.size()
// ends, by the rules of UAX #29 alone (a control is a code point like any
// other here; the display rules print it alone as U+FFFD).
[[nodiscard]] std::size_t GraphemeEnd(std::string_view text, std::size_t nAt) noexcept;

// Where the character (or the maximal ill-formed subpart, read as U+FFFD)
// that starts at byte nAt < text.size() ends: the one UTF-8 step.
[[nodiscard]] std::size_t CharacterEnd(std::string_view text, std::size_t nAt) noexcept;

// Whether a text prints as it stands and takes a column a byte: printable
// ASCII alone. One pass without branches.
[[nodiscard]] bool IsPrintableAscii(std::string_view text) noexcept;

// Whether text has a byte outside ASCII, in one pass; and whether it is
// well-formed UTF-8 (U+FFFD itself is, an ill-formed subpart is not).
[[nodiscard]] bool HasByteAbove7F(std::string_view text) noexcept;
[[nodiscard]] bool IsWellFormedUtf8(std::string_view text) noexcept;

// Whether clean text starts with a character of no columns, a mark.
[[nodiscard]] bool StartsWithMark(std::string_view clean) noexcept;

// How the text block counts display text: in columns by a rule, never
// cutting a character.
template <EDisplayRule eRule>
struct SDisplayMeasure
{
    [[nodiscard]] static std::size_t Columns(std::string_view clean) noexcept { return ColumnsOfClean(clean, eRule); }
    [[nodiscard]] static std::size_t Fit(std::string_view clean, std::size_t nColumns) noexcept
    {
        return FitClean(clean, nColumns, eRule);
    }
    // A piece that starts a line, as reading places it: a mark there follows
    // a blank, else it would join whatever stands left of the line.
    [[nodiscard]] static std::size_t LineColumns(std::string_view clean) noexcept
    {
        return Columns(clean) + (StartsWithMark(clean) ? 1 : 0);
    }
    [[nodiscard]] static std::string_view Lead(std::string_view piece, std::string& strBuffer)
    {
        if (!StartsWithMark(piece))
            return piece;
        strBuffer.assign(1, ' ').append(piece);
        return strBuffer;
    }
    // A paragraph as the measure reads it, and its columns: by the display
    // rules, into strBuffer.
    [[nodiscard]] static std::string_view Read(std::string_view paragraph, std::string& strBuffer,
                                               std::size_t& nColumns)
    {
        strBuffer.clear();
        nColumns = ReadDisplayLine(paragraph, &strBuffer, eRule);
        return strBuffer;
    }
    static constexpr bool kDisplay = true;
};

using SUtf8Measure = SDisplayMeasure<EDisplayRule::CodePoints>;
using SGraphemeMeasure = SDisplayMeasure<EDisplayRule::Graphemes>;

} // namespace picture_detail
