#pragma once

#include "picture/pic_trimmed.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace picture_detail
{

// Takes each band drawn, and answers whether to go on.
using FBandSink = std::function<bool(std::string_view)>;

// A sink that hands each band to write and always goes on.
[[nodiscard]] inline FBandSink Unstopped(const std::function<void(std::string_view)>& write)
{
    return [&write](std::string_view band)
    {
        write(band);
        return true;
    };
}

// Whether a display picture's text keeps the escapes of its styles, or is
// the same text without any (for a file or a pipe); a byte picture has none.
using EEscapes = CPic_Trimmed::EEscapes;

// Whether rows are written whole or without their trailing blanks: for a
// display picture the blanks at a row's end that no style paints (see
// CPic_Style::PaintsBlanks), the escapes among them kept.
enum class ETrailing : std::uint8_t
{
    Keep,
    Drop,
};

// Rows are drawn in bands of about kBandBytes, or of one row where a row is
// longer: memory stays bounded by a row and a constant, while each band is
// large enough that starting it afresh from the root costs little per byte.
inline constexpr std::size_t kBandBytes = std::size_t{512} * 1024;

// The rows of a band of rows nStride bytes apart, for a picture nHeight tall.
[[nodiscard]] inline int BandRows(std::size_t nStride, int nHeight)
{
    const std::size_t nRows = nStride == 0 ? kBandBytes : std::max<std::size_t>(kBandBytes / nStride, 1);
    return static_cast<int>(std::min(nRows, static_cast<std::size_t>(nHeight)));
}

// CBand: memory for up to Capacity() rows of a picture's text, each Width()
// columns and, where the band has line ends, a "\n" after them (as printing
// writes it; Lines and GetLine have none). DrawRows alone writes into it, every
// byte of the rows it draws: the blanks, the line ends and the text. A band
// that flows on takes each next band of rows after the one before, so that a
// text of many bands is written whole into the caller's memory (ToString,
// WriteText); otherwise every band of rows is drawn over the one before.
class CBand
{
public:
    enum class EFlow : std::uint8_t
    {
        Reuse,        // each band of rows drawn over the one before
        FlowOn,       // each band of rows drawn after the one before
        FlowOnBlanks, // the same, over blanks already there
    };

    CBand(char* pText, int nWidth, int nCapacity, bool bLineEnds, EFlow eFlow = EFlow::Reuse) noexcept
        : m_pText(pText),
          m_nWidth(std::max(nWidth, 0)),
          m_nCapacity(nCapacity),
          m_bLineEnds(bLineEnds),
          m_eFlow(eFlow)
    {
    }

    [[nodiscard]] int Width() const noexcept { return m_nWidth; }
    [[nodiscard]] int Capacity() const noexcept { return m_nCapacity; }
    [[nodiscard]] bool HasLineEnds() const noexcept { return m_bLineEnds; }
    [[nodiscard]] bool FlowsOn() const noexcept { return m_eFlow != EFlow::Reuse; }
    [[nodiscard]] bool HoldsBlanks() const noexcept { return m_eFlow == EFlow::FlowOnBlanks; }
    [[nodiscard]] std::size_t Stride() const noexcept
    {
        return static_cast<std::size_t>(m_nWidth) + (m_bLineEnds ? 1 : 0);
    }
    [[nodiscard]] char* Data() const noexcept { return m_pText; }
    // The bytes of nRows rows.
    [[nodiscard]] std::size_t Bytes(int nRows) const noexcept
    {
        return Stride() * static_cast<std::size_t>(std::max(nRows, 0));
    }

private:
    char* m_pText;
    int m_nWidth;
    int m_nCapacity;
    bool m_bLineEnds;
    EFlow m_eFlow;
};

} // namespace picture_detail
