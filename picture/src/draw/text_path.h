#pragma once

#include "draw/band.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPic_Base;

namespace picture_detail
{

// A band of rows drawn for reading a row at a time (CPic_Lines): a byte
// picture's rows nWidth bytes apart, or a display picture's rows, which
// differ in byte length, end to end with where each ends.
struct SRowBand
{
    int nRows = 0;
    int nWidth = 0;
    std::unique_ptr<char[]> bytes; // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays): filled at once
    std::string strRows;
    std::vector<std::size_t> ends;

    // Row nIndex of the band, without its "\n".
    [[nodiscard]] std::string_view Row(int nIndex) const noexcept;
};

// CTextPath: how the text of a root leaves, chosen once for the root. A byte
// picture is drawn by DrawRows, a band of fixed-width rows at a time; one
// that holds display text, a styled border or colour by the display
// renderer, a row at a time. Each way of writing text (its size, the whole
// text, bands, one line, a band of rows) asks this and nothing else, so both
// renderers are reached from here alone. The root must outlive the path.
class CTextPath final
{
public:
    CTextPath(const CPic_Base& root, EEscapes eEscapes) noexcept;

    // The bytes of the printed text, every row's "\n" included.
    [[nodiscard]] std::size_t TextSize() const;
    // Writes the printed text at pOut, at most nSize bytes (TextSize: a node
    // of a caller's own may answer differently the second time), and returns
    // the end of what it wrote; bBlanks says the bytes there are blanks already.
    char* Write(char* pOut, std::size_t nSize, bool bBlanks = false) const;
    // Hands the printed text to write in bands of whole rows of about
    // kBandBytes, each row whole or without its trailing blanks.
    void WriteBands(const FBandSink& write, ETrailing eTrailing = ETrailing::Keep) const;
    // Row nLineIndex without its "\n"; out of range (after the failed
    // precondition was reported), blanks.
    [[nodiscard]] std::string Line(int nLineIndex) const;
    // The rows from nFirst, no more than a band of them (one at the least).
    [[nodiscard]] SRowBand Rows(int nFirst) const;

private:
    const CPic_Base& m_root;
    EEscapes m_eEscapes;
    bool m_bDisplay;
};

} // namespace picture_detail
