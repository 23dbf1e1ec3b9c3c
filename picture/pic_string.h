#pragma once

#include "picture/pic_base.h"

#include <string>
#include <string_view>
#include <vector>

// CPic_String: a picture of text lines, left-aligned and filled on the right
// with blanks to the longest line. It owns copies of its lines, exactly as
// given; one byte is one column.
class CPic_String final : public CPic_Base
{
public:
    // Copies the first nCount texts of aszLines. A null array gives no lines
    // and a null text an empty line. A text longer than INT_MAX throws
    // std::length_error.
    CPic_String(const char* const aszLines[], int nCount);
    // Takes the lines as they are; more than INT_MAX of them, or one longer,
    // throws std::length_error.
    explicit CPic_String(std::vector<std::string> lines);

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    // The stored text of line nLineIndex, without fill; empty out of range.
    [[nodiscard]] std::string_view GetText(int nLineIndex) const noexcept
    {
        if (nLineIndex < 0 || nLineIndex >= GetHeight())
            return {};
        return m_lines[static_cast<std::size_t>(nLineIndex)];
    }

private:
    std::vector<std::string> m_lines;
    int m_nWidth = 0;
};
