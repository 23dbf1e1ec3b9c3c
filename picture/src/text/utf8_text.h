#pragma once

// The one reading of display text: how a line of UTF-8 is made safe to print
// and how many columns it takes. CPic_DisplayWidth, the display pictures, the
// styled borders and the table's UTF-8 cells all go through these rules.

#include <cstddef>
#include <string>
#include <string_view>

namespace picture_detail
{

// Reads a line as UTF-8 by the display rules (see CPic_DisplayWidth): each
// maximal ill-formed subpart, C0 and C1 control, DEL and ESC becomes U+FFFD,
// a tab the blanks to the next multiple of 8 columns, and a mark at the very
// start follows a blank. Appends the line as it prints to *pOut where pOut is
// given, and returns its columns. A line holding '\n' is refused with
// std::invalid_argument, and one longer than INT_MAX (before it is read, or
// as it prints) with std::length_error; *pOut is then as it was.
std::size_t ReadDisplayLine(std::string_view line, std::string* pOut);

// Appends a line of unknown text as it prints in exactly nColumns columns:
// read by the display rules ('\n' a control like any other), cut before the
// first character that would pass them, and filled with blanks.
void FitDisplayLine(std::string_view line, std::size_t nColumns, std::string& strOut);

// Text as ReadDisplayLine leaves it, measured: its columns, and the bytes of
// its longest start that fits nColumns columns, a whole character with the
// marks after it at the least (a wide character at width 1 stands alone).
[[nodiscard]] std::size_t ColumnsOfClean(std::string_view clean) noexcept;
[[nodiscard]] std::size_t FitClean(std::string_view clean, std::size_t nColumns) noexcept;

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

// How the text block counts display text: in columns, never cutting a character.
struct SUtf8Measure
{
    [[nodiscard]] static std::size_t Columns(std::string_view clean) noexcept { return ColumnsOfClean(clean); }
    [[nodiscard]] static std::size_t Fit(std::string_view clean, std::size_t nColumns) noexcept
    {
        return FitClean(clean, nColumns);
    }
    // A piece that starts a line, as reading places it: a mark there follows
    // a blank, else it would join whatever stands left of the line.
    [[nodiscard]] static std::size_t LineColumns(std::string_view clean) noexcept
    {
        return ColumnsOfClean(clean) + (StartsWithMark(clean) ? 1 : 0);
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
        nColumns = ReadDisplayLine(paragraph, &strBuffer);
        return strBuffer;
    }
    static constexpr bool kDisplay = true;
};

} // namespace picture_detail
