#pragma once

#include "picture/pic.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// CPic_Trimmed: a picture's printed text with the blanks at the end of each
// row left out, for files, diffs and tests, as CPic::Trimmed and
// CPic_Plain::Trimmed give it. Every row still ends with "\n", so an all-blank
// row is an empty line. What is trimmed comes from the nodes, never from
// reading the printed bytes: a byte row loses its trailing blanks (bytes
// that look like an escape are text); a display row loses the trailing
// blanks that no style paints (a background, inverse or underline paints
// them, and they stay), and the escapes among them are kept. It holds the
// picture; nothing is rebuilt.
//   CPic{"ab", "c"}.Trimmed().ToString() == "ab\nc\n"
class CPic_Trimmed
{
public:
    // Whether a style's escapes are written (as CPic prints) or left out (as CPic_Plain prints).
    enum class EEscapes : std::uint8_t
    {
        Keep,
        Drop,
    };

    explicit CPic_Trimmed(CPic pic, EEscapes eEscapes = EEscapes::Keep) noexcept
        : m_pic(std::move(pic)),
          m_eEscapes(eEscapes)
    {
    }

    // As CPic's forms of the same names, trimmed.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::size_t GetTextSize() const;
    void ForEachBand(const std::function<void(std::string_view)>& write) const;

    [[nodiscard]] const CPic& GetPicture() const noexcept { return m_pic; }
    [[nodiscard]] EEscapes GetEscapes() const noexcept { return m_eEscapes; }

private:
    CPic m_pic;
    EEscapes m_eEscapes;
};

// Writes the trimmed text as CPic's inserter writes a picture's.
std::ostream& operator<<(std::ostream& os, const CPic_Trimmed& trimmed);
